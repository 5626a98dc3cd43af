#include "games/sling_flight/shop.h"

#include "games/sling_flight/scenes/scenes.h"
#include "hub/in_game.h"
#include "kit/effects.h"
#include "kit/motion.h"
#include "kit/theme.h"

namespace tapyard::sling_flight {
namespace {

constexpr Vec2 kTile{210, 236};
constexpr float kPreviewY = 340;

void AddTile(Object& grid, int ship, Aerl_PlayerSelectCanvas& shop) {
  Button& button = AddButton(grid, kShipButtons[size_t(ship)], "", {}, kTile, Hex(0x6a5ae0));
  Object& face = *button.face;
  face.Child("Text").At(20, -76).Get<Text>().size = 34;
  AddPicture(face, "Gem", kGemPicture, {-62, -76}, {40, 40});
  Sprite& picture = face.AddChild("Picture").At(0, 28).Add<Sprite>(ShipPicture(ship));
  picture.size = Vec2(146);
  shop.allPossibleShips.push_back(picture);
  shop.buttonLockImages.push_back(AddPicture(face, "Lock", {}, {74, 84}, {44, 44}));
  shop.playerPurchaseButtons.push_back(button);
}

void AddPreview(Object& canvas, Aerl_PlayerSelectCanvas& shop) {
  AddPicture(canvas, "Glow", SpotPicture(Spot::Glow), {0, kPreviewY}, {480, 480}).color = Hex(0x8f9bff, 0.6f);
  Object& stand = canvas.AddChild("Stand");
  stand.Add<Animation>(kit::Bob(kUp * kPreviewY, kUp * 8.f, 2.4f));
  stand.AddChild("Engine").At(0, -84).Add<Particles>(Exhaust(76));
  shop.currentShip = stand.AddChild("Preview").Add<Sprite>();
  shop.currentShip->size = Vec2(260);
}

void AddWindow(Object& canvas, Aerl_PlayerSelectCanvas& shop) {
  Object& card = AddFadingCard(canvas, "PurchaseWindow", "", 380, -140);
  card.Parent()->Child("Dimmer").Get<Image>().color.a = 0.35f;
  shop.windowText = card.Child("Title").At(0, 100).Get<Text>();
  shop.minusPriceText = AddLabel(card, "Price", "", {-30, 24}, {.size = 46, .color = kInk, .width = 140});
  shop.purchaseWindowGemIcon = AddPicture(card, "Gem", kGemPicture, {62, 24}, {56, 56});
  shop.closePanelButton = AddButton(card, "ClosePanel", "OK", {0, -90}, kit::kWideButton);
}

void AddFeedback(Object& scene, Aerl_PlayerSelectCanvas& shop) {
  Object& sounds = scene.AddChild("Sounds");
  AudioSource& click = AddEffectSource(sounds, ButtonSound());
  for (Button* button : scene.AllBelow<Button>(true)) button->Calls(click, &AudioSource::Play);
  shop.onPurchase.Add(Bind(AddEffectSource(sounds, FanfareSound()), &AudioSource::Play));
  shop.onPurchase.Add(
      [canvas = Ref<Object>(shop.Owner())] { kit::Burst(kit::Confetti(70), *canvas, kUp * kPreviewY); });
  AddMusic(scene);
}

}  // namespace

void BuildShop(Object& scene) {
  AddFader(scene);
  AddSpace(scene);
  Object &canvas = AddCanvas(scene, "Canvas"), &window = AddCanvas(scene, "Shop", kit::kPanelOrder);
  auto& shop = window.Add<Aerl_PlayerSelectCanvas>();
  shop.playerPrices = {0, 10, 25, 50, 80, 120};
  shop.lockSprite = "sling_flight/locked.svg";
  shop.unlockSprite = "sling_flight/owned.svg";
  AddPreview(canvas, shop);
  kit::AddHeading(canvas, "Heading", "Ships");
  shop.playerSelectSceneGemText = kit::AddCounter(canvas, "Gems", kGemPicture);
  Object& grid = AddWidget(canvas, "Grid", {0, -140});
  grid.Add<Layout>(3, kTile, Vec2(17));
  for (int ship = 0; ship < kShipCount; ++ship) AddTile(grid, ship, shop);
  shop.backButton = AddButton(canvas, "Back", "Back", {0, -472}, kit::kWideButton);
  AddWindow(window, shop);
  AddFeedback(scene, shop);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::sling_flight
