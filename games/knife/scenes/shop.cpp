/*
 * Builds the shop scene and the tile templates that it shows. The tiles reach the character
 * manager through AddServices, and the shop's handler copies them into the grid when it starts, so
 * the builder leaves the grid empty. The builder wires the preview, the counters and the buttons
 * to that handler, which decides what is visible after each click.
 */
#include "games/knife/shop.h"

#include "games/knife/scenes/scenes.h"
#include "hub/in_game.h"
#include "kit/effects.h"
#include "kit/motion.h"
#include "kit/theme.h"

namespace tapyard::knife {
namespace {

constexpr Vec2 kTile{154, 144};
constexpr float kPreviewY = 3.3f;

struct Ware {
  const char* name;
  int price;
};
// A knife's position here is what gets saved as the player's choice, so reordering the list
// changes the selected knife. The name is both the picture's file name and, in capitals, the key
// of the unlock, so a new name loses earlier unlocks. A price of 0 marks a free knife.
constexpr Ware kKnives[] = {{"scout", 0},    {"chef", 40},     {"kunai", 70},     {"corsair", 100},
                            {"carrot", 140}, {"pencil", 180},  {"sawtooth", 230}, {"icicle", 290},
                            {"ember", 360},  {"trident", 450}, {"neon", 560},     {"monarch", 700}};

Object& MakeTile(Object& scene, const Ware& ware) {
  Object& tile = AddBox(scene, fmt::format("Knife {}", ware.name), {}, kTile, Hex(0xe9e0ff, 0.42f), 26).Owner();
  // The picture must stay the tile's first child, because the shop and the character manager both
  // fetch it as child 0.
  AddPicture(tile, "Picture", fmt::format("knife/knives/{}.svg", ware.name), {}, {60, 164})
      .Owner()
      .Turned(0, 0, -45);
  auto& info = tile.Add<CharacterInfo>();
  info.characterName = ware.name;
  info.characterPrice = ware.price;
  info.isFree = ware.price == 0;
  tile.Add<Button>().Calls(info, &CharacterInfo::HandleOnClick).face = tile;
  return tile;
}

void AddPreview(Object& scene, CharacterHandler& shop) {
  Sprite& glow =
      scene.AddChild("Glow").At(0, kPreviewY).Add<Sprite>(SpotPicture(Spot::Glow), 0, Hex(0xffd9f0, 0.6f));
  glow.size = Vec2(5.2f);
  // The stand carries the tilt, the scale and the bobbing, while the handler punches the child.
  // The two effects thus work on different objects.
  Object& stand = scene.AddChild("Stand").Turned(0, 0, -55).Scaled(1.25f);
  // The bob is given the preview's height itself, since the stand isn't placed with At.
  stand.Add<Animation>(kit::Bob(kUp * kPreviewY, kUp * 0.08f, 2.4f));
  shop.selectedKnife = stand.AddChild("Preview").Add<Sprite>(Picture(), 1);
  shop.unlockedParticle = scene.AddChild("UnlockEffect").At(0, kPreviewY).Off();
  shop.unlockedParticle->Add<Particles>(kit::Confetti(0.7f));
}

}  // namespace

std::vector<Template> MakeKnifeTiles(Object& scene) {
  std::vector<Template> tiles;
  for (const Ware& ware : kKnives) tiles.emplace_back(MakeTile(scene, ware));
  return tiles;
}

void BuildShop(Object& scene) {
  AddServices(scene);
  AddBackdrop(scene, kPreviewY * 100);
  auto& shop = scene.AddChild("CharacterHandler").Add<CharacterHandler>();
  shop.selectedKnifeColor = kGold;
  AddPreview(scene, shop);

  Object& canvas = AddCanvas(scene, "Canvas");
  kit::AddHeading(canvas, "Heading", "Knives");
  shop.totalCoinTxt = kit::AddCounter(canvas, "Coins");
  shop.characterPriceTxt = kit::AddCounter(canvas, "Price", "kit/coin.svg", {0, 122});
  // Switching the parent hides the coin and the number together. SetSelectedKnife shows them at
  // the first click on a tile.
  shop.characterPriceUI = shop.characterPriceTxt->Owner().Parent()->Off();
  shop.contentGrid = AddWidget(canvas, "Grid", {0, -168});
  // Four columns take 4 * 154 + 3 * 16 = 664 units, and twelve knives fill three rows, 3 * 144 + 2
  // * 16 = 464 high.
  shop.contentGrid->Add<Layout>(4, kTile, Vec2(16));
  AddButton(canvas, "Back", "Back", {-232, -480}, {200, 108}, kMist).Calls(shop, &CharacterHandler::BackBtn);
  // Shows while neither button covers it.
  AddLabel(canvas, "Shortfall", "Not enough coins", {108, -480}, {.color = kMist, .width = 400});
  // Select and Unlock share one place, and SetSelectedKnife turns on at most one of them. Select
  // starts visible, because the handler starts with the saved knife.
  shop.selectBtn = AddButton(canvas, "Select", "Select", {108, -480}, {448, 108})
                       .Calls(shop, &CharacterHandler::SelectBtn)
                       .Owner();
  shop.unlockBtn = AddButton(canvas, "Unlock", "Unlock", {108, -480}, {448, 108}, kGold)
                       .Calls(shop, &CharacterHandler::UnlockBtn)
                       .Owner()
                       .Off();
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::knife
