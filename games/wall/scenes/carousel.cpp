/*
 * Builds the scene in which the player browses and unlocks the block characters, and the character
 * templates that both scenes need. BuildCarousel adds the services first, and AddServices calls
 * back into MakeCharacters for the list. The stage is only scenery. The controls are wired both
 * ways: the scroller receives references to the labels and buttons, and the buttons call the
 * scroller's methods, so the scroller has to exist before AddControls runs.
 */
#include "games/wall/carousel.h"

#include "games/wall/scenes/scenes.h"
#include "hub/in_game.h"
#include "kit/backdrop.h"
#include "kit/theme.h"

namespace tapyard::wall {
namespace {

using Scroller = Brk_CharacterScroller;

// A name is also the key of an unlock, so none may be that of a knife.
constexpr std::pair<const char*, int> kPrices[] = {
    {"bricky", 0},  {"crate", 40},    {"minty", 70},   {"waffle", 100}, {"ripple", 140}, {"ladybird", 180},
    {"tiger", 230}, {"circuit", 290}, {"tartan", 360}, {"magma", 450},  {"cosmo", 560},  {"jewel", 700}};

void AddStage(Object& scene) {
  Camera& camera = kit::AddDeepCamera(scene, {Hex(0x4640a0), Hex(0xf79a9a)}, {0, 11, -40}, {0, -3, 0}, 42);
  // The light belongs to the one shared Atmosphere and not to the scene object, so a scene sets
  // the values it relies on.
  Atmosphere::Get().toLight = Normalized(Vec3(-0.2f, 0.6f, -0.8f));
  Atmosphere::Get().light = Hex(0x8a867c);
  Object& scenery = kit::AddSceneryCanvas(scene, camera);
  AddBox(scenery, "Halo", {0, 90}, {600, 600}, WithAlpha(kWhite, 0.09f), 300);
  kit::AddHills(scenery, -230, Hex(0x6763c4, 0.55f), 1);
  kit::AddHills(scenery, -340, Hex(0x46439a), 3);
  kit::AddMotes(scenery);
  Mesh plinth = Cylinder(5, 0.7f, 40, 0.2f)
                    .Painted(kMist)
                    .Add(Cylinder(5.5f, 0.7f, 40, 0.2f).Painted(kCalm).Moved(kUp * -0.7f));
  scene.AddChild("Plinth").At(0, -4.6f, -2).Add<MeshRenderer>(std::move(plinth));
  scene.AddChild("Shadow").At(0, -3.6f, -2).Add<BlobShadow>(Vec2(6), -4.22f);
}

void AddControls(Object& canvas, Scroller& scroller) {
  // Select, Unlock and the shortfall label share this place. The main button's left edge is at 108
  // - 224 = -116 and Back's right edge at -232 + 100 = -132, which leaves a gap of 16.
  constexpr Vec2 kMainPlace{108, -480}, kMainSize{448, 108};
  kit::AddHeading(canvas, "Heading", "Blocks");
  kit::AddHint(canvas, "Swipe to choose your blocks", -360);
  scroller.totalCoinsTxt = kit::AddCounter(canvas, "Coins");
  scroller.characterNameTxt = AddLabel(canvas, "Name", "", {0, 410}, {.size = 76, .color = kGold, .shadow = true});
  scroller.characterPriceTxt = kit::AddCounter(canvas, "Price", "kit/coin.svg", {0, -268});
  // The text's own object is only the number. Its parent is kept as well, so that the price can be
  // handled as a whole.
  scroller.characterPriceUI = scroller.characterPriceTxt->Owner().Parent();
  AddButton(canvas, "Back", "Back", {-232, kMainPlace.y}, {200, kMainSize.y}, kMist)
      .Calls(scroller, &Scroller::BackBtn);
  // Shows while neither button covers it.
  AddLabel(canvas, "Shortfall", "Not enough coins", kMainPlace, {.color = kMist, .width = 400});
  scroller.selectButon =
      AddButton(canvas, "Select", "Select", kMainPlace, kMainSize).Calls(scroller, &Scroller::SelectBtn);
  scroller.unlockButton =
      AddButton(canvas, "Unlock", "Unlock", kMainPlace, kMainSize, kGold).Calls(scroller, &Scroller::UnlockBtn);
  // Unlock lies exactly over Select, so the two start with just one of them on.
  scroller.unlockButton->Owner().Off();
}

}  // namespace

// The order of the result is that of kPrices, with the free character first.
std::vector<Template> MakeCharacters(Object& scene) {
  std::vector<Template> characters;
  for (auto [name, price] : kPrices) {
    // One name serves as the object's name, the picture's file name and the character's name. A
    // new entry therefore needs a picture at wall/characters/<name>.svg.
    Object& character = scene.AddChild(name);
    // The characters differ only in texture, so they share one mesh under one key while each gets
    // a material of its own.
    character.Add<MeshRenderer>(
        SharedMesh("wall/character", [] { return RoundedBox(Vec3(3.2f), 0.25f, 3); }),
        NewMaterial({.texture = fmt::format("wall/characters/{}.svg", name), .shine = 0.1f}));
    auto& info = character.Add<Brk_CharacterInfo>();
    info.characterName = name;
    info.characterPrice = price;
    // Price 0 is what makes a character free: "bricky" is, and "crate" at 40 is not.
    info.isFree = price == 0;
    characters.emplace_back(character);
  }
  return characters;
}

// The view is about as wide as a swipe across the screen moves the row, so the row keeps up with the finger.
void BuildCarousel(Object& scene) {
  AddServices(scene);
  AddStage(scene);
  auto& scroller = scene.AddChild("CharacterScroller").Add<Scroller>();
  scroller.maxCharacterScale = 1.9f;
  scroller.spaceBetweenCharacters = 7.4f;
  scroller.movingAmount = -2;
  scroller.lockedColor = Hex(0x6e6c9c);
  AddControls(AddCanvas(scene, "Canvas"), scroller);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::wall
