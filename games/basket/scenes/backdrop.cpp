/*
 * Builds the sky, scenery and striped wall pads behind the court. The scenery canvas holds
 * pictures that Parallax moves down as the main camera climbs, by more pixels for those meant to
 * seem nearer. Positions are worked out afresh from the resting place and the camera's height, so
 * no error builds up.
 */
#include "kit/backdrop.h"

#include "games/basket/scenes/scenes.h"

namespace tapyard::basket {
namespace {

constexpr kit::Sky kSky{Hex(0x12558f), Hex(0x48cdb8)};

// Scenery that sinks as the camera climbs, by `rate` pixels to the unit. With a `period` it comes round again.
class Parallax : public Component {
 public:
  explicit Parallax(float rate, float period = 0) : rate_(rate), period_(period) {}

 private:
  void OnCreate() override { rest_ = Owner().LocalPosition(); }
  // Runs late in the frame, once the camera has made its move in OnFrame.
  void OnLateFrame() override {
    float y = rest_.y - Camera::Main()->Owner().Position().y * rate_;
    // The height wraps within half a period of the middle. A cloud resting at 330 with rate 12 and
    // period 1500 would be at -870 after a climb of 100 units, and comes round to 630.
    Owner().At(rest_.x, period_ > 0 ? Repeat(y + period_ / 2, period_) - period_ / 2 : y);
  }

  float rate_, period_;
  Vec3 rest_{};
};

// A period of 0 lets a picture sink for good, as both cities do.
struct Floater {
  const char* picture;
  Vec2 at, size;
  float rate, period;
};

// The balloon keeps to the middle: behind a basket it would pass for a ball in the net.
constexpr Floater kFloaters[] = {{"basket/cloud.svg", {220, 330}, {220, 88}, 12, 1500},
                                 {"basket/cloud.svg", {-230, 90}, {180, 72}, 10, 1500},
                                 {"basket/balloon.svg", {-30, 900}, {96, 132}, 16, 2300},
                                 {"basket/cloud.svg", {-170, 720}, {300, 120}, 22, 1600},
                                 {"basket/cloud.svg", {190, -130}, {280, 112}, 20, 1600},
                                 {"basket/far_city.svg", {0, -430}, {724, 422}, 4, 0},
                                 {"basket/city.svg", {0, -500}, {724, 282}, 9, 0}};

void AddWallPad(Object& scenery, float x) {
  constexpr float kPitch = 160;
  Object& pad = AddBox(scenery, "WallPad", {x, 0}, {24, kScreenSize.y + 4}, Hex(0x0b4a63, 0.75f)).Owner();
  Object& marks = pad.AddChild("Marks");
  // The period equals the spacing of the marks, so each wrap puts one mark where another was and
  // the jump cannot be seen. The shift is at most 80, which the marks beyond both ends cover.
  marks.Add<Parallax>(80, kPitch);
  for (float y = -4 * kPitch; y <= 4 * kPitch; y += kPitch)
    AddBox(marks, "Mark", {0, y}, {24, kPitch / 2}, WithAlpha(kPaper, 0.55f));
}

}  // namespace

Camera& AddBackdrop(Object& scene) {
  Camera& camera = kit::AddFlatCamera(scene, kSky, 8);
  Object& scenery = kit::AddSceneryCanvas(scene, camera);
  for (const Floater& floater : kFloaters)
    AddPicture(scenery, "Floater", floater.picture, floater.at, floater.size)
        .Owner()
        .Add<Parallax>(floater.rate, floater.period);
  for (float x : {-362.f, 362.f}) AddWallPad(scenery, x);
  kit::AddMotes(scenery);
  return camera;
}

}  // namespace tapyard::basket
