/*
 * Builds the camera and everything drawn behind the tower. AddView aims the camera, sets the haze
 * and hangs four moods, clouds and motes on one canvas, which it answers so that AddHorizon can
 * draw on it too. The moods are siblings that start switched off, and Day alone is then switched
 * on. Their lights and fog colours go to PlbTimesOfDay in the order of the table.
 */
#include "games/stacking/looks.h"
#include "games/stacking/scenes/scenes.h"
#include "kit/backdrop.h"
#include "kit/motion.h"

namespace tapyard::stacking {
namespace {

// The view is orthographic, so this distance changes no sizes; the fog and the far plane are
// measured from it.
constexpr float kCameraDistance = 20;

struct Mood {
  const char *name, *picture;
  Vec2 pictureAt;
  Color zenith, fog, key, ambient;
};

// A run of the program begins with the second.
constexpr Mood kMoods[] = {
    {"Dawn", "stacking/sun.svg", {-230, 60}, Hex(0x6468d8), Hex(0xffd0c0), Hex(0x6c5c54), Hex(0xb4aec4)},
    {"Day", "stacking/sun.svg", {262, 270}, Hex(0x2a80cc), Hex(0xaeeee0), Hex(0x66625a), Hex(0xb6bac4)},
    {"Sunset", "stacking/sun.svg", {240, -20}, Hex(0x5c3c9e), Hex(0xffa678), Hex(0x785c48), Hex(0xb4a6bc)},
    {"Night", "stacking/moon.svg", {-220, 290}, Hex(0x15173f), Hex(0x4b4fa8), Hex(0x4c5468), Hex(0xa0a4c4)},
};

void AddStars(Object& parent) {
  Dice dice(7);
  for (int star = 0; star < 36; ++star) {
    // The braces fix the order of the draws, x before y, so one seed gives one sky.
    Vec2 at{dice.Real(-350, 350), dice.Real(-200, 630)};
    Image& image = AddPicture(parent, "Star", SpotPicture(Spot::Spark), at, Vec2(dice.Real(10, 24)));
    image.Owner().Add<Animation>(kit::Pulse(0.4f, dice.Real(1.5f, 4)));
  }
}

PlbTimesOfDay::TimeOfDay AddMood(Object& scenery, const Mood& mood) {
  Object& object = scenery.AddChild(mood.name).Off();
  // The std::string makes this a comparison of the text, not of two pointers.
  if (mood.name == std::string("Night")) AddStars(object);
  AddPicture(object, "Light", mood.picture, mood.pictureAt, {260, 260});
  auto& light = object.Add<Daylight>();
  light.key = mood.key;
  light.ambient = mood.ambient;
  light.zenith = mood.zenith;
  return {light, mood.fog};
}

void AddClouds(Object& scenery) {
  // Where each is, and how wide.
  for (Vec3 cloud : {Vec3(-250, 200, 250), Vec3(270, 150, 200), Vec3(-170, 480, 150), Vec3(220, -170, 270)}) {
    // The place is left empty here because the bob below is given it.
    Image& image = AddPicture(scenery, "Cloud", "stacking/cloud.svg", {}, {cloud.z, cloud.z * 0.4f});
    image.color.a = 0.3f;
    image.Owner().Add<Animation>(kit::Bob({cloud.x, cloud.y, 0}, kRight * 50.f, cloud.z / 9));
  }
}

// The tower's foot is farther from the camera than its top, and so lies in the haze.
void SetAir(Color fog) {
  Atmosphere& air = Atmosphere::Get();
  air.toLight = {-0.55f, 0.8f, -0.12f};
  air.fog = true;
  air.fogColor = fog;
  // Seen from 30 degrees above, a point d below the origin is about d / 2 farther off. With the
  // holder at the origin, ground at -1.1 is thus near 20.55, just short of the haze at 20.6.
  air.fogStart = kCameraDistance + 0.6f;
  air.fogEnd = kCameraDistance + 5;
}

}  // namespace

Object& AddView(Object& scene, Object& cameraHolder, float halfHeight, bool changesTimeOfDay) {
  const Mood& day = kMoods[1];
  Vec3 eye = Euler(30, 45, 0) * kForward * -kCameraDistance;
  Camera& camera = kit::AddDeepCamera(cameraHolder, {day.zenith, day.fog}, eye, cameraHolder.Position());
  camera.orthographic = true;
  camera.orthographicSize = halfHeight;
  camera.farClip = 2 * kCameraDistance;
  SetAir(day.fog);

  Object& scenery = kit::AddSceneryCanvas(scene, camera);
  auto& times = scene.AddChild("TimesOfDay").Add<PlbTimesOfDay>();
  times.changeOnStart = changesTimeOfDay;
  for (const Mood& mood : kMoods) times.timesOfDay.push_back(AddMood(scenery, mood));
  // Must follow the loop, which makes the child that is looked up by name here.
  scenery.Child(day.name).SetActive(true);
  AddClouds(scenery);
  kit::AddMotes(scenery, WithAlpha(kWhite, 0.25f));
  return scenery;
}

void AddHorizon(Object& scenery, const StageDesign& design) {
  AddPicture(scenery, "Horizon", design.horizon, {0, -402}, {724, 480});
}

}  // namespace tapyard::stacking
