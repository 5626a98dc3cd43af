/*
 * Draws small scenes through the driver and checks single pixels of the picture, then tests parts
 * of drawing that need no scene. The scene tests start a run with a builder that adds the fixed
 * camera, take a shot and look points up in scene units, so a probe can be read against the
 * positions given to the objects. A capture, a scene load and the taking of a mesh happen in a
 * frame, which has to run before the check. The later tests call batch merging, outlines, PNG
 * coding and mesh building directly and compare with values worked out by hand.
 */
#include <atomic>

#include "platform/render/capture.h"
#include "platform/render/draw_list.h"
#include "platform/scene/world.h"
#include "tests/platform/platform_test.h"

namespace tapyard {
namespace {

constexpr Color kRed = Hex(0xff0000), kGreen = Hex(0x00ff00), kBlue = Hex(0x0000ff);

class Render : public PlatformTest {
 protected:
  // A unit is 100 pixels of the screen.
  static Camera& AddCamera(Object& scene) {
    Camera& camera = scene.AddChild("Camera").At(0, 0, -10).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 6.4f;
    camera.skyTop = kBlue;
    camera.skyBottom = kBlack;
    return camera;
  }
  // Reads the shot at a scene position, with x and y counted from the middle and y upwards. The
  // shot has 75 pixels a unit, so (0, 0) is pixel (270, 480). A point must lie within 3.6 units
  // sideways and 6.4 up or down.
  static Vec3 At(const Bitmap& picture, float x, float y) {
    return Vec3(picture.At(int((3.6f + x) * 75), int((6.4f - y) * 75)));
  }
};

TEST_F(Render, SkyMeshesSpritesAndWidgetsLieInTheirOrder) {
  StartWith([](Object& scene) {
    AddCamera(scene);
    scene.AddChild("Ball").At(0, 3).Add<MeshRenderer>(Sphere(1, 32), kRed);
    // A negative scale reverses the winding of the triangles, and a zero scale has no inverse to
    // turn normals with. Both boxes must still show a lit front.
    scene.AddChild("Mirrored").At(2.5f, 3).Scaled({-1, 1, 1}).Add<MeshRenderer>(Box(Vec3(1)), kRed);
    scene.AddChild("Flat").At(-2.5f, 3).Scaled({1, 1, 0}).Add<MeshRenderer>(Box(Vec3(1)), kRed);
    // Behind lies past the ball, so its order of 9 must not bring it in front of the mesh. Between
    // sprites the order decides instead: Under is nearer the camera than Over, yet is drawn
    // beneath it, and half red over green gives (0.5, 0.5, 0).
    scene.AddChild("Behind").At(0, 3, 5).Scaled(2.6f).Add<Sprite>(SpotPicture(Spot::Square), 9, kGreen);
    scene.AddChild("Over").At(0, -2).Add<Sprite>(SpotPicture(Spot::Disc), 1, WithAlpha(kRed, 0.5f));
    scene.AddChild("Under").At(0, -2, -1).Add<Sprite>(SpotPicture(Spot::Disc), 0, kGreen);
    // The bar spans -200 to 200, its half fill ends at 0 and the window cuts it to -50 to 50.
    // White is left from -50 to 0, so -0.3 is white, -0.7 is masked and 0.3 is unfilled.
    Object& window = AddWidget(AddCanvas(scene, "Canvas"), "Window", {0, -400}, {100, 100});
    window.Add<Mask>();
    AddBox(window, "Bar", {}, {400, 100}, kWhite).fillAmount = 0.5f;
  });
  Bitmap picture = driver->Shot();
  EXPECT_TRUE(Near(At(picture, -3, 0), {0, 0, 0.5f}, 0.02f));
  EXPECT_GT(At(picture, -0.4f, 3.6f).r, At(picture, 0.4f, 2.4f).r + 0.3f) << "the light comes from above";
  EXPECT_LT(At(picture, 0, 3).g, 0.3f);
  EXPECT_TRUE(Near(At(picture, 0.9f, 3.9f), Vec3(kGreen), 0.02f));
  for (float x : {-2.5f, 2.5f}) EXPECT_GT(At(picture, x, 3).r, 0.6f) << x;
  EXPECT_TRUE(Near(At(picture, 0, -2), {0.5f, 0.5f, 0}, 0.02f));
  EXPECT_EQ(At(picture, -0.3f, -4), Vec3(1));
  for (float x : {-0.7f, 0.3f}) EXPECT_EQ(At(picture, x, -4).r, 0) << x;
}

// The driver takes a mesh in the frame after it is made, and keeps what it needs to draw it later, also one too
// large for short indices.
TEST_F(Render, MeshesFirstShownLaterOrTooLargeForShortIndicesDrawWhole) {
  StartWith(AddCamera);
  Object& scene = World::Get().ActiveRoot();
  Mesh row;
  // The centres run from -3 to 2.998. The probe at 2.9 is covered only by boxes from number 2900
  // on, late in the row, where indices cut to 16 bits would point back to its start.
  for (int box = 0; box < 3000; ++box) row.Add(Box(Vec3(0.2f)).Moved({-3 + float(box) * 0.002f, 0, 0}));
  ASSERT_GT(row.vertices.size(), 65536u);
  Object& large = scene.AddChild("Large");
  large.Add<MeshRenderer>(std::move(row), kRed);
  large.SetActive(false);
  scene.AddChild("Small").At(0, 2).Add<MeshRenderer>(Box(Vec3(1)), kRed);
  driver->Frame();
  large.SetActive(true);
  Bitmap picture = driver->Shot();
  for (float x : {-3.f, 2.9f}) EXPECT_GT(At(picture, x, 0).r, 0.6f) << x;
  EXPECT_GT(At(picture, 0, 2).r, 0.6f);
}

// A picture drawn far smaller than its pixels shows their average, not one of them.
TEST_F(Render, APictureDrawnSmallShowsTheAverageOfItsPixels) {
  StartWith([](Object& scene) {
    AddCamera(scene).skyTop = kBlack;
    Bitmap stripes(256, 256);
    // Columns alternate between green and red. All 256 shrink to about 19 pixels of the shot, so
    // some 13 columns share a pixel, and picking one of them would give pure red or green.
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) stripes.Set(x, y, x % 2 ? kRed : kGreen);
    scene.AddChild("Small").Add<Sprite>(Picture(std::move(stripes))).size = Vec2(0.25f);
  });
  EXPECT_TRUE(Near(At(driver->Shot(), 0, 0), {0.5f, 0.5f, 0}, 0.08f));
}

TEST_F(Render, EdgesAreSmoothFogThickensAndTheEffectSplitsColours) {
  StartWith([](Object& scene) {
    AddCamera(scene).skyTop = kBlack;
    // Far's front face is at z 20, 30 from the camera and so halfway between fogStart and fogEnd,
    // which turns white into (0.5, 1, 0.5). Near is closer than 20 and stays clear.
    Atmosphere::Get() = {.fog = true, .fogColor = kGreen, .fogStart = 20, .fogEnd = 40};
    SharedMaterial unlit = NewMaterial({.lit = false});
    // The turn lets the top edge cross the pixel rows at a slant, so the samples along y = 1 meet
    // partly covered pixels. Hard edges would give two shades only.
    scene.AddChild("Near").Turned(0, 0, 10).Add<MeshRenderer>(Box(Vec3(2)), unlit);
    scene.AddChild("Far").At(0, 4, 21).Add<MeshRenderer>(Box(Vec3(2)), unlit);
  });
  Bitmap picture = driver->Shot();
  std::set<float> shades;
  for (float x = -0.8f; x < 0.8f; x += 0.01f) shades.insert(At(picture, x, 1).r);
  EXPECT_GE(shades.size(), 4u);
  EXPECT_TRUE(Near(At(picture, 0, 4), {0.5f, 1, 0.5f}, 0.02f));
  // At y = 0 the box ends at about x = 1.015, so red alone at 1.2 can only come from the split
  // moving the red channel outwards.
  Camera::Main()->colorSplit = {0.05f, 0};
  EXPECT_EQ(At(driver->Shot(), 1.2f, 0), Vec3(kRed));
}

TEST_F(Render, TheSameSeedAndInputGiveTheSamePicture) {
  auto play = [&](uint64_t seed) {
    launch.seed = seed;
    StartWith([](Object& scene) {
      AddCamera(scene);
      scene.AddChild("Spray").Add<Particles>(Emission{.rate = 50, .loops = true});
      scene.AddChild("Word").Add<Text>("Tapyard", 1);
    });
    driver->Drag({100, 100}, {300, 300});
    // The tick count has to repeat as well, for it seeds the number that places the word. The end
    // of the drag sets the height, so a change in either shows in the bytes.
    ReseedRandom(TickCount());
    FindObject("Word")->At(RandomReal(-1, 1), Finger().position.y / 100);
    driver->Wait(0.5f);
    return driver->Shot().bytes;
  };
  EXPECT_TRUE(play(5) == play(5));
  EXPECT_FALSE(play(5) == play(6));
}

TEST_F(Render, ACaptureCanBeReadInALaterRunAndADamagedOneGivesNoPicture) {
  StartWith(AddCamera);
  CaptureScreen("shot.png");
  driver->Frame();
  Bitmap seen = driver->Shot();
  StartWith(AddCamera);
  EXPECT_TRUE(LoadPictureFile("shot.png").Data()->bitmap.bytes == seen.bytes);
  // The first 60 bytes hold the whole PNG signature and header, 33 bytes, but not the pixels, so a
  // sound header alone must not pass for a picture.
  ReplaceFile(DataFolder() / "shot.png", ReadFile(DataFolder() / "shot.png")->substr(0, 60));
  EXPECT_FALSE(LoadPictureFile("shot.png"));
  EXPECT_FALSE(LoadPictureFile("none.png"));
}

// A drawing that nothing shows any more is let go at a scene load, and drawn the same when it is shown again.
TEST_F(Render, ASceneLoadLetsGoOfTheDrawingsThatNothingShows) {
  static const std::string kDot =
      "<svg width='300' height='300'><circle cx='150' cy='150' r='120' fill='#f80'/></svg>";
  auto showing = [](const char* name) {
    return [name](Object& scene) {
      AddCamera(scene);
      scene.AddChild(name).Add<Sprite>(Picture::FromSvg(name, kDot));
    };
  };
  launch.scenes = {{"Dot", -1, showing("test/dot")}, {"Other", -1, showing("test/other")}};
  Picture held = Picture::FromSvg("test/held", kDot);
  StartIn("Dot");
  Bitmap first = driver->Shot();
  LoadScene("Other");
  driver->Frame();
  // The changed text tells whether a name is still kept: a kept one gives back the old 300 by 300
  // drawing, a forgotten one is drawn anew at 1 by 1. The variable keeps held, and the scene on
  // show keeps other.
  const std::string changed = "<svg width='1' height='1'/>";
  EXPECT_EQ(Picture::FromSvg("test/held", changed), held);
  EXPECT_EQ(Picture::FromSvg("test/other", changed).Size(), Vec2(300));
  EXPECT_EQ(Picture::FromSvg("test/dot", changed).Size(), Vec2(1)) << "the dot is let go";
  // The check above left a 1 by 1 drawing under test/dot. One more load drops it, so that the Dot
  // scene draws kDot again.
  LoadScene("Other");
  driver->Frame();
  LoadScene("Dot");
  driver->Frame();
  EXPECT_EQ(driver->Shot().bytes, first.bytes);
}

// A PNG file holds colours that are not multiplied by alpha.
// Each batch draws one triangle: [shape or letters, bounds]. Batch 2 may join 0, for it misses the letters of 1
// drawn between; 3 is kept from joining 0 by those letters; 5 lies past a blended mesh.
TEST(DrawList, BatchesDrawnAlikeJoinWhenNothingBetweenTouchesThem) {
  using Fill = FlatList::Fill;
  const std::vector<std::pair<Fill, Area>> painted{
      {Fill::Solid, {{0, 0}, {10, 10}}},  {Fill::Letters, {{20, 0}, {30, 10}}},
      {Fill::Solid, {{0, 20}, {10, 30}}}, {Fill::Solid, {{25, 5}, {40, 10}}},
      {Fill::Letters, {{0, 0}, {5, 5}}},  {Fill::Solid, {{100, 100}, {110, 110}}}};
  Pass pass;
  for (const auto& [fill, bounds] : painted) {
    uint32_t first = uint32_t(pass.flat.indices.size());
    pass.flat.batches.push_back({fill, nullptr, {}, first, bounds});
    pass.flat.indices.insert(pass.flat.indices.end(), {first, first + 1, first + 2});
  }
  // The mesh comes after five batches. Batch 4 also joins 1, as 2 and 3 miss its bounds, so the
  // five become three and afterBatches must follow. Joining 5 to an earlier batch would draw it
  // under the mesh.
  pass.blended.push_back({nullptr, 5});
  MergeBatches(pass);
  std::vector<std::pair<Fill, uint32_t>> batches;
  for (const FlatList::Batch& batch : pass.flat.batches) batches.emplace_back(batch.fill, batch.firstIndex);
  EXPECT_EQ(batches, (std::vector<std::pair<Fill, uint32_t>>{
                         {Fill::Solid, 0}, {Fill::Letters, 6}, {Fill::Solid, 12}, {Fill::Solid, 15}}));
  EXPECT_EQ(pass.flat.indices,
            (std::vector<uint32_t>{0, 1, 2, 6, 7, 8, 3, 4, 5, 12, 13, 14, 9, 10, 11, 15, 16, 17}));
  EXPECT_EQ(pass.blended[0].afterBatches, 3u);
}

// Each corner's chords keep within a quarter of a pixel of its arc, with fewer points where it is drawn smaller,
// and a scale that makes no sense still gives a bounded outline.
TEST(RoundedOutlines, KeepCloseToTheCurveWithTheFewestPoints) {
  const Area area{{0, 0}, {200, 100}};
  constexpr float kRadius = 30;
  size_t before = 0;
  for (float pixelsPerUnit : {0.01f, 0.75f, 1.5f, 4.f}) {
    std::vector<Vec2> outline = RoundedOutline(area, kRadius, pixelsPerUnit);
    EXPECT_GT(outline.size(), before) << pixelsPerUnit;
    before = outline.size();
    // The outline starts on the corner at area.max, whose arc is centred on (170, 70). The walk
    // stops once the next point leaves that corner.
    Vec2 centre = area.max - kRadius;
    auto onCorner = [&](Vec2 point) { return point.x >= centre.x - 1e-3f && point.y >= centre.y - 1e-3f; };
    for (size_t at = 0; onCorner(outline.at(at + 1)); ++at) {
      EXPECT_NEAR(glm::distance(outline[at], centre), kRadius, 1e-3f);
      // A chord strays furthest from its arc at its middle. At 4 pixels a unit the limit is 0.0625
      // units, which takes at least 13 chords for a quarter turn of radius 30.
      float stray = kRadius - glm::distance((outline[at] + outline[at + 1]) / 2.f, centre);
      EXPECT_LE(stray * pixelsPerUnit, 0.25f + 1e-3f) << pixelsPerUnit;
    }
  }
  for (float nonsense : {0.f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
    EXPECT_LE(RoundedOutline(area, kRadius, nonsense).size(), 4u * 25) << nonsense;
}

TEST(Pictures, KeepTheirTranslucentColoursThroughAPngFile) {
  Bitmap drawn =
      Rasterise("<svg width='4' height='4'><rect width='4' height='4' fill='#ff8040' opacity='.5'/></svg>", 4, 4);
  // An opaque picture would come through even if alpha were left out of the conversion, so the
  // test first makes sure that this one is translucent.
  ASSERT_NEAR(drawn.At(1, 1).a, 0.5f, 0.01f);
  Bitmap read = DecodePng(EncodePng(drawn));
  ASSERT_EQ(read.bytes.size(), drawn.bytes.size());
  for (size_t at = 0; at < drawn.bytes.size(); ++at) EXPECT_NEAR(read.bytes[at], drawn.bytes[at], 1) << at;
}

// A closed mesh that faces outward everywhere encloses its true volume.
TEST(Shapes, AreClosedAndFaceOutward) {
  // The mirrored box would give -6 if its winding were not turned back. The torus has ring radius
  // 2 and tube thickness 1, hence 2 * pi^2 * 2 * 0.5^2 = pi^2. The ring sector runs from 30 to 120
  // degrees, a quarter of 3 * pi.
  const std::vector<std::pair<Mesh, float>> shapes{
      {Box({1, 2, 3}).Scaled({-1, 1, 1}), 6},
      {RoundedBox({2, 2, 2}, 0.1f), 7.95f},
      {Sphere(1, 48), 4 * kPi / 3},
      {Capsule(1, 4, 48), 4 * kPi / 3 + 2 * kPi},
      {Cylinder(1, 2, 48, 0.02f), 2 * kPi},
      {Cone(1, 3, 48), kPi},
      {Torus(2, 1, 48, 32), kPi * kPi},
      {RingSector(1, 2, 1, 30, 120), 3 * kPi / 4},
      {Extrusion({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2), 6}};
  for (auto [shape, expected] : shapes) {
    // Each triangle adds the signed volume of the tetrahedron it forms with the origin. The sum is
    // independent of the mesh's place only if the mesh is closed, so moving it away from the
    // origin makes a gap show.
    const Mesh& mesh = shape.Moved({3, 5, 7});
    float volume = 0;
    auto corner = [&](size_t at) { return mesh.vertices[mesh.indices[at]].position; };
    for (size_t at = 0; at < mesh.indices.size(); at += 3)
      volume += glm::dot(corner(at), glm::cross(corner(at + 1), corner(at + 2))) / 6;
    EXPECT_NEAR(volume, expected, expected * 0.02f);
  }
}

// A box standing on the floor loses its bottom, and its corners with it; one sunk under it loses everything.
TEST(Shapes, CutBelowLeavesOutWhatLiesWhollyUnderTheHeight) {
  Mesh box = Box(Vec3(1)).Moved({0, 0.5f, 0});
  size_t corners = box.vertices.size();
  box.CutBelow(0);
  ASSERT_EQ(box.indices.size(), 10u * 3);
  EXPECT_LT(box.vertices.size(), corners);
  for (size_t at = 0; at < box.indices.size(); at += 3) {
    auto corner = [&](size_t index) { return box.vertices.at(box.indices[at + index]).position; };
    EXPECT_GE(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0) << at;
  }
  EXPECT_EQ(box.GetBounds().min.y, 0);
  EXPECT_EQ(box.GetBounds().max.y, 1);
  // The top of this box lies exactly at 0, so triangles level with the height are cut too.
  Mesh sunk = Box(Vec3(1)).Moved({0, -0.5f, 0}).CutBelow(0);
  EXPECT_TRUE(sunk.indices.empty() && sunk.vertices.empty());
}

// The builder a later use passes is never called for a foreseen name, and foreseeing it again builds nothing more.
TEST(Shapes, AForeseenMeshIsBuiltOnceAndTakenByTheFirstUseOfItsName) {
  std::atomic<int> builds = 0;
  auto box = [&] {
    ++builds;
    return Box(Vec3(1));
  };
  ForeseeMesh("test/foreseen", box);
  ForeseeMesh("test/foreseen", box);
  // The sphere builder must stay unused: the name already has its box, which the index count below
  // confirms.
  SharedMesh first("test/foreseen", [] { return Sphere(1, 8); }), again("test/foreseen", box);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(first, again);
  EXPECT_EQ(first->indexCount, Box(Vec3(1)).indices.size());
}

}  // namespace
}  // namespace tapyard
