/*
 * Adds to a game's scene the two things it takes from the hub: the way back to the menu and the
 * interstitial object. The buttons all call one SahneKontrol, which opens and closes the panel and
 * loads the menu.
 */
#include "hub/in_game.h"

#include "hub/hub_adverts.h"
#include "hub/launching.h"
#include "kit/theme.h"

namespace tapyard::hub {

void AddExitPanel(Object& scene) {
  auto& control = scene.AddChild("SahneKontrol").Add<SahneKontrol>();
  kit::AddRoundButton(AddCanvas(scene, "HomeCanvas", kit::kHomeOrder), "Home", kit::icon::kHome, kit::kTopLeft)
      .Sounding(ClickSound())
      .Calls(control, &SahneKontrol::GoHome);
  kit::Panel panel =
      kit::AddPanel(AddCanvas(scene, "ExitCanvas", kit::kExitOrder), "ExitPanel", "Leave this game?", 400);
  kit::AddParagraph(panel.card, "You will go back to the menu.", 34);
  AddButton(panel.card, "ExitYes", "Leave", {-130, -100}, {244, 108}, kMist)
      .Sounding(ClickSound())
      .Calls(control, &SahneKontrol::Btn_Yes);
  AddButton(panel.card, "ExitNo", "Stay", {130, -100}, {244, 108})
      .Sounding(ClickSound())
      .Calls(control, &SahneKontrol::Btn_No)
      .answersBack = true;
  // GoHome and Btn_No use this reference without a check, so it has to be set before either button
  // can be pressed.
  control.ExitPanel = panel.root;
}

Object& AddAdvertObject(Object& scene, AdvertRule rule) {
  // The object is made switched off, so its advert component does not start with the scene.
  Object& object = scene.AddChild("FullReklam").Off();
  if (rule == AdvertRule::Always) object.Add<AdScript>();
  if (rule == AdvertRule::OneInThree) object.Add<Vuxa::HooprasReklam>();
  if (rule == AdvertRule::WhenCalled) object.Add<Vuxa::ReklamInterstitial>();
  return object;
}

}  // namespace tapyard::hub
