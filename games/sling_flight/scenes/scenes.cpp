#include "games/sling_flight/scenes/scenes.h"

#include "games/sling_flight/effects.h"
#include "games/sling_flight/fader.h"
#include "games/sling_flight/menus.h"
#include "kit/backdrop.h"
#include "kit/theme.h"

namespace tapyard::sling_flight {
namespace {

constexpr kit::Sky kSky{Hex(0x15123f), Hex(0x5535ad)};
constexpr int kFaderOrder = 50;

// The collection's own games that are in this build.
std::vector<OurLocalGameAdAssets> HouseEntries() {
  std::vector<OurLocalGameAdAssets> entries;
  for (auto [title, tile] : {std::pair("Spindra", "knife/tile.svg"), std::pair("Pilebrim", "stacking/tile.svg"),
                             std::pair("Hoopra", "basket/tile.svg")})
    if (HasAsset(tile)) entries.push_back({title, tile, config::Text("hub.storePage")});
  return entries;
}

Aerl_StartupBootstrapAd& AddHouseAdvert(Object& canvas) {
  Object& holder = AddWidget(canvas, "HouseAdvert");
  kit::Panel panel = kit::AddPanel(holder, "Panel", "More to play", 680);
  auto& advert = holder.Add<Aerl_StartupBootstrapAd>();
  advert.SetEnabled(false);
  advert.localBootStrapAds = HouseEntries();
  advert.bootstrappingAdPanel = holder;
  advert.bootstrappingAdPanelChild = panel.root;
  advert.mainAdImage = AddPicture(panel.card, "HouseAdvertPicture", {}, {0, 30}, {504, 320});
  advert.mainAdImage->radius = 28;
  advert.mainAdButton = advert.mainAdImage->Owner().Add<Button>();
  advert.adXButton = AddButton(panel.card, "HouseAdvertClose", "Close", panel.mainButton, kit::kWideButton);
  return advert;
}

}  // namespace

SceneList Scenes() { return {{"Aerlow", kFlightScene, BuildFlight}, {"AerlowShop", kShopScene, BuildShop}}; }

Picture ShipPicture(int ship) {
  constexpr std::array<const char*, kShipCount> kShips{"dart", "rocket", "saucer", "twin", "manta", "phoenix"};
  return fmt::format("sling_flight/ships/{}.svg", kShips.at(size_t(ship)));
}

Emission Exhaust(float scale) {
  return {.rate = 60,
          .loops = true,
          .lifetime = {0.16f, 0.3f},
          .speed = {3 * scale, 6 * scale},
          .size = {0.45f * scale, 0.75f * scale},
          .direction = -kUp,
          .spread = 12,
          .flat = true,
          .endSize = 0.15f,
          .colors = {kGold, Hex(0xff9a4d), kPaper},
          .space = Space::Own};
}

// The camera lies in the plane of play and sees to both sides of it.
Camera& AddSpace(Object& parent) {
  Camera& camera = kit::AddFlatCamera(parent, kSky, 22);
  camera.nearClip = -50;
  Object& stars = camera.Owner().At(0, 0).AddChild("Stars").At(0, 0, 20).Scaled(66);
  Material material{.texture = "sling_flight/stars.svg", .tiling = {2, -2}, .lit = false, .transparent = true};
  stars.Add<MeshRenderer>(Plane(Vec2(1)).Turned(-90, 0, 0), NewMaterial(material)).order = -20;
  stars.Add<Aerl_BackgroundScroller>().distanceFromCamera = 2;
  return camera;
}

Object& AddFadingCard(Object& parent, std::string name, std::string title, float height, float y) {
  kit::Panel panel = kit::AddPanel(parent, std::move(name), std::move(title), height, {0, y});
  panel.entrance.playOnEnable = false;
  SetShown(panel.root.Get<Group>(), false);
  panel.root.SetActive(true);
  return panel.card;
}

void BuildFaderCanvas(Object& canvas) {
  canvas.Add<Rect>(kScreenSize + 4.f);
  canvas.Add<Canvas>(kFaderOrder);
  canvas.Add<Image>(kNight);
  canvas.Add<Aerl_FaderReferenceSetup>().bStrapper = AddHouseAdvert(canvas);
}

// The fader's canvas goes with its scene, so each scene brings a clear one, and a curtain that lifts by itself.
void AddFader(Object& scene) {
  Object& canvas = scene.AddChild("FaderCanvas");
  BuildFaderCanvas(canvas);
  canvas.Get<Image>().color.a = 0;
  Object& curtain = AddBox(canvas, "Curtain", {}, kScreenSize + 4.f, kNight).Owner();
  curtain.Add<Animation>(Clip{"Lift", {{"", Property::Alpha, {{0, 1.f}, {0.6f, 0.f}}}}}).inRealTime = true;
  scene.AddChild("FaderCaller").Add<Aerl_FaderCaller>();
}

}  // namespace tapyard::sling_flight
