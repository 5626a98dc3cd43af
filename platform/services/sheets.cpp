/*
 * Opens the platform's own sheets, overlays and notices under the root that lies outside the
 * game's scenes. Sheets are remembered so that IsGameCovered can tell whether one is open;
 * overlays and notices are not, and do not count as covering the game.
 */
#include "platform/services/sheets.h"

#include "platform/animation/tween.h"
#include "platform/scene/per_run.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace tapyard {
namespace {
constexpr int kOverlayOrder = 900, kSheetOrder = 1000;
PerRun<std::vector<Ref<Object>>> sheets;
PerRun<Ref<Object>> notice;
}  // namespace

Object& OpenSheet(const std::string& name) {
  // Drops the empty references that closed sheets leave behind, so the list does not grow with
  // each opening.
  std::erase(*sheets, Ref<Object>());
  Object& sheet = AddCanvas(World::Get().Outside(), name, kSheetOrder);
  AddDimmer(sheet, "Dimmer");
  sheets->push_back(sheet);
  return sheet;
}

Object& OpenCardSheet(const std::string& name, const std::string& title, float height) {
  Object& sheet = OpenSheet(name);
  Object& card = AddCard(sheet, "Card", {}, {600, height});
  // Title and button keep their distance from the card's edges: a height of 780 puts them at 318
  // and -298.
  AddLabel(card, "Title", title, {0, height / 2 - 72}, {.size = 46, .color = kInk, .width = 540});
  AddButton(card, name + "Close", "Done", {0, 92 - height / 2}, {504, 108})
      .Sounding(ClickSound())
      .Calls([open = Ref<Object>(sheet)] { DestroyNow(open); });
  return card;
}

bool IsGameCovered() {
  return std::any_of(sheets->begin(), sheets->end(), [](const Ref<Object>& sheet) { return bool(sheet); });
}

Object& AddOverlay(const std::string& name) { return AddCanvas(World::Get().Outside(), name, kOverlayOrder); }

void ShowNotice(const std::string& text) {
  // A new notice replaces the old one instead of lying over it.
  DestroyNow(*notice);
  Object& overlay = *(*notice = AddOverlay("Notice"));
  // Just below the top bar, where it hides no button: the rows of buttons lie low, and the one that brought this
  // notice was most likely one of them.
  Object& pill = AddBox(overlay, "Pill", {0, 494}, {620, 76}, WithAlpha(kInk, 0.95f), 38).Owner();
  AddWidget(pill, "Rim", {}, {620, 76}).Add<Image>(WithAlpha(kMist, 0.5f), 38).frame = 3;
  AddLabel(pill, "Text", text, {}, {.size = 28, .width = 570});
  ScaleTo(pill.Scaled(0.8f), Vec3(1), 0.25f).Eased(ease::OutBack).InRealTime();
  // Stays for 2 seconds, fades for 0.3, then goes; real time keeps this independent of the game's
  // clock.
  TweenValue(overlay, 1, 0, 0.3f, [group = Ref<Group>(overlay.Add<Group>())](float alpha) { group->alpha = alpha; })
      .After(2)
      .InRealTime()
      .Then([] { Destroy(*notice); });
}

}  // namespace tapyard
