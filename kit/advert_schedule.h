#pragma once

#include <vector>

namespace tapyard::kit {

// Counts entries into game states for a list of interstitial rules, each of which is due once in so many.
class AdvertSchedule {
 public:
  template <class State>
  void AddRule(State state, int every) {
    rules_.push_back({int(state), every, every});
  }

  // Answers which rules, by their place in the list, are due now.
  template <class State>
  std::vector<size_t> Enter(State state) {
    std::vector<size_t> due;
    for (size_t index = 0; index < rules_.size(); ++index) {
      Rule& rule = rules_[index];
      if (rule.state != int(state) || --rule.left > 0) continue;
      rule.left = rule.every;
      due.push_back(index);
    }
    return due;
  }

 private:
  struct Rule {
    int state, every, left;
  };

  std::vector<Rule> rules_;
};

}  // namespace tapyard::kit
