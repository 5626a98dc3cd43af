#pragma once

#include "platform/platform.h"

namespace tapyard::stack_smash {

// A screen or a panel. Its parts wait out of sight whenever it is off, and come in when it is shown.
class View : public Component {
 public:
  void Show() {
    Owner().SetActive(true);
    OnShow();
  }
  void Hide() { Owner().SetActive(false); }

 private:
  void OnCreate() override { ParkParts(); }
  void OnDisable() override { ParkParts(); }
  virtual void OnShow() = 0;
  virtual void ParkParts() {}
};

}  // namespace tapyard::stack_smash
