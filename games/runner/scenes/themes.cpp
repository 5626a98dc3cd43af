#include "games/runner/scenes/models.h"
#include "games/runner/track/segment.h"

namespace tapyard::runner {
namespace {

struct ThemeDesign {
  const char *name, *icon;
  int cost, premiumCost;
  std::array<Scenery, 3> zones;
  Palette palette;
};

constexpr ThemeDesign kThemes[] = {
    {"Day",
     "runner/day.svg",
     0,
     0,
     {Scenery::Town, Scenery::Pier, Scenery::Woods},
     {.skyTop = Hex(0x2f86e0),
      .skyMiddle = Hex(0x86cff7),
      .fog = Hex(0xd5f1f7),
      .sun = Hex(0xfff6c4),
      .cloud = kWhite,
      .road = Hex(0x8f93c4),
      .planks = Hex(0xb9835a),
      .kerb = Hex(0xf6e9d6),
      .grass = Hex(0x7fd070),
      .leaves = Hex(0x3fbd6c),
      .sea = Hex(0x2bb6d9),
      .window = Hex(0x4a74c0),
      .roof = Hex(0xe2604f),
      .walls = {Hex(0xff9fb0), Hex(0xffd873), Hex(0x7fdcc6), Hex(0x9db4ff), Hex(0xffb27a)}}},
    {"Night",
     "runner/night.svg",
     1500,
     2,
     {Scenery::Town, Scenery::Woods, Scenery::Pier},
     {.skyTop = Hex(0x15143a),
      .skyMiddle = Hex(0x3d3488),
      .fog = Hex(0x8a56a6),
      .sun = Hex(0xfdf3d8),
      .cloud = Hex(0x7a6fc0),
      .road = Hex(0x434380),
      .planks = Hex(0x66496e),
      .kerb = Hex(0x7a76b4),
      .grass = Hex(0x285a6e),
      .leaves = Hex(0x2a8a86),
      .sea = Hex(0x27388c),
      .window = Color(1.4f, 1.15f, 0.5f, 1),
      .roof = Hex(0x35295e),
      .walls = {Hex(0xa8549a), Hex(0x7a5cb0), Hex(0x3d7f9c), Hex(0x5560b8), Hex(0x96587c)},
      .hasStars = true}}};

const ThemeDesign& DesignOf(const std::string& name) { return *FindBy(kThemes, &ThemeDesign::name, name); }

// A jump at top speed is 14 long, so obstacles stand at least 18 apart: 9 from each end of their segment.
// The goose runs back up the track; it starts late in a long segment, so that it meets the runner well clear
// of the obstacle before it.
struct SegmentLayout {
  float length, obstacleAt;
  std::vector<Template> obstacles;
};

std::vector<SegmentLayout> Layouts() {
  auto [hurdle, gate, crates, crab, goose] = MakeObstacles();
  return {{18, 9, {crates, hurdle}},
          {18, 9, {gate, crates}},
          {24, 15, {goose, crab, crates}},
          {18, 9, {hurdle, gate, crab}},
          {24, 15, {goose, hurdle, crates}}};
}

SharedMesh SceneryOf(const ThemeDesign& design, Scenery scenery, float length, int seed) {
  return {fmt::format("runner/{}/{}/{}", design.name, int(scenery), seed),
          [&] { return SceneryMesh(scenery, design.palette, length, seed); }};
}

Template MakeSegment(SharedMesh scenery, const SegmentLayout& layout) {
  Template object("Segment");
  object->Add<MeshRenderer>(std::move(scenery), MatteMaterial());
  auto& segment = object->Add<TrackSegment>();
  segment.pathParent = object->AddChild("Path");
  for (float z : {0.f, layout.length}) segment.pathParent->AddChild("Point").At(0, 0, z);
  segment.possibleObstacles = layout.obstacles;
  segment.obstaclePositions = {layout.obstacleAt / layout.length};
  return object;
}

std::vector<ThemeZone> MakeZones(const ThemeDesign& design) {
  constexpr int kZoneLength = 130;
  std::vector<SegmentLayout> layouts = Layouts();
  std::vector<ThemeZone> zones;
  for (Scenery scenery : design.zones) {
    ThemeZone& zone = zones.emplace_back(ThemeZone{kZoneLength});
    for (int seed = 0; const SegmentLayout& layout : layouts)
      zone.segmentTemplates.push_back(MakeSegment(SceneryOf(design, scenery, layout.length, seed++), layout));
  }
  return zones;
}

Template MakeCloud(const Palette& palette, int seed) {
  Template cloud("Cloud");
  cloud->Add<MeshRenderer>(CloudMesh(palette, seed), NewMaterial({.lit = false}));
  return cloud;
}

Mesh MenuGround(const Palette& palette) {
  Mesh ground = Cylinder(0.95f, 0.16f, 32, 0.05f).Painted(kGold).Moved(kUp * 0.06f);
  ground.Add(Cylinder(0.8f, 0.2f, 32, 0.03f).Painted(kPaper).Moved(kUp * 0.08f));
  for (int piece = 0; piece < 3; ++piece)
    ground.Add(SceneryMesh(Scenery::Town, palette, 24, 2 * piece + 1).Moved(kForward * (24.f * float(piece) - 4)));
  return ground;
}

}  // namespace

std::vector<std::string> ThemeNames() {
  std::vector<std::string> names;
  for (const ThemeDesign& design : kThemes) names.push_back(design.name);
  return names;
}

ThemeData MakeBackdrop(const std::string& name) {
  const Palette& palette = DesignOf(name).palette;
  return {.skyMesh = {"runner/sky/" + name, [&] { return SkyMesh(palette); }},
          .UIGroundMesh = {"runner/ground/" + name, [&] { return MenuGround(palette); }},
          .fogColor = palette.fog};
}

SharedTheme MakeTheme(const std::string& name) {
  const ThemeDesign& design = DesignOf(name);
  auto theme = std::make_shared<ThemeData>(MakeBackdrop(name));
  theme->themeName = name;
  theme->cost = design.cost;
  theme->premiumCost = design.premiumCost;
  theme->themeIcon = design.icon;
  theme->zones = MakeZones(design);
  theme->collectibleTemplate = MakeFishbone();
  theme->premiumCollectible = MakePremiumCoin();
  theme->cloudTemplates = {MakeCloud(design.palette, 1), MakeCloud(design.palette, 2)};
  theme->cloudMinimumDistance = {0, 13, 14};
  theme->cloudSpread = {30, 5, 4};
  return theme;
}

}  // namespace tapyard::runner
