#pragma once

#include "platform/input/touches.h"
#include "platform/platform.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

enum class DragAxes { XY, X, y };
enum class MouseAxis { x, y };

// A camera that the finger drags, and whose view stays within a map.
class Qal_CameraControls : public Component {
 public:
  float dragSpeed = 10;
  // The map's lower left and upper right corners.
  Vec2 sizeX{-15, -10}, sizeY{15, 10};
  DragAxes dragAxes = DragAxes::XY;
  // Where it starts, unless this is zero.
  Vec3 defaultPosition{};

 private:
  void OnCreate() override { Owner().Tagged("MainCamera"); }
  void OnStart() override;
  void OnFrame() override;

  Area range_;
};

// A tap pushes the object's body away.
class Qal_Explosion : public Component {
 public:
  float Power = 0, Radius = 0;

  static void AddExplosionForce(Body2D& body, float force, Vec3 position, float radius);

 private:
  void OnFixedStep() override;
};

struct Qal_Helper {
  static float GetMouseAxis(MouseAxis axis) {
    return axis == MouseAxis::x ? Axis("Mouse X") : axis == MouseAxis::y ? Axis("Mouse Y") : 0;
  }
};

struct Qal_InputHelper {
  static std::vector<Touch> GetTouches() { return Touches(); }
};

// Builds a touch for simulated input: set its members, then create it.
struct Qal_TouchCreator : Touch {
  Touch Create() const { return *this; }
};

struct Qal_Util {
  // Where the lines a-b and c-d cross, seen from above. Answers 1 within both segments, -1 outside them, and 0
  // if they are parallel or one has no length.
  static int GetIntersection(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3& point);
};

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
