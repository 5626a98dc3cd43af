/*
 * Drives the game with weighted random actions until the driver's clock has run for the given
 * span. One Dice, made from the seed, is passed through all the helpers, so adding, dropping or
 * reordering a draw changes what an old seed does afterwards. The clock is read only between
 * actions, so the last one may overrun.
 */
#include "tools/driver/random_input.h"

#include "platform/services/adverts.h"

namespace tapyard::tools {
namespace {

Vec2 Anywhere(Dice& dice) { return Vec2{dice.Real(), dice.Real()} * kScreenSize; }

void TapAnyControl(Driver& driver, Dice& dice, int times) {
  std::vector<ControlPlace> controls = driver.Controls();
  if (controls.empty()) return driver.Frame();
  // Picked once, so a second tap lands on the same spot even if the first changed the scene.
  Vec2 place = controls[size_t(dice.Int(0, int(controls.size())))].area.Centre();
  while (times-- > 0) driver.Tap(place);
}

void VisitBackground(Driver& driver) {
  driver.SetInBackground(true);
  driver.Wait(0.1f);
  driver.SetInBackground(false);
}

void DoSomething(Driver& driver, Dice& dice) {
  static constexpr std::array kKeys{"Escape", "Return", "Left", "Right", "Up", "Down", "O", "Backspace"};
  int draw = dice.Int(0, 100);
  Vec2 here = Anywhere(dice), there = Anywhere(dice);
  // The bounds are cumulative: draws 20 to 41 tap a control, and 36 to 41 tap it twice.
  if (draw < 20) driver.Tap(here);
  else if (draw < 42) TapAnyControl(driver, dice, draw < 36 ? 1 : 2);
  else if (draw < 54) driver.Drag(here, there, dice.Int(1, 20));
  else if (draw < 60) driver.Press(here);
  else if (draw < 64) driver.Release();
  else if (draw < 70) driver.Key(kKeys[size_t(dice.Int(0, kKeys.size()))]);
  else if (draw < 71) driver.Type("Zoë 7");
  else if (draw < 73) VisitBackground(driver);
  else if (draw < 75) adverts::SetCondition(adverts::Condition(std::max(0, dice.Int(-2, 4))));
  else if (draw < 81) driver.Play(dice.Real(0.5f, 6));
  else driver.Wait(dice.Real(0, 1.2f));
}

}  // namespace

void GiveRandomInput(Driver& driver, uint64_t seed, float seconds, const std::string& game) {
  Dice dice(seed);
  for (double end = driver.Elapsed() + seconds; driver.Elapsed() < end;) {
    if (!game.empty() && ActiveScene().name == "TopMenu" && driver.Click(game))
      driver.WaitUntil([&] { return ActiveScene().game == game; }, 4);
    DoSomething(driver, dice);
    driver.ForgetQuit();
  }
  // A random press may still be held here.
  driver.Release();
}

}  // namespace tapyard::tools
