/*
 * Turns a table of theme designs into the ThemeData that menus and runs use. Meshes travel as
 * recipes, a name with a builder, so PrepareTheme can announce the whole list and then make a few
 * at a time before MakeTheme asks for meshes of the same names. Three lists run in step by index:
 * kSegments, the rows of SegmentObstacles and the meshes of each zone, so a change to one needs
 * the same change in the others. The builders keep references into kThemes, which lasts as long as
 * the program.
 */
#include "games/runner/scenes/models.h"
#include "games/runner/track/segment.h"

namespace tapyard::runner {
namespace {

// The rows of kThemes fill these members by position, so their order matters. The name is both the
// key for DesignOf and a part of the mesh names, so no two designs may share one.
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

// The name must be one from kThemes, since the result of the search is dereferenced as it is. The
// reference points into the constant table, so recipes may keep it.
const ThemeDesign& DesignOf(const std::string& name) { return *FindBy(kThemes, &ThemeDesign::name, name); }

// A jump at top speed is 14 long, so obstacles stand at least 18 apart: 9 from each end of their segment.
// The goose runs back up the track; it starts late in a long segment, so that it meets the runner well clear
// of the obstacle before it.
struct SegmentShape {
  // Both are distances from the start of the segment; MakeSegment turns the second into a
  // fraction.
  float length, obstacleAt;
};
// From a short segment into a long one the gap between obstacles is 9 + 15 = 24, and out of it
// again 9 + 9 = 18.
constexpr SegmentShape kSegments[] = {{18, 9}, {18, 9}, {24, 15}, {18, 9}, {24, 15}};

// What may stand in each of kSegments.
std::vector<std::vector<Template>> SegmentObstacles() {
  // The names bind by position, so they must follow the order in which MakeObstacles returns its
  // templates. The goose belongs only in the rows of the segments that are 24 long.
  auto [hurdle, gate, crates, crab, goose] = MakeObstacles();
  return {{crates, hurdle}, {gate, crates}, {goose, crab, crates}, {hurdle, gate, crab}, {goose, hurdle, crates}};
}

// A mesh by its name and how it is built, so that it can be foreseen before it is used.
struct MeshRecipe {
  std::string name;
  std::function<Mesh()> build;

  SharedMesh Made() const { return {name, build}; }
};

// The scenery of each zone, a mesh for each of kSegments.
std::vector<std::vector<MeshRecipe>> ZoneScenery(const ThemeDesign& design) {
  std::vector<std::vector<MeshRecipe>> zones;
  for (Scenery scenery : design.zones) {
    std::vector<MeshRecipe>& zone = zones.emplace_back();
    // The mesh name holds the design, the scenery and the seed. The length needs no place in it,
    // because it follows from the seed.
    for (int seed = 0; seed < int(std::size(kSegments)); ++seed)
      zone.push_back({fmt::format("runner/{}/{}/{}", design.name, int(scenery), seed),
                      [&design, scenery, length = kSegments[seed].length, seed] {
                        return SceneryMesh(scenery, design.palette, length, seed);
                      }});
  }
  return zones;
}

Template MakeSegment(SharedMesh scenery, SegmentShape shape, std::vector<Template> obstacles) {
  Template object("Segment");
  object->Add<MeshRenderer>(std::move(scenery), MatteMaterial());
  auto& segment = object->Add<TrackSegment>();
  segment.pathParent = object->AddChild("Path");
  // The path is a straight line of two points, from the segment's start to its end.
  for (float z : {0.f, shape.length}) segment.pathParent->AddChild("Point").At(0, 0, z);
  segment.possibleObstacles = std::move(obstacles);
  // The position is a share of the length: 9 / 18 = 0.5 in a short segment, 15 / 24 = 0.625 in a
  // long one.
  segment.obstaclePositions = {shape.obstacleAt / shape.length};
  return object;
}

std::vector<ThemeZone> MakeZones(const ThemeDesign& design) {
  constexpr int kZoneLength = 130;
  // Made once for all zones; MakeSegment takes its row by value, so each zone starts from the full
  // table.
  std::vector<std::vector<Template>> obstacles = SegmentObstacles();
  std::vector<ThemeZone> zones;
  for (const std::vector<MeshRecipe>& scenery : ZoneScenery(design)) {
    ThemeZone& zone = zones.emplace_back(ThemeZone{kZoneLength});
    for (size_t segment = 0; segment < scenery.size(); ++segment)
      zone.segmentTemplates.push_back(MakeSegment(scenery[segment].Made(), kSegments[segment], obstacles[segment]));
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
  // The pieces are 24 long and start from -4, 20 and 44, so they join without a gap. Their seeds
  // are 1, 3 and 5.
  for (int piece = 0; piece < 3; ++piece)
    ground.Add(SceneryMesh(Scenery::Town, palette, 24, 2 * piece + 1).Moved(kForward * (24.f * float(piece) - 4)));
  return ground;
}

std::array<MeshRecipe, 2> BackdropMeshes(const ThemeDesign& design) {
  const Palette& palette = design.palette;
  // The captures bind to the palette inside the design, not to the local reference, so they hold
  // after this function returns.
  return {{{fmt::format("runner/sky/{}", design.name), [&palette] { return SkyMesh(palette); }},
           {fmt::format("runner/ground/{}", design.name), [&palette] { return MenuGround(palette); }}}};
}

std::vector<MeshRecipe> MeshesOf(const ThemeDesign& design) {
  std::array<MeshRecipe, 2> backdrop = BackdropMeshes(design);
  std::vector<MeshRecipe> meshes(backdrop.begin(), backdrop.end());
  for (std::vector<MeshRecipe>& zone : ZoneScenery(design)) meshes.insert(meshes.end(), zone.begin(), zone.end());
  return meshes;
}

}  // namespace

std::vector<std::string> ThemeNames() {
  std::vector<std::string> names;
  for (const ThemeDesign& design : kThemes) names.push_back(design.name);
  return names;
}

// Fills in only what the menu backdrop needs; MakeTheme starts from this and adds the rest.
ThemeData MakeBackdrop(const std::string& name) {
  auto [sky, ground] = BackdropMeshes(DesignOf(name));
  return {.skyMesh = sky.Made(), .UIGroundMesh = ground.Made(), .fogColor = DesignOf(name).palette.fog};
}

std::function<bool()> PrepareTheme(const std::string& name) {
  // A few a frame: the page builds most of them between frames, and one built here takes about a millisecond there.
  constexpr size_t kAFrame = 3;
  // Each call does one step and returns true while meshes are left. A design has 2 + 3 * 5 = 17
  // meshes, so the sixth call makes the last two and returns false. The progress lives in the
  // closure, so a copy of the function counts on its own.
  return [meshes = std::vector<MeshRecipe>(), next = size_t(0), name]() mutable {
    if (meshes.empty()) {
      meshes = MeshesOf(DesignOf(name));
      // All recipes are announced before the first is made, so that the later ones can be built
      // ahead of their turn.
      for (const MeshRecipe& recipe : meshes) ForeseeMesh(recipe.name, recipe.build);
    }
    for (size_t end = std::min(next + kAFrame, meshes.size()); next < end; ++next) meshes[next].Made();
    return next < meshes.size();
  };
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
