#pragma once

#include "kit/theme.h"

namespace tapyard::kit {

// A row of icon buttons along the bottom of a screen that slides aside for another. Its Animator has the states
// `name` + "_Show" and `name` + "_Hide"; the buttons go below its child "Row", which lays them out.
Animator& AddSlidingRow(Object& parent, const std::string& name, bool shown);
void SwapRows(Animator& leaving, Animator& coming);

// The two faces of a sound or music switch, of which one shows. They are named `name` + "On" and `name` + "Off".
struct SwitchFaces {
  Ref<Object> on, off;

  void Show(bool isOn) const;
};
SwitchFaces AddSwitch(Object& parent, const std::string& name, const char* onIcon, const char* offIcon, Vec2 at,
                      const std::function<void()>& toggle);

}  // namespace tapyard::kit
