/*
 * Builds the panels of the top menu and wires their buttons to the components that act on them.
 * Each function follows the same path: it makes the panel, puts a component in the scene or takes
 * one it is given, hands it the panel, and connects the buttons. The components sit outside their
 * panels, so closing a panel does not switch them off. Four of the panels get a header button,
 * each with its own number from 0 to 3.
 */
#include "hub/catalogue.h"
#include "hub/hub_adverts.h"
#include "hub/scenes/scenes.h"
#include "hub/scoreboard.h"

namespace tapyard::hub {
namespace {

using namespace kit::icon;

Button& AddPanelButton(Object& card, std::string name, std::string caption, Vec2 at, Vec2 size, Color color = kGo) {
  return AddButton(card, std::move(name), std::move(caption), at, size, color).Sounding(ClickSound());
}

// Stars stand 0.9 of their size apart. For five of size 96 from x = -173 the step is 86.4 and the
// last lands at 172.6, so the row is centred.
Object& AddStars(Object& parent, std::string name, int count, Vec2 first, float size, Color color) {
  Object& stars = parent.AddChild(std::move(name));
  for (int star = 0; star < count; ++star)
    AddLabel(stars, "Star", kStar, first + Vec2(size * 0.9f * float(star), 0),
             {.size = size, .color = color, .width = size});
  return stars;
}

// The mark of a band lights that many of the five stars.
ScoreBoard::Row AddScoreRow(Object& list, const ScoreRule& rule, Vec2 size) {
  constexpr Vec2 kFirstStar{136, 42};
  // A rule that names a game missing from the catalogue throws here, while the menu is being
  // built.
  const Listing& listing = ListingOf(rule.game);
  Object& box = AddBox(list, fmt::format("Row {}", rule.game), {}, size, Hex(0xf1e9dc), 24).Owner();
  Image& picture = AddPicture(box, "Picture", listing.TilePicture(), {-238, 0}, {118, 118});
  // The crop keeps the middle 192/304 of the width, about 63 percent, at full height. A picture of
  // 304 by 192 thus fills the square frame without being stretched.
  picture.crop = Area::Around(Vec2(0.5f), {192.f / 304, 1});
  picture.radius = 18;
  AddLabel(box, "Title", listing.title, {-32, 42}, {.size = 34, .color = kInk, .width = 260, .align = Align::Left});
  // The row keeps the rule's address, so the rules must outlive the board. Both labels share the
  // title's left edge: 64 - 452 / 2 and -32 - 260 / 2 are both -162.
  ScoreBoard::Row row{&rule,
                      AddLabel(box, "Best", "", {64, 1},
                               {.size = 29, .color = Shade(kCalm, -0.2f), .width = 452, .align = Align::Left}),
                      AddLabel(box, "Goal", "", {64, -39},
                               {.size = 26, .color = Shade(kInk, 0.22f), .width = 452, .align = Align::Left})};
  row.label->smallest = 0.85f;
  AddStars(box, "Unlit", 5, kFirstStar, 38, Hex(0xd8cfc2));
  // Each band is an object of its own, stored at one less than its number. Band 3, at index 2,
  // holds three lit stars in the places of the first three unlit ones. All start switched off, so
  // a row shows no lit star until a band is switched on.
  for (int band = 1; band <= 5; ++band)
    row.stars[size_t(band - 1)] =
        AddStars(box, fmt::format("Star{}", band), band, kFirstStar, 38, Hex(0xffb01f)).Off();
  return row;
}

}  // namespace

void AddScoreboard(Object& scene, Object& header, Object& panels) {
  constexpr Vec2 kCard{664, 1130}, kRow{616, 140};
  kit::Panel panel = kit::AddPanel(panels, "ScoreboardPanel", "Scoreboard", kCard.y, {0, 40}, kCard.x);
  // With the gap of 12 a row takes 152 units, so the view of 836 shows about five and a half rows
  // and the rest are reached by scrolling.
  Object& list = AddScrollView(panel.card, "Rows", {0, 18}, {kRow.x, 836}).content->Owner();
  list.Add<Layout>(1, kRow, Vec2(0, 12));
  auto& board = scene.AddChild("ScoreBoard").Add<ScoreBoard>();
  for (const ScoreRule& rule : ScoreRules()) board.rows.push_back(AddScoreRow(list, rule, kRow));
  AddPanelButton(panel.card, "ScoreboardClose", "Done", panel.mainButton - Vec2(0, 16), kit::kWideButton)
      .Calls(panel.root, &Object::SetActive, false);
  AddHeaderButton(header, "Scoreboard", kStar, 1, kGold).Calls(panel.root, &Object::SetActive, true);
}

void AddMoreGames(Object& scene, Object& header, Object& panels) {
  static constexpr std::array kColors{kGold, kDanger, kCalm, Hex(0x4fd6e8), Hex(0xff9a4d)};
  kit::Panel panel = kit::AddPanel(panels, "MoreGamesPanel", "More games", 700);
  Object& managers = scene.AddChild("Market");
  auto& market = managers.Add<Zel_Market>();
  auto& banner = managers.Add<NewBannerAds>();
  // Zel_Market closes this panel in its OnStart, so the reference has to be in place before the
  // component starts.
  market.MoreGamesPanel = panel.root;
  kit::AddParagraph(panel.card, "Each of these opens the store page of another of our apps.", 180);
  for (int app = 1; app <= 5; ++app) {
    // The offsets run -208, -104, 0, 104, 208, which leaves 12 between buttons 92 wide. The same
    // number picks the colour and, passed to OtherApp, the link, so a longer loop needs another
    // colour and another configured link.
    AddPanelButton(panel.card, fmt::format("OtherApp{}", app), std::to_string(app), {104 * (app - 3), 40}, {92, 92},
                   kColors[size_t(app - 1)])
        .Calls(market, &Zel_Market::OtherApp, app);
  }
  AddPanelButton(panel.card, "StorePage", kit::WithIcon(kStore, "Tapyard in the store"), {0, panel.leftButton.y},
                 {504, 96}, kMist)
      .Calls(market, &Zel_Market::OwnStorePage);
  // Closing the panel also destroys the banner that opening it requested. Without that, the next
  // opening would replace the only handle to a banner still on show.
  AddPanelButton(panel.card, "MoreGamesClose", "Done", panel.mainButton, kit::kWideButton)
      .Calls(market, &Zel_Market::ExitButon)
      .Calls(banner, &NewBannerAds::ReklamKapat);
  AddHeaderButton(header, "MoreGames", kStore, 2)
      .Calls(market, &Zel_Market::MoreGamesButon)
      .Calls(banner, &NewBannerAds::ReklamiGoster);
}

void AddQuitPanel(Object& scene, Object& header, Object& panels) {
  kit::Panel panel = kit::AddPanel(panels, "QuitPanel", "Quit Tapyard?", 620);
  auto& quit = scene.AddChild("QuitApp").Add<Zel_QuitApp>();
  quit.QuitPanel = panel.root;
  // ExitBtn lets this animation run for a second and then switches it off. CloseBtn switches it on
  // again for the next opening.
  quit.Quit = panel.entrance;
  kit::AddParagraph(panel.card, "Your progress is saved.", 158, 1);
  AddPanelButton(panel.card, "DeveloperPage", "Our games", {-130, 40}, kit::kHalfButton, kMist)
      .Calls(quit, &Zel_QuitApp::PlayNow);
  AddPanelButton(panel.card, "RateUs", "Rate us", {130, 40}, kit::kHalfButton, kGold)
      .Calls(quit, &Zel_QuitApp::RateUs);
  AddPanelButton(panel.card, "QuitYes", "Quit", {0, -80}, {504, 96}, kDanger).Calls(quit, &Zel_QuitApp::ExitGame);
  AddPanelButton(panel.card, "QuitNo", "Keep playing", panel.mainButton, kit::kWideButton)
      .Calls(quit, &Zel_QuitApp::CloseBtn);
  AddHeaderButton(header, "Quit", kClose, 0).Calls(quit, &Zel_QuitApp::ExitBtn);
}

// There is no header button here: the popup is opened by the draw that RateTopMenu makes when it
// starts.
void AddRatePopup(Object& scene, Object& panels) {
  kit::Panel panel = kit::AddPanel(panels, "RatePopup", "Enjoying Tapyard?", 560);
  auto& rate = scene.AddChild("Rate").Add<RateTopMenu>();
  rate.RandomPopup = panel.root;
  AddStars(panel.card, "Stars", 5, {-173, 90}, 96, kGold);
  AddPanelButton(panel.card, "RateGo", "Rate it", {0, -54}, kit::kWideButton)
      .Calls(rate, &RateTopMenu::PopupRateGoMarket);
  AddPanelButton(panel.card, "RateClose", "Not now", {0, -184}, {504, 96}, kMist)
      .Calls(rate, &RateTopMenu::PopupRateClose);
}

// Both components come from the caller: the categories object also switches the lists of games,
// and the control also launches them.
void AddPopUp(KategoriGames& categories, SahneKontrol& control, Object& header, Object& panels) {
  kit::Panel panel = kit::AddPanel(panels, "FlatPanel", "About Tapyard", 760);
  categories.FlatPanel = panel.root;
  categories.Flat = panel.entrance;
  AddLabel(AddBox(panel.card, "Emblem", {0, 166}, {160, 160}, kGold, 80).Owner(), "Finger", kTouch, {},
           {.size = 112, .color = kInk});
  // The count is written out by hand and has to follow the catalogue: sixteen rows less the two
  // online ones.
  kit::AddParagraph(panel.card,
                    "Fourteen games for one finger. Tap a tile to play, and Home at the top left to come back.", -6,
                    3);
  AddPanelButton(panel.card, "SocialPage", kit::WithIcon(kCamera, "Follow"), panel.leftButton, kit::kHalfButton,
                 kMist)
      .Calls(control, &SahneKontrol::InstagramKvn);
  // This is the sixth app link. The other five are on the more-games panel and go through
  // Zel_Market.
  AddPanelButton(panel.card, "OtherApp6", kit::WithIcon(kApps, "New app"), panel.rightButton, kit::kHalfButton,
                 kMist)
      .Calls(control, &SahneKontrol::OtherApp);
  AddPanelButton(panel.card, "AboutClose", "Let's play", panel.mainButton, kit::kWideButton)
      .Calls(categories, &KategoriGames::CloseBtn);
  AddHeaderButton(header, "About", kInfo, 3).Calls(categories, &KategoriGames::FlatShowBtn);
}

}  // namespace tapyard::hub
