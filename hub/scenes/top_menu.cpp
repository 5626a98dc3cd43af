/*
 * Builds the top menu: a header, three tabs with a scrolling list of game tiles each, an offline
 * strip, and the panels that open over them. BuildTopMenu adds the managing components first, then
 * the parts whose buttons call them. A Menu value carries the shared targets through the tile
 * builders and gathers the tiles of online games, which at the end go to both InternetKontrol and
 * NetworkCheck. Several parts are found by object name, so names and building order have to stay
 * in step.
 */
#include "hub/catalogue.h"
#include "hub/hub_adverts.h"
#include "hub/internet_checks.h"
#include "hub/scenes/scenes.h"

namespace tapyard::hub {
namespace {

constexpr Vec2 kTile{320, 284}, kTab{216, 88};
constexpr float kListTop = 404, kListBottom = -540, kTabsY = 460, kStripHeight = 88;

// What the tiles act on.
struct Menu {
  SahneKontrol& control;
  Object& loadingPanel;
  // Filled by AddTile, list after list. An online game gets an entry for each list that it is in,
  // so one that is also new has at least two.
  std::vector<Ref<Object>> online{};
};

// Ends a list above the offline strip, wherever that is, and above the line that says progress is not saved.
class ListRoom : public Component {
 public:
  Ref<Object> strip, unsaved;

 private:
  void OnFrame() override {
    // Strip and slot move separately, so their heights are summed. Shown and not lifted, the strip
    // is at -496, the edge is -496 + 44 + 8 = -444, and the list is 404 + 444 = 848 high. Hidden
    // at -816, it gives -764, so kListBottom wins and the height is 404 + 540 = 944.
    float stripTop = strip->Parent()->LocalPosition().y + strip->LocalPosition().y + kStripHeight / 2 + 8;
    if (unsaved->IsActive()) stripTop = std::max(stripTop, unsaved->LocalPosition().y + kStripHeight / 2 + 8);
    Owner().Get<Rect>().size.y = kListTop - std::max(kListBottom, stripTop);
  }
};

Object& AddLoadingPanel(Object& panels) {
  kit::Panel panel = kit::AddPanel(panels, "LoadingPanel", "", 600);
  AddPicture(panel.card, "Picture", {}, {0, 101}, {552, 349}).radius = 28;
  AddLabel(panel.card, "Line", "Loading...", {0, -142}, {.size = 46, .color = kInk});
  kit::AddBar(panel.card, "Bar", {0, -226}, {504, 34}, kGo)
      .Owner()
      .Add<Animation>(Clip{"Fill", {{"", Property::FillAmount, {{0, 0.f}, {2.9f, 1.f}}}}});
  return panel.root;
}

void MakeLoadingButton(Button& tile, const Listing& listing, Object& panel) {
  auto& loading = tile.Owner().Add<Loading_Scene>();
  loading.scene = listing.position;
  loading.LoadingPanel = panel;
  loading.GameIcon = listing.TilePicture();
  loading.GameImage = panel.Child("Card/Picture").Get<Image>();
  tile.Calls(loading, &Loading_Scene::Roadmuk);
}

void AddTile(Object& grid, const Listing& listing, Menu& menu) {
  Color paper = listing.isOnline ? kMist : kPaper;
  Object& tile = AddWidget(grid, listing.folder, {}, kTile);
  // The lip's bottom is at -110 - 32 = -142 and the face's at 4 - 138 = -134, so 8 units of lip
  // show. A press sinks the face by 7, which leaves 1.
  AddBox(tile, "Lip", {0, 32 - kTile.y / 2}, {kTile.x, 64}, Shade(paper, -0.32f), 32);
  Object& face = AddBox(tile, "Face", {0, 4}, kTile - Vec2(0, 8), paper, 32).Owner();
  AddPicture(face, "Picture", listing.TilePicture(), {0, 34}, {304, 192}).radius = 25;
  AddLabel(face, "Title", listing.title, {0, -98}, {.size = 36, .color = kInk, .width = 290});
  if (listing.isOnline) AddLabel(face, "Note", "Not included", {0, -32}, {.size = 28, .width = 280});
  Button& button = tile.Add<Button>().Sounding(ClickSound());
  button.face = face;
  button.sink = 7;
  if (listing.launcher) button.Calls(menu.control, listing.launcher);
  else MakeLoadingButton(button, listing, menu.loadingPanel);
  if (listing.isOnline) menu.online.push_back(tile);
}

// A list carries the gold pill of its own tab.
Object& AddList(Object& canvas, const std::string& tab, float tabX, bool Listing::*belongs, Menu& menu) {
  Object& list = AddWidget(canvas, tab + "GamesPanel");
  // The pill belongs to the list's own panel, so it shows and hides with that panel and needs no
  // switching of its own.
  Object& pill = AddBox(list, "Pill", {tabX, kTabsY}, kTab - Vec2(6, 16), kGold, 36).Owner();
  AddLabel(pill, "Text", tab, {}, {.size = 36, .color = kInk, .width = 180});
  ScrollView& view = AddScrollView(list, "Tiles", {0, kListTop}, {kScreenSize.x, kListTop - kListBottom});
  // With the pivot at the top, ListRoom's change of height moves just the lower edge.
  view.Owner().Get<Rect>().pivot.y = 1;
  auto& room = view.Owner().Add<ListRoom>();
  room.strip = canvas.Child("OfflineSlot/OfflineStrip");
  room.unsaved = canvas.Child("Unsaved");
  Object& grid = view.content->Owner().At(-kScreenSize.x / 2, 0);
  grid.Add<Layout>(2, kTile, Vec2(24, 20)).padding = {28, 12};
  for (const Listing& listing : Catalogue())
    if (listing.IsPresent() && (!belongs || listing.*belongs)) AddTile(grid, listing, menu);
  return list;
}

void AddLists(Object& canvas, KategoriGames& categories, Menu& menu) {
  AddBox(canvas, "Tabs", {0, kTabsY}, {664, kTab.y}, WithAlpha(kWhite, 0.12f), 44);
  auto add = [&](const std::string& name, float x, void (KategoriGames::*show)(),
                 bool Listing::*belongs) -> Object& {
    Object& tab = AddWidget(canvas, name, {x, kTabsY}, kTab);
    tab.Add<Button>().Sounding(ClickSound()).Calls(categories, show).face =
        AddLabel(tab, "Text", name, {}, {.size = 36, .width = 180}).Owner();
    return AddList(canvas, name, x, belongs, menu);
  };
  // The tabs are 216 wide and 219 apart, so 3 units lie between them. The lists share one place,
  // so just the first is left on.
  categories.AllGamesPanel = add("All", -219, &KategoriGames::AllGames, nullptr);
  categories.NewGamesPanel = add("New", 0, &KategoriGames::NewGames, &Listing::isNew).Off();
  categories.TopGamesPanel = add("Top", 219, &KategoriGames::TopGames, &Listing::isTop).Off();
}

// The strip lies in a slot of its own, which the line that says progress is not saved lifts.
Animation& AddOfflineStrip(Object& canvas, InternetKontrol& check) {
  constexpr Vec3 kShown{0, kListBottom + kStripHeight / 2, 0}, kHidden{0, -640 - 2 * kStripHeight, 0};
  // The clips write fixed positions to the strip, so a lift given to the strip itself would be
  // overwritten. It goes to the slot instead: -496 shown becomes -408, clear of the note at -496.
  Object& slot = AddWidget(canvas, "OfflineSlot");
  AddSavingNote(canvas, kShown.y, slot, kStripHeight);
  Object& strip = AddBox(slot, "OfflineStrip", Vec2(kHidden), {664, kStripHeight - 16}, Hex(0x45437e), 36).Owner();
  AddLabel(strip, "Icon", kit::icon::kOffline, {-286, 0}, {.size = 38, .color = kGold, .width = 50});
  AddLabel(strip, "Text", "Offline. Every game here still plays.", {}, {.size = 27, .width = 500});
  auto slide = [](const char* name, Vec3 from, Vec3 to) {
    return Clip{name, {{"", Property::Position, {{0, from}, {0.35f, to}}, ease::OutCubic}}};
  };
  Animation& animation =
      strip.Add<Animation>(std::vector{slide("Show", kHidden, kShown), slide("Hide", kShown, kHidden)});
  animation.SetEnabled(false);
  Object& close = AddWidget(strip, "OfflineClose", {288, 0}, Vec2(kStripHeight));
  close.Add<Button>()
      .Sounding(ClickSound())
      .Calls(animation, &Animation::Play, "Hide")
      .Calls(check, &InternetKontrol::ExitButton)
      .face = AddLabel(close, "Text", kit::icon::kClose, {}, {.size = 42, .width = 50}).Owner();
  return animation;
}

// Needs at least four entries, since `at` throws std::out_of_range past the end. The All list is
// built first, so its online tiles fill the earliest places.
void AddPageTest(Object& scene, const std::vector<Ref<Object>>& online) {
  auto& test = scene.AddChild("NetworkCheck").Add<NetworkCheck>();
  test.Game1 = online.at(0);
  test.Game2 = online.at(1);
  test.Game3 = online.at(2);
  test.Game4 = online.at(3);
}

}  // namespace

// Places are 98 apart: 0 is at kTopRight, and 2 is 196 to its left.
Button& AddHeaderButton(Object& header, std::string name, const char* icon, int place, Color color) {
  return kit::AddRoundButton(header, std::move(name), icon, kit::kTopRight - Vec2(98 * place, 0), color)
      .Sounding(ClickSound());
}

void BuildTopMenu(Object& scene) {
  Object& managers = scene.AddChild("TopMenu");
  managers.Add<SettingsReset>();
  managers.Add<BannerAds>();
  auto& categories = managers.Add<KategoriGames>();
  auto& internet = managers.Add<InternetKontrol>();
  kit::AddMotes(kit::AddSceneryCanvas(scene, kit::AddFlatCamera(scene, kHubSky)));

  Object &canvas = AddCanvas(scene, "Canvas"), &panels = AddCanvas(scene, "Panels", kit::kPanelOrder);
  AddLabel(canvas, "Title", "Tapyard", {-192, 570},
           {.size = 66, .width = 276, .align = Align::Left, .shadow = true});
  // This has to come before AddLists, which looks up OfflineStrip and Unsaved by name for each
  // ListRoom.
  internet.MessageBox = AddOfflineStrip(canvas, internet);
  Menu menu{managers.Add<SahneKontrol>(), AddLoadingPanel(panels)};
  AddLists(canvas, categories, menu);

  AddQuitPanel(scene, canvas, panels);
  AddScoreboard(scene, canvas, panels);
  AddMoreGames(scene, canvas, panels);
  AddPopUp(categories, menu.control, canvas, panels);
  AddRatePopup(scene, panels);

  // FlatPanel is read here, after AddPopUp has been given `categories`. The links join the end of
  // `online`, so the tiles keep the first places.
  for (const char* link : {"Card/SocialPage", "Card/OtherApp6"})
    menu.online.push_back(categories.FlatPanel->Child(link));
  internet.onlineGames = menu.online;
  AddPageTest(scene, menu.online);
}

}  // namespace tapyard::hub
