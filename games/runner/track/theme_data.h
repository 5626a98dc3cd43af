#pragma once

#include "platform/platform.h"

namespace tapyard::runner {

// A stretch of one kind of scenery.
struct ThemeZone {
  // How far the runner runs in it.
  int length = 0;
  std::vector<Template> segmentTemplates;
};

// What the track, its pickups and its sky look like.
struct ThemeData {
  std::string themeName;
  int cost = 0, premiumCost = 0;
  Picture themeIcon;
  std::vector<ThemeZone> zones;
  Template collectibleTemplate, premiumCollectible;
  std::vector<Template> cloudTemplates;
  Vec3 cloudMinimumDistance{0, 20, 15}, cloudSpread{5, 0, 1};
  int cloudNumber = 10;
  SharedMesh skyMesh, UIGroundMesh;
  Color fogColor = kWhite;
};

using SharedTheme = std::shared_ptr<const ThemeData>;

}  // namespace tapyard::runner
