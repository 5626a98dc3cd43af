/*
 * Draws the banner strip and the full covers, and keeps the one state they share for the run. Both
 * take their content from NextAdvert, so they move through the same list in turn. ShowCover builds
 * the sheet, AdvanceCover adds watched time to a rewarded one, and the close button reports
 * whether enough was watched.
 */
#include "platform/services/house_adverts.h"

#include <fmt/format.h>

#include "platform/scene/per_run.h"
#include "platform/scene/scenes.h"
#include "platform/services/results.h"
#include "platform/services/sheets.h"
#include "platform/ui/widgets.h"

namespace tapyard::adverts {
namespace {

constexpr float kRewardSeconds = 3;

struct House {
  std::vector<HouseAdvert> adverts;
  // Counts on without a reset; the remainder picks the advert. With three adverts, a count of 4
  // gives index 1.
  size_t shown = 0;
  Ref<Object> strip, sheet;
  bool stripAtTop = false;
  Cover cover = Cover::None;
  float watched = 0;
};
PerRun<House> house;

HouseAdvert NextAdvert() {
  return house->adverts.empty() ? HouseAdvert{"Tapyard", ""}
                                : house->adverts[house->shown++ % house->adverts.size()];
}

void AddAdvertPicture(Object& parent, const HouseAdvert& advert, Vec2 at, Vec2 size, float radius) {
  if (!advert.picture.empty()) AddPicture(parent, "Picture", advert.picture, at, size).radius = radius;
}

void AddPoster(Object& sheet) {
  HouseAdvert advert = NextAdvert();
  AddBox(sheet, "Wall", {}, kScreenSize + 4.f, kCalm).bottomTint = Hex(0x50466e);
  AddLabel(sheet, "Kind", "Advert", {0, 500}, {.size = 28, .color = kMist});
  Object& card = AddCard(sheet, "Card", {0, 110}, {620, 600});
  AddAdvertPicture(card, advert, {0, 98}, {580, 364}, 28);
  AddLabel(card, "Title", advert.title, {0, -150}, {.size = 64, .color = kInk, .width = 560});
  AddLabel(card, "Line", "Find it in the Tapyard menu", {0, -228}, {.size = 30, .color = kCalm, .width = 560});
}

// Finds its parts by name, so the names must match those in ShowCover, and "Count" and "Bar/Fill"
// must exist before the call.
void ShowCountdown() {
  Object& sheet = *house->sheet;
  bool done = house->watched >= kRewardSeconds;
  sheet.Child("Bar/Fill").Get<Image>().fillAmount = house->watched / kRewardSeconds;
  // Rounded up, so 2.2 seconds watched reads "Reward in 1", and 0 is never shown.
  sheet.Child("Count").Get<Text>().text =
      done ? "Reward earned!" : fmt::format("Reward in {}", std::ceil(kRewardSeconds - house->watched));
  sheet.Child("AdvertClose/Face/Text").Get<Text>().text = done ? "Collect" : "Skip";
  sheet.Child("AdvertClose/Face").Get<Image>().color = done ? kGo : kMist;
  sheet.Child("AdvertClose/Lip").Get<Image>().color = done ? Shade(kGo, -0.24f) : kCalm;
}

}  // namespace

void SetHouseAdverts(std::vector<HouseAdvert> adverts) { house->adverts = std::move(adverts); }

void ShowBannerStrip(bool shown, bool atTop) {
  // A strip at the wrong edge is taken down and built anew with the next advert. One already at
  // the right edge stays as it is, so repeated calls do not use up adverts.
  if (!shown || (house->strip && house->stripAtTop != atTop)) DestroyNow(house->strip);
  if (!shown || house->strip) return;
  HouseAdvert advert = NextAdvert();
  house->strip = AddOverlay("Banner");
  house->stripAtTop = atTop;
  Object& strip = AddBox(*house->strip, "Strip", {0, atTop ? 594.f : -594.f}, {724, 96}, kPaper).Owner();
  AddAdvertPicture(strip, advert, {-272, 2}, {120, 76}, 12);
  AddLabel(strip, "Text", "Advert: try " + advert.title, {70, 2},
           {.color = kInk, .width = 520, .align = Align::Left});
}

void ShowCover(Cover kind, std::function<void(bool watched)> onClosed) {
  Object& sheet = *(house->sheet = OpenSheet("Advert"));
  house->cover = kind;
  house->watched = 0;
  AddPoster(sheet);
  AddButton(sheet, "AdvertClose", "Close", {0, -440}, {504, 112}).Sounding(ClickSound()).Calls([kind, onClosed] {
    // `watched` is settled at the tap, while `onClosed` runs in a later frame with the sheet gone,
    // so it can open another cover. An interstitial counts as watched whenever it is closed; a
    // rewarded video closed after 2 of its 3 seconds does not.
    DeliverLater([onClosed, watched = kind == Cover::Interstitial || house->watched >= kRewardSeconds] {
      onClosed(watched);
    });
    DestroyNow(house->sheet);
  });
  if (kind != Cover::Rewarded) return;
  AddLabel(sheet, "Count", "", {0, -270}, {.size = 38});
  AddBox(AddBox(sheet, "Bar", {0, -330}, {504, 22}, WithAlpha(kInk, 0.5f), 11).Owner(), "Fill", {}, {504, 22},
         kGold, 11);
  ShowCountdown();
}

// Closing does not reset `cover`; the sheet reference decides whether it still counts.
Cover CurrentCover() { return house->sheet ? house->cover : Cover::None; }

void AdvanceCover(float seconds) {
  if (CurrentCover() != Cover::Rewarded) return;
  // The tiny extra keeps many rounded steps from adding up to just under kRewardSeconds.
  house->watched += seconds + 1e-6f;
  ShowCountdown();
}

}  // namespace tapyard::adverts
