#pragma once

#include "platform/platform.h"

namespace tapyard::knife {

enum class LeaderboardNames { PikerollLead };

// What the three leaderboard scripts share: the best stage as it was stored in the latest frame.
class BestStageReader : public Component {
 protected:
  void OnFrame() override;
  void SubmitBest() const;
  static void OpenBoard();

  int PikerollScore = 0;
};

// The game's leaderboard button.
class PikerollLead1 : public BestStageReader {
 public:
  void ShowLeaderBoardBtn();

 private:
  void OnStart() override;
};

// A test harness that submits the best stage every frame.
class PikerollTestGame : public BestStageReader {
 public:
  std::vector<LeaderboardNames> allLeaderboards;

  void loginbtn();
  void LeadShow() { OpenBoard(); }
  void LoginResult(bool success);

 private:
  void OnStart() override;
  void OnFrame() override;
};

// A test harness that lists the leaderboards as immediate-mode buttons.
class TestGameServices : public BestStageReader {
 public:
  std::vector<LeaderboardNames> allLeaderboards;
  bool showLeaderboards = false;
  int indexNumberLeaderboards = 0;

  void ShowLeaderPoint();

 private:
  void OnStart() override;
  void OnFrame() override;
  void ListLeaderboards();

  Vec2 scrollViewVector{};
  float buttonWidth = 0, buttonHeight = 0, padding = 0;
};

}  // namespace tapyard::knife
