/*
 * Builds the shop: a backdrop, the balances and four tabs, each with a scrolling list. MakeRow and
 * MakeHeader produce templates whose parts are stored in a ShopItemListItem, and AddTab gives each
 * list its own row template and the root for its rows. The pages start switched off, and the tab
 * buttons call the ShopUI methods that open them. The scene works both on top of the main scene
 * and on its own, and BuildShop wires the way out to suit.
 */
#include "games/runner/scenes/models.h"
#include "games/runner/scenes/scenes.h"
#include "games/runner/screens/shop.h"
#include "games/runner/screens/title.h"
#include "hub/in_game.h"
#include "kit/backdrop.h"
#include "kit/theme.h"

namespace tapyard::runner {
namespace {

// Four tabs of 166 make 664, the width of a row, so the bar and the lists line up. Change both
// together.
constexpr Vec2 kRow{664, 144}, kTab{166, 88};
constexpr float kTabY = 456;

// The text starts at 28, just right of the picture, which ends at 22. The text is returned, and
// its parent is the object that holds the whole price.
Text& AddPrice(Object& row, const char* picture, float x) {
  Object& price = row.AddChild("Price").At(x, -30);
  AddPicture(price, "Picture", picture, {}, {44, 44});
  return AddLabel(price, "Text", "", {78, 0}, {.size = 32, .width = 100, .align = Align::Left});
}

Template MakeRow() {
  Template object("Row");
  object->Add<Rect>(kRow);
  object->Add<Image>(kPaper, 32);
  auto& row = object->Add<ShopItemListItem>();
  row.icon =
      AddPicture(AddBox(object, "Tile", {-258, 0}, {116, 116}, kMist, 24).Owner(), "Icon", {}, {}, {100, 100});
  row.nameText =
      AddLabel(object, "Name", "", {-70, 28}, {.size = 40, .color = kInk, .width = 220, .align = Align::Left});
  row.pricetext = AddPrice(object, "runner/fishbone.svg", -158);
  row.premiumText = AddPrice(object, "runner/gem.svg", 6);
  row.countText =
      AddLabel(object, "Count", "", {84, 28}, {.size = 40, .color = kCalm, .width = 80, .align = Align::Right});
  // The count is hidden from the start, so a list that shows amounts has to switch it on.
  row.countText->Owner().Off();
  row.buyButtonSprite = "runner/button_buy.svg";
  row.disabledButtonSprite = "runner/button_owned.svg";
  // The button has no picture yet. The row gets the names of two, one for an item on sale and one
  // for the disabled state.
  Object& button = AddPicture(object, "Buy", {}, {226, 0}, {172, 96}).Owner();
  AddLabel(button, "Text", "Buy", {0, 4}, {.size = 36, .color = kInk, .width = 150});
  button.Add<Group>();
  (row.buyButton = button.Add<Button>())->face = button;
  return object;
}

// A header uses the same component as a row, but only icon and nameText are set. Code that fills
// it must leave the prices, the count and the button alone. It has the size of a row because it
// takes a cell in the same layout.
Template MakeHeader() {
  Template object("Header");
  object->Add<Rect>(kRow);
  auto& header = object->Add<ShopItemListItem>();
  header.icon = AddPicture(object, "Icon", {}, {-258, -14}, {104, 104});
  header.nameText =
      AddLabel(object, "Name", "", {20, -20}, {.size = 52, .width = 400, .align = Align::Left, .shadow = true});
  return object;
}

// The list brings the highlight of its own tab with it.
template <class List>
List& AddTab(Object& canvas, ShopUI& shop, const std::string& caption, float place, void (ShopUI::*open)()) {
  // Places count from 0 to 3 and are centred on the canvas, which gives x = -249, -83, 83 and 249.
  Vec2 at((place - 1.5f) * kTab.x, kTabY);
  Object& page = AddWidget(canvas, caption + "List").Off();
  // The highlight is a child of the page but drawn at the tab's place, so it appears and
  // disappears with the page.
  AddBox(page, "Highlight", at, kTab - 10.f, kCalm, 39);
  List& list = page.Add<List>();
  list.itemTemplate = MakeRow();
  list.listRoot = AddScrollView(page, "View", {0, -6}, {kRow.x, 800}).content->Owner();
  // The word template is required because the type of list.listRoot depends on List. Without it
  // the compiler would read the bracket as a comparison.
  list.listRoot->template Add<Layout>(1, kRow, Vec2(14));
  Object& tab = AddWidget(canvas, caption, at, kTab);
  AddLabel(tab, "Text", caption, {}, {.size = 30, .width = 140});
  Clicky(tab.Add<Button>()).Calls(shop, open).face = tab;
  return list;
}

// The bar is added before the tabs, so that their highlights and captions lie over it.
void AddTabs(Object& canvas, ShopUI& shop) {
  AddBox(canvas, "Tabs", {0, kTabY}, {4 * kTab.x, kTab.y}, WithAlpha(kInk, 0.55f), 44);
  shop.itemList = AddTab<ShopItemList>(canvas, shop, "Powers", 0, &ShopUI::OpenItemList);
  shop.characterList = AddTab<ShopCharacterList>(canvas, shop, "Runners", 1, &ShopUI::OpenCharacterList);
  auto& hats = AddTab<ShopAccessoriesList>(canvas, shop, "Hats", 2, &ShopUI::OpenAccessoriesList);
  // Only the hats are divided by headers, so this list needs a second template.
  hats.headerTemplate = MakeHeader();
  shop.accessoriesList = hats;
  shop.themeList = AddTab<ShopThemeList>(canvas, shop, "Themes", 3, &ShopUI::OpenThemeList);
}

void AddBackground(Object& canvas) {
  // The box is 4 larger than the screen so that no edge shows.
  Image& sky = AddBox(canvas, "Background", {}, kScreenSize + 4.f, Hex(0x3d8fe0));
  sky.bottomTint = Hex(0xd070b0);
  // The shop can lie over the main scene, and this target takes the taps that miss its buttons.
  sky.Owner().Add<TapTarget>();
  kit::AddHills(canvas, -300, WithAlpha(kInk, 0.16f), 1);
  kit::AddHills(canvas, -400, WithAlpha(kInk, 0.22f), 3);
  kit::AddMotes(canvas);
}

}  // namespace

void BuildShop(Object& scene) {
  RegisterBundles();
  auto& shop = scene.AddChild("ShopUI").Add<ShopUI>();
  shop.consumableDatabase = {MakePowerups()};
  // The order is 10 above that of ordinary panels, which puts the shop over any that are open in
  // the main scene.
  Object& canvas = AddCanvas(scene, "ShopCanvas", kit::kPanelOrder + 10);
  AddBackground(canvas);
  AddLabel(canvas, "Heading", "Shop", {-140, 568}, {.size = 54, .width = 170, .shadow = true});
  shop.balances = AddBalances(canvas, {242, 568}, {50, 568});
  AddTabs(canvas, shop);
  Clicky(AddButton(canvas, "AdvertForCoins", kit::WithIcon(kit::icon::kVideo, "+100 fishbones"), {-122, -480},
                   {420, 108}, kGold))
      .Calls(shop, &ShopUI::ShowRewardedAd);
  Button& close =
      Clicky(AddButton(canvas, "ShopClose", "Done", {218, -480}, {228, 108})).Calls(shop, &ShopUI::CloseScene);
  // With the main scene still loaded, closing this one is enough to return to it, so the button
  // needs no further action.
  if (IsSceneLoaded("main")) return;
  // Opened on its own, it has no main scene beneath it to go back to, or to lend it Home.
  close.Calls(canvas.Add<LevelLoader>(), &LevelLoader::LoadLevel, std::string("main"));
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::runner
