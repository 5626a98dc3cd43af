#pragma once

#include <span>

#include "hub/launching.h"

namespace tapyard::hub {

// A game as the top menu lists it. Its tile is named as its folder and shows assets/<folder>/tile.svg.
struct Listing {
  const char *folder, *title;
  // The build position of its first scene.
  int position;
  // Opens it by name; without one the tile is a loading button.
  void (SahneKontrol::*launcher)() = nullptr;
  bool isNew = false, isTop = false;
  // Not part of the collection: its scene is a card that says so.
  bool isOnline = false;

  bool IsPresent() const { return FindScene(position) != nullptr; }
  std::string TilePicture() const;
};

std::span<const Listing> Catalogue();
const Listing& ListingOf(std::string_view folder);

}  // namespace tapyard::hub
