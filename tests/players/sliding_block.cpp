// Drags the blocks along a shortest solution, and plays five levels of each difficulty in turn.
#include "games/sliding_block/board.h"
#include "games/sliding_block/menus.h"
#include "tools/driver/driver.h"
#include "tools/sliding_block_levels/solver.h"

namespace tapyard::sliding_block {
namespace {

constexpr int kLevelsInTurn = 5;

Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }
Vec2 MiddleOf(const BlockNode& block) { return OnScreen(Data().CornerOf(Vec2(block.x, block.y) + 0.5f)); }

Blocks BlocksOn(const Object& board) {
  Blocks blocks;
  for (auto* block : board.AllBelow<Qal_BlockOnMouseDrag>()) {
    Cell cell = Data().CellAt(block->Owner().Position()), shape = ShapeOf(block->Kind());
    blocks.push_back({cell.x, cell.y, shape.x, shape.y});
  }
  return blocks;
}

// The first of those with the fewest turns behind them.
int WantedDifficulty() {
  const std::vector<int>& frontiers = Data().levelPass;
  auto turn = [](int frontier) { return frontier / kLevelsInTurn; };
  auto least =
      std::min_element(frontiers.begin(), frontiers.end(), [&](int a, int b) { return turn(a) < turn(b); });
  return int(least - frontiers.begin());
}

class SlidingBlockPlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    if (driver.ClickAny({"ExitNo", "btnNo", "btnConti", "btnBack"})) return driver.Wait(0.3f);
    if (ActiveScene().name == "Qal_LevelEditor") return Edit(driver);
    if (Data().isLock || Data().levelPass.empty()) return;
    bool stays = *Qal_GameData::difficulty == WantedDifficulty();
    if (Object* board = FindObject("gridContainer"); board && stays && !Data().isOver && Slide(driver, *board))
      return;
    driver.ClickAny({"btnLevels", "btnStart", Qal_LevelMenu::kDifficulties.at(size_t(WantedDifficulty())),
                     stays ? "confirm" : "btnDifficulties"});
    driver.Wait(1.1f);
  }

 private:
  // Answers false if the board cannot be won.
  bool Slide(tools::Driver& driver, const Object& board) {
    Blocks blocks = BlocksOn(board);
    if (plan_.size() < 2 || plan_.front() != blocks) {
      plan_ = blocks.empty() ? std::vector<Blocks>() : Solve(blocks);
      plan_.insert(plan_.begin(), blocks);
    }
    if (plan_.size() < 2) return false;
    plan_.erase(plan_.begin());
    auto [from, to] = std::mismatch(blocks.begin(), blocks.end(), plan_.front().begin(), plan_.front().end());
    driver.Drag(MiddleOf(*from), MiddleOf(*to), 8);
    driver.Wait(0.1f);
    return true;
  }

  // Draws a level of one block, and wins it.
  static void Edit(tools::Driver& driver) {
    auto middle = [](const char* name) { return OnScreen(FindObject(name)->Get<Sprite>().WorldBounds().Centre()); };
    if (FindObject("1") && !Data().isLock) driver.Drag(middle("1"), {kScreenSize.x, middle("1").y});
    else if (FindObject("blocks1") && !FindObject("new_blocks1"))
      driver.Drag(middle("blocks1"), middle("editorBoard"));
    else driver.Click("Play");
    driver.Wait(2.2f);
  }

  // The board as it should be now, and after each further move.
  std::vector<Blocks> plan_;
};

}  // namespace

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<SlidingBlockPlayer>(); }

}  // namespace tapyard::sliding_block
