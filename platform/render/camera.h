#pragma once

#include "platform/scene/object.h"

namespace tapyard {

// Looks along its object's forward direction. Cameras draw in the order of their `depth`.
class Camera : public Component {
 public:
  // The first live camera tagged "MainCamera", or else the lowest one; empty if there is none.
  static Ref<Camera> Main();
  static std::vector<Camera*> All();

  bool orthographic = false;
  // Half the height of an orthographic view, in units; the full height of a perspective one, in degrees.
  float orthographicSize = 5, fieldOfView = 60;
  float nearClip = 0.3f, farClip = 500;
  // The gradient behind everything. A camera without a sky draws over what earlier cameras drew.
  bool hasSky = true;
  Color skyTop = Hex(0x2b2a63), skyBottom = Hex(0x1b1a3a);
  LayerMask layers = kAllLayers;
  // The part of the screen that it fills, in fractions.
  Area viewport{{0, 0}, {1, 1}};
  int depth = 0;
  // The image effect: red is shifted by this fraction of the view, and blue the other way.
  Vec2 colorSplit{};

  float Aspect() const;
  Mat4 View() const;
  Mat4 Projection() const;

  // View points run from 0 to 1 across and up the view; z is the distance ahead of the camera.
  Vec3 WorldToView(Vec3 point) const;
  Vec3 ViewToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Vec2 ScreenToView(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const;

 private:
  void OnEnable() override;
  Vec2 HalfViewAt(float distance) const;
};

// The light and the air of the active scene. Loading a scene singly puts the defaults back.
struct Atmosphere {
  static Atmosphere& Get();

  // Points from the ground toward the key light.
  Vec3 toLight{-0.45f, 0.8f, -0.4f};
  Color light = Hex(0x73706a), skyLight = Hex(0xa8adb8), groundLight = Hex(0x6e6884);

  bool fog = false;
  Color fogColor = kWhite;
  float fogStart = 20, fogEnd = 80;

  // Bends the world away: a point moves along x and y by this times the square of its distance ahead.
  Vec2 bend{};

  float FogAt(float distance) const { return fog ? InverseLerp(fogStart, fogEnd, distance) : 0; }
};

// Values that any material can name as its `glowValue`.
void SetGlobalValue(const std::string& name, float value);
float GlobalValue(const std::string& name);

}  // namespace tapyard
