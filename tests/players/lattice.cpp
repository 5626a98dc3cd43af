// Picks the furthest level on the map, and drags along each path of the solution at a quick player's pace.
#include "tests/players/lattice.h"

#include "games/lattice/game_controller.h"
#include "games/lattice/level_map.h"
#include "games/lattice/toolkit/fader.h"

namespace tapyard::lattice {
namespace {

constexpr float kSecondsPerCell = 0.12f, kSecondsBetweenPaths = 0.35f;

class LatticePlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    if (!GUI_LoadingUI::instance() || !GUI_LoadingUI::instance()->isHide()) return;
    if (driver.ClickAny({"ExitNo", "SettingsClose", "Resume", "Next"})) return;
    if (auto* map = FindFirst<LevelUI_Main>()) return PickLevel(driver, *map->playerIcon);
    if (GameController::instance()->gameStatus == GameController::GameStatus::Gaming) DrawNextPath(driver);
  }

 private:
  static void PickLevel(tools::Driver& driver, const Object& marker) {
    Vec2 middle = kScreenSize / 2.f, place = ScreenPoint(marker, marker.Position());
    if (std::abs(place.y - middle.y) < 400) return driver.Tap(place);
    driver.Drag(middle, middle + Vec2(0, place.y < middle.y ? 300 : -300), 12);
  }

  // With every path in place it draws the last one again, for the win comes with a release.
  static void DrawNextPath(tools::Driver& driver) {
    const GameController& game = *GameController::instance();
    const std::vector<CoordList>& paths = game.gameLevel->solution;
    size_t next = 0;
    while (next + 1 < paths.size() && game.gamingData.targetPoints[next].lineLatticeCoords == paths[next]) ++next;
    driver.Wait(kSecondsBetweenPaths);
    Trace(driver, paths[next], kSecondsPerCell);
  }
};

}  // namespace

Vec2 PlaceOf(LatticeCoord cell) {
  const Object& view = GameController::instance()->GetLatticeGUI(cell.x, cell.y)->Owner();
  return ScreenPoint(view, view.Position());
}

void Trace(tools::Driver& driver, const CoordList& cells, float rest) {
  driver.Press(PlaceOf(cells.front()));
  for (LatticeCoord cell : cells) {
    driver.Move(PlaceOf(cell));
    if (rest > 0) driver.Wait(rest);
  }
  driver.Release();
}

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<LatticePlayer>(); }

}  // namespace tapyard::lattice
