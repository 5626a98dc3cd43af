// The level map: a string of islands in the night sky, seen from almost straight above.
#include "games/lattice/level_map.h"
#include "games/lattice/scenes/scenes.h"
#include "kit/motion.h"
#include "kit/theme.h"

namespace tapyard::lattice {
namespace {

// kPitch is the tilt in degrees shared by the camera and the upright pictures, and kStep is the
// distance along z from one point of the path to the next.
constexpr float kPitch = 80, kStep = 1.7f;
// The x of each point of the path, in order from the start. Values of 1.8 or more to either side
// also bring out scenery in Wayside.
constexpr float kBends[] = {0, 1.7f, 2.1f, 0.5f, -1.5f, -2.2f, -0.7f, 1.4f, 1.9f, -0.1f, -1.9f, -1.6f};
enum Order { kWaysideOrder, kPathOrder, kIslandOrder, kBadgeOrder, kNumberOrder, kMarkerOrder, kCloudOrder };

// Draws the way as a string of beads that curves through its points.
class BeadedLine : public Line {
 public:
  using Line::Line;

  // Beads sit at t = 0, 1/9 and so on to 8/9, and the next stretch begins with the bead at its own
  // t = 0, so joints are not drawn twice. Stretches whose first point is 12 or more from the
  // camera along z are skipped. Writing the test as from + 1 keeps an empty list from
  // underflowing.
  void Paint(Painter& painter) const override {
    constexpr float kBeads = 9, kSight = 12;
    float cameraZ = Camera::Main()->Owner().Position().z;
    for (size_t from = 0; from + 1 < points.size(); ++from)
      for (float bead = 0; bead < kBeads && std::abs(points[from].z - cameraZ) < kSight; ++bead)
        painter.Billboard(SpotPicture(Spot::Disc), Between(from, bead / kBeads), Vec2(width), 0, kWhite);
  }

 private:
  // A cubic Hermite curve: smoothstep blends the two points and the bulge adds their slopes.
  // Neighbouring stretches share the slope at their joint, so the way has no kinks. For x values
  // 0, 1.7 and 2.1 the slopes are 0.85 and 1.05, and halfway along the first stretch x is 0.85 -
  // 0.025 = 0.825.
  Vec3 Between(size_t from, float t) const {
    auto slope = [this](size_t at) {
      // At either end the missing neighbour is replaced by the point itself, which keeps the
      // indices in range and halves the slope there.
      return (points[std::min(at + 1, points.size() - 1)] - points[at - (at > 0)]) / 2.f;
    };
    Vec3 bulge = (slope(from) * (1 - t) - slope(from + 1) * t) * t * (1 - t);
    return glm::mix(points[from], points[from + 1], t * t * (3 - 2 * t)) + bulge;
  }
};

// Scenery that travels with an icon. It shows where the path swings out and leaves the far side empty.
class Wayside : public Component {
  // The place is read at start and not while the template is built, because the sight depends on
  // where this copy of the icon stands. Near the middle the sprite keeps its empty picture.
  void OnStart() override {
    constexpr const char* kSights[] = {"pines", "lighthouse", "crystals", "balloon", "mill"};
    Vec3 icon = Owner().Parent()->Position();
    if (std::abs(icon.x) < 1.8f) return;
    // The step number picks the sight: z = 10.2 is step 6, and 6 * 2 / 3 = 4 gives the mill. It
    // counts on z not being negative, as the cast is to an unsigned type.
    size_t sight = size_t(std::lround(icon.z / kStep)) * 2 / 3 % std::size(kSights);
    Owner().Get<Sprite>().picture = fmt::format("lattice/map/{}.svg", kSights[sight]);
    // The offset is relative to the icon, so the icon's own x is taken off. For an icon at 2.1 it
    // is -2.2 - 2.1 = -4.3, which puts the scenery at -2.2.
    Owner().Add<Animation>(kit::Bob(kRight * (std::copysign(2.2f, -icon.x) - icon.x), kForward * 0.07f, 4.5f));
  }
};

// The tilt equals the camera's, so pictures on this child face the camera squarely and are not
// foreshortened.
Object& AddUpright(Object& parent, std::string name) {
  return parent.AddChild(std::move(name)).Turned(kPitch, 0, 0);
}

Object& MakeIcon(Object& scene) {
  Object& object = scene.AddChild("LevelIcon");
  object.Add<BoxCollider>(Vec3(1.6f, 0.1f, 1.5f));
  auto& icon = object.Add<LevelUI_LevelIcon>();
  icon.clickAudio = ClickSound();
  Object& look = AddUpright(object, "Look");
  // The open and locked islands share one place and size, so changing from one to the other makes
  // no jump.
  icon.openUI = AddSprite(look, "Open", "lattice/map/open.svg", 1.8f, kIslandOrder, {0, -0.2f}).Owner();
  icon.lockUI = AddSprite(look, "Lock", "lattice/map/locked.svg", 1.8f, kIslandOrder, {0, -0.2f}).Owner();
  icon.textMesh = AddWidget(look, "Number", {0, 0.18f}, {0.64f, 0.6f}).Add<Text>("", 0.46f, kInk);
  icon.textMesh->order = kNumberOrder;
  // The middle star comes first, then left and right, and the list keeps that order. The result
  // panel lists its stars the same way.
  for (Vec2 at : {Vec2(0, -0.5f), Vec2(-0.42f, -0.4f), Vec2(0.42f, -0.4f)})
    icon.stars.push_back(AddSprite(look, "Star", "lattice/star.svg", 0.46f, kBadgeOrder, at));
  Object& wayside = AddUpright(object, "Wayside");
  wayside.Add<Sprite>(Picture(), kWaysideOrder);
  wayside.Add<Wayside>();
  return object;
}

Line& AddPath(Object& scene) {
  Line& path = scene.AddChild("Path").Add<BeadedLine>(0.14f, Hex(0xffe9a8, 0.85f), kPathOrder);
  // The size is read before the point goes in, so z runs from 1.7 for the first point to 20.4 for
  // the twelfth.
  for (float x : kBends) path.points.push_back({x, 0, kStep * float(path.points.size() + 1)});
  return path;
}

Object& AddMarker(Object& scene) {
  Object& marker = AddUpright(scene, "Marker");
  // The glow shares the path's layer and so lies under the island, while the pin has a layer above
  // the numbers.
  AddSprite(marker, "Glow", SpotPicture(Spot::Glow), 3.4f, kPathOrder).color = WithAlpha(kGold, 0.55f);
  AddSprite(marker, "Pin", "lattice/map/marker.svg", 0.8f, kMarkerOrder)
      .Owner()
      .Add<Animation>(kit::Bob(kUp * 1.08f, kUp * 0.08f, 1.1f));
  return marker;
}

// The bank reaches well back from its place, to hide the end of the shortest map.
Object& AddCloudMask(Object& scene) {
  // kCloudOrder is the last layer, so the bank also covers islands, numbers and the marker.
  Object& mask = AddUpright(scene, "CloudMask");
  AddSprite(mask, "Bank", "lattice/map/cloud_bank.svg", 7.4f, kCloudOrder, {0, -1.5f});
  return mask;
}

Camera& AddMapCamera(Object& scene) {
  Camera& camera = kit::AddFlatCamera(scene, kSky);
  // From a height of 15 at this tilt, the middle of the view meets the ground about 2.6 units
  // further along z than the camera stands.
  camera.Owner().At(0, 15, 0).Turned(kPitch, 0, 0).Add<CameraInputMove>();
  Object& scenery = kit::AddSceneryCanvas(scene, camera);
  AddDriftingCloud(scenery, {230, 330}, 320, 0.1f);
  AddDriftingCloud(scenery, {-240, -20}, 380, 0.12f);
  AddDriftingCloud(scenery, {220, -400}, 420, 0.18f);
  kit::AddMotes(scenery, WithAlpha(kWhite, 0.22f));
  return camera;
}

void AddHeader(Object& canvas) {
  AddBox(canvas, "Bar", {0, 592}, {724, 100}, kSky.top);
  // The edge reaches up to 543 and the bar down to 542, so they overlap by one and leave no seam.
  // The tint fades the edge out downwards, so islands disappear softly under the header.
  AddBox(canvas, "BarEdge", {0, 492}, {724, 102}, kSky.top).bottomTint = WithAlpha(kWhite, 0);
  kit::AddTitle(canvas, "Title", "Threnda", 568).size = 84;
  kit::AddHint(canvas, "Pick a level, then drag to join pairs", -500).Get<Image>().color =
      WithAlpha(kSky.top, 0.94f);
}

void AddSettings(Object& scene, Object& canvas) {
  // The component sits on the main canvas and not on the panel, so it does not depend on the panel
  // being switched on.
  auto& settings = canvas.Add<LevelUI_SettingGUI>();
  settings.settingButton =
      AsGameButton(kit::AddRoundButton(canvas, "Settings", kit::icon::kSettings, kit::kTopRight));
  kit::Panel panel = kit::AddPanel(AddCanvas(scene, "Panels", kit::kPanelOrder), "SettingUI", "Settings", 544);
  settings.settingUI = panel.root;
  AddAudioSwitches(panel.card, settings, 68);
  settings.GoHomeButton =
      AsGameButton(AddButton(panel.card, "AllGames", kit::WithIcon(kit::icon::kApps, "All games"),
                             {0, panel.leftButton.y}, {504, 96}, kMist));
  settings.closeButton =
      AsGameButton(AddButton(panel.card, "SettingsClose", "Close", panel.mainButton, kit::kWideButton));
}

}  // namespace

// Builds the parts that LevelUI_Main works on and hands them over by reference. The icon alone
// goes through Template, as one prototype for the levels' icons.
void BuildMap(Object& scene) {
  auto& map = scene.AddChild("LevelMap").Add<LevelUI_Main>();
  map.mainCamera = AddMapCamera(scene);
  map.levelManger = GameLevelManger::Shipped();
  map.levelIconAsset = Template(MakeIcon(scene));
  map.lineRender = AddPath(scene);
  map.playerIcon = AddMarker(scene);
  map.cloudMask = AddCloudMask(scene);
  Object& canvas = AddCanvas(scene, "Canvas");
  AddHeader(canvas);
  AddSettings(scene, canvas);
  AddCommonParts(scene);
}

}  // namespace tapyard::lattice
