/*
 * Holds the fixed table of games and answers questions about it. The menu walks the whole table,
 * while other code looks up a single row by its folder, and whether a game is present is decided
 * by its build position rather than by the table.
 */
#include "hub/catalogue.h"

namespace tapyard::hub {
namespace {

// The rows last for the whole run, so references to them may be kept. A row without a launcher,
// such as "wall", is opened by its position, here 4, which therefore has to match that of the
// game's first scene.
constexpr Listing kCatalogue[] = {
    {.folder = "knife", .title = "Spindra", .position = 2, .launcher = &SahneKontrol::Spindra, .isTop = true},
    {.folder = "stacking", .title = "Pilebrim", .position = 30, .isTop = true},
    {.folder = "lattice", .title = "Threnda", .position = 10, .launcher = &SahneKontrol::Threnda, .isNew = true},
    {.folder = "sliding_block", .title = "Cratejam", .position = 6, .isNew = true},
    {.folder = "sling_flight", .title = "Aerlow", .position = 20, .isNew = true},
    {.folder = "basket", .title = "Hoopra", .position = 60, .launcher = &SahneKontrol::Hoopra, .isTop = true},
    {.folder = "runner", .title = "Hoplita", .position = 22, .isTop = true},
    {.folder = "stack_smash", .title = "Tumblor", .position = 13, .isTop = true},
    {.folder = "car_chase", .title = "Roadmuk", .position = 50, .launcher = &SahneKontrol::Roadmuk, .isTop = true},
    {.folder = "wall", .title = "Brakka", .position = 4},
    {.folder = "ring_paint", .title = "Qorla", .position = 17, .isNew = true},
    {.folder = "tube_runner", .title = "Zephon", .position = 40, .isNew = true},
    {.folder = "tree_shooter", .title = "Kelvra", .position = 55, .isNew = true},
    {.folder = "line_draw", .title = "Skivet", .position = 65},
    {.folder = "grumvoid",
     .title = "Grumvoid",
     .position = 70,
     .launcher = &SahneKontrol::Grumvoid,
     .isOnline = true},
    {.folder = "vantrel", .title = "Vantrel", .position = 71, .launcher = &SahneKontrol::Vantrel, .isOnline = true},
};

}  // namespace

// The online check is needed because those games do have a scene, the card, so IsPresent alone
// would let them through.
std::string Listing::TilePicture() const {
  return isOnline || !IsPresent() ? "hub/absent.svg" : fmt::format("{}/tile.svg", folder);
}

std::span<const Listing> Catalogue() { return kCatalogue; }

// An unknown folder throws instead of giving an empty listing, so callers need no check.
const Listing& ListingOf(std::string_view folder) {
  auto found = FindBy(kCatalogue, &Listing::folder, folder);
  if (found == std::end(kCatalogue)) throw Fault(fmt::format("the catalogue has no game \"{}\"", folder));
  return *found;
}

}  // namespace tapyard::hub
