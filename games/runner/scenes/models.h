#pragma once

#include "games/runner/track/theme_data.h"

namespace tapyard::runner {

inline constexpr float kLaneOffset = 1.4f;

// Painted and placed shapes, from which the models are put together.
inline Mesh Block(Vec3 size, Vec3 at, Color color) { return Box(size).Painted(color).Moved(at); }
inline Mesh Blob(Vec3 radii, Vec3 at, Color color, int sides = 12) {
  return Sphere(1, sides).Scaled(radii).Painted(color).Moved(at);
}
inline Mesh Ball(float radius, Vec3 at, Color color, int sides = 8) { return Blob(Vec3(radius), at, color, sides); }
// It stands on `foot`.
inline Mesh Post(float radius, float height, Vec3 foot, Color color, int sides = 6) {
  return Cylinder(radius, height, sides).Painted(color).Moved(foot + kUp * height / 2.f);
}
inline Mesh Mirrored(Mesh mesh) { return mesh.Scaled({-1, 1, 1}); }
// The mesh with its mirror image on the other side.
inline Mesh Pair(Mesh mesh) { return mesh.Add(Mirrored(mesh)); }

// The colours of one time of day.
struct Palette {
  Color skyTop, skyMiddle, fog, sun, cloud;
  Color road, planks, kerb, grass, leaves, sea, window, roof;
  std::array<Color, 5> walls;
  bool hasStars = false;
};

enum class Scenery { Town, Pier, Woods };

// The road from z = 0 to `length`, with what stands beside it. Each seed gives another.
Mesh SceneryMesh(Scenery scenery, const Palette& palette, float length, int seed);
// It hangs before a camera at the origin.
Mesh SkyMesh(const Palette& palette);
Mesh CloudMesh(const Palette& palette, int seed);
SharedMaterial SkyMaterial();
SharedMaterial MatteMaterial();

struct ObstacleSet {
  Template hurdle, gate, crates, crab, goose;
};
ObstacleSet MakeObstacles();

Template MakeFishbone();
Template MakePremiumCoin();
std::vector<Template> MakePowerups();

std::vector<std::string> CharacterNames();
Template MakeCharacter(const std::string& name);
Animator& AddCharacterAnimator(Object& character);

std::vector<std::string> ThemeNames();
// Only the sky, the ground of the menus and the fog, which are quick to build.
ThemeData MakeBackdrop(const std::string& name);
SharedTheme MakeTheme(const std::string& name);
// Prepares a theme's meshes, so that making the theme is quick. The first call of what it gives begins building
// them aside; each call takes a few of them, from their building aside or, where that has not begun, by building
// them there, and answers whether some are left.
std::function<bool()> PrepareTheme(const std::string& name);

}  // namespace tapyard::runner
