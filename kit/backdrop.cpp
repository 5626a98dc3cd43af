/*
 * Builds cameras and quiet scenery for a scene. Both public camera makers start from
 * AddMainCamera, which sets name, tag, place and sky, and then add their own projection. A scenery
 * canvas is made from a finished camera, and motes and hills are drawn on a canvas.
 */
#include "kit/backdrop.h"

namespace tapyard::kit {
namespace {

Camera& AddMainCamera(Object& parent, Sky sky, Vec3 position) {
  Camera& camera = parent.AddChild("Main Camera").Tagged("MainCamera").At(position).Add<Camera>();
  camera.skyTop = sky.top;
  camera.skyBottom = sky.bottom;
  return camera;
}

}  // namespace

Camera& AddFlatCamera(Object& parent, Sky sky, float halfHeight) {
  Camera& camera = AddMainCamera(parent, sky, {0, 0, -10});
  camera.orthographic = true;
  camera.orthographicSize = halfHeight;
  return camera;
}

Camera& AddDeepCamera(Object& parent, Sky sky, Vec3 position, Vec3 lookAt, float fieldOfView) {
  Camera& camera = AddMainCamera(parent, sky, position);
  camera.fieldOfView = fieldOfView;
  camera.Owner().LookAt(lookAt);
  return camera;
}

Object& AddSceneryCanvas(Object& parent, const Camera& camera) {
  Object& scenery = AddCanvas(parent, "Scenery", -100, Canvas::Mode::BeforeCamera);
  // At nine tenths of the far clip it lies behind nearer things but is not cut off. `farClip` is
  // read once, so it must be set before this call.
  scenery.Get<Canvas>().distance = camera.farClip * 0.9f;
  return scenery;
}

Particles& AddMotes(Object& canvas, Color color) {
  Particles& motes = canvas.AddChild("Motes").Add<Particles>(Emission{.rate = 4,
                                                                      .loops = true,
                                                                      .lifetime = {6, 9},
                                                                      .speed = {8, 26},
                                                                      .size = {5, 19},
                                                                      .spread = 25,
                                                                      .area = {kScreenSize, 0},
                                                                      .flat = true,
                                                                      .endSize = 1,
                                                                      .fadeIn = 0.2f,
                                                                      .fadeOut = 0.3f,
                                                                      .colors = {color},
                                                                      .space = Space::Own});
  // Starts as if already running for a while. At 4 a second, living 6 to 9 seconds each, about 30
  // specks are in the air.
  motes.prewarm = true;
  return motes;
}

void AddHills(Object& canvas, float top, Color color, int seed) {
  constexpr float kEdge = 364, kSteps = 40;
  float phase = float(seed) * 2.4f;
  // The outline runs from far below to the right edge, over the ridge from right to left, and down
  // the left edge.
  std::vector<Vec2> outline{{0, -3000}, {kEdge, -644}};
  for (float step = 0; step <= kSteps; ++step) {
    float x = Lerp(kEdge, -kEdge, step / kSteps);
    // The waves add up to at most 28 + 12 = 40 either way, so the ridge stays between top - 80 and
    // top; for a top of -290, between -370 and -290.
    outline.push_back({x, top - 40 + 28 * std::sin(x / 130 + phase) + 12 * std::sin(x / 57 + 2 * phase)});
  }
  outline.push_back({-kEdge, -644});
  canvas.AddChild("Hills").Add<Shape>(std::move(outline), color);
}

}  // namespace tapyard::kit
