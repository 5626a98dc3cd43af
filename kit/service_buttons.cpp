/*
 * Builds button rows that slide sideways and two-faced switches; SwapRows finds each row's states
 * by the name of the object holding its Animator, so that name must stay as AddSlidingRow set it.
 */
#include "kit/service_buttons.h"

namespace tapyard::kit {

Animator& AddSlidingRow(Object& parent, const std::string& name, bool shown) {
  Object& holder = parent.AddChild(name).At(0, -480);
  AddWidget(holder, "Row").Add<Layout>(0, kIconButton, Vec2(22, 0));
  // A row shown at first hides to the left and any other waits on the right, so swapping the first
  // for the second moves both leftwards.
  Vec3 here(0), aside(shown ? -kScreenSize.x : kScreenSize.x, 0, 0);
  auto slide = [&](const char* state, Vec3 from, Vec3 to) {
    return AnimatorState{{name + state, {{"Row", Property::Position, {{0, from}, {0.3f, to}}, ease::OutCubic}}}};
  };
  Vec3 rest = shown ? here : aside;
  return holder.Add<Animator>(
      std::vector{slide("_Rest", rest, rest), slide("_Show", aside, here), slide("_Hide", here, aside)});
}

void SwapRows(Animator& leaving, Animator& coming) {
  leaving.Play(leaving.Owner().name + "_Hide");
  coming.Play(coming.Owner().name + "_Show");
}

void SwitchFaces::Show(bool isOn) const {
  on->SetActive(isOn);
  off->SetActive(!isOn);
}

SwitchFaces AddSwitch(Object& parent, const std::string& name, const char* onIcon, const char* offIcon, Vec2 at,
                      const std::function<void()>& toggle) {
  // The "Off" face starts inactive, so the switch reads as on until Show is called.
  return {AddIconButton(parent, name + "On", onIcon, at, kGold).Calls(toggle).Owner(),
          AddIconButton(parent, name + "Off", offIcon, at).Calls(toggle).Owner().Off()};
}

}  // namespace tapyard::kit
