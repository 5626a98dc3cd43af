/*
 * Builds the sliding-block board and handles play on it. init starts a routine that copies the
 * container, measures the frame, reads the level and places its blocks, each with its own drag
 * component. A press frees the block's cells in the shared grid and finds its limits, a drag stays
 * within them, and the release snaps the block and takes the cells again. When the target reaches
 * the exit, it glides out and the win is announced.
 */
#include "games/sliding_block/board.h"

#include "games/sliding_block/editor.h"
#include "games/sliding_block/game_manager.h"
#include "games/sliding_block/game_screen.h"
#include "kit/effects.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {
namespace {

constexpr int kLargestSide = 100;

Qal_CratejamData& Grid() { return Qal_CratejamData::getInstance(); }

void AnnounceWin() {
  // Without a main screen the board belongs to the test scene, whose cube shows the win.
  if (Data().main) Data().main->gameWin();
  else if (Object* cube = FindObject("testCube")) cube->Get<Qal_TestGame>().win();
}

}  // namespace

void Qal_cratejam::OnStart() { Manager().init(); }

void Qal_cratejam::init() {
  DestroyChildren(Owner());
  Start(initGame());
}

void Qal_cratejam::clear(bool restart) {
  // A build that is still waiting for the end of its frame must not go on after the board is
  // cleared.
  StopAllRoutines();
  DestroyNow(gridContainer);
  if (restart) init();
}

Routine Qal_cratejam::initGame() {
  // The board does not exist yet when init() returns, so callers must not look for its blocks
  // straight away.
  co_yield EndOfFrame;
  Ref<Object> original = FindObject("gridContainerori");
  gridContainer = Copy(*original, *original->Parent());
  gridContainer->name = "gridContainer";
  Data().cameraOffset = Owner().Parent()->Position();
  MeasureFrame();
  levelData = Data().ReadLevel();
  if (levelData) Build(getPuzzle(Data().cLevel));
}

void Qal_cratejam::MeasureFrame() {
  blockframe = FindObject("chessboard");
  if (!blockframe) blockframe = FindObject("Roundsquare");
  Vec3 size = blockframe->Get<Renderer>().LocalBounds().Size();
  Grid().frameW = size.x;
  Grid().frameH = size.y;
}

Qal_LevelEntity Qal_cratejam::getPuzzle(int) {
  // The test level replaces the one just read. It must be set, since value() throws on an empty
  // one.
  if (Data().isTesting) levelData = Data().testData;
  const LevelObject& level = levelData.value();
  Data().blockSizex = std::clamp(level.w, 0, kLargestSide);
  Data().blockSizey = std::clamp(level.h, 0, kLargestSide);
  Data().exitPos = {level.e, 0};
  Qal_LevelEntity entity;
  for (const BlockNode& block : level.b) entity.pieces.push_back({block.w, block.h, block.x, block.y});
  return entity;
}

void Qal_cratejam::Build(const Qal_LevelEntity& level) {
  Qal_GameData& data = Data();
  Vec2 cells(data.blockSizex, data.blockSizey);
  // A side of 0 would make the divisions below fail.
  if (cells.x * cells.y == 0) return data.LogBrokenLevel("the board has no size");
  Grid().resetBlocks();
  // Cells are square and sized by the frame's width alone. A frame 6 wide with 6 by 6 cells gives
  // a width of 1, and the lower left corner lies 3 left of and 3 below the centre.
  data.tileWidth = Grid().frameW * blockframe->WorldScale().x / cells.x;
  data.startPos = data.cameraOffset - Vec3(cells * data.tileWidth / 2.f, 0);
  for (const Piece& piece : level.pieces) {
    // The first block of a level has a special role, which is why the editor puts the start block
    // first.
    int kind = KindOf(piece, &piece == &level.pieces.front());
    if (!Grid().blockState.Contains({piece._x, piece._y}, ShapeOf(kind)))
      return data.LogBrokenLevel("a block lies outside the board");
    Grid().setBlockState(kind, piece._x, piece._y, 1);
    Object& block = Place(blockTemplates.at(size_t(kind - 1)), Vec2(piece._x, piece._y), ShapeOf(kind).x);
    // Kind() parses this name, so it must stay a plain number.
    block.name = std::to_string(kind);
    block.Add<Qal_BlockOnMouseDrag>();
  }
  Place(exitTemplate, Vec2(data.exitPos), 1);
}

Object& Qal_cratejam::Place(const Template& original, Vec2 cell, int columns) {
  Object& copy = Copy(original, *gridContainer);
  // The scale is uniform: for 3 columns of 0.5, a sprite 2 wide is scaled by 1.5 / 2 = 0.75.
  copy.SetLocalScale(copy.LocalScale() * Data().tileWidth * float(columns) /
                     copy.Get<Sprite>().WorldBounds().Size().x);
  copy.SetPosition(Data().CornerOf(cell));
  return copy;
}

void Qal_BlockOnMouseDrag::OnStart() {
  type = Kind();
  camera1 = Camera::Main();
}

void Qal_BlockOnMouseDrag::OnPointerPress() {
  isHeld_ = Answers();
  if (!isHeld_) return;
  // The snap from the last release may still be running and would pull against the finger.
  Tween::CancelAll(Owner());
  offset = Pointer() - Vec2(Owner().Position());
  Cell cell = Data().CellAt(Owner().Position());
  // The block's own cells must be free before the search, or it would stand in its own way.
  Grid().setBlockState(type, cell.x, cell.y, 0);
  min = Grid().getleft(type, cell.x, cell.y);
  max = Grid().getright(type, cell.x, cell.y);
  Owner().Get<Sprite>().color = Hex(0xffe6d2);
  Manager().playSfx("grab");
}

void Qal_BlockOnMouseDrag::OnPointerDrag() {
  if (!isHeld_ || !Answers()) return;
  int axis = AxisOf(type);
  Vec3 position = Owner().Position();
  // Both ends are cell indices along the block's axis, so only that component of each corner is
  // used.
  position[axis] =
      std::clamp((Pointer() - offset)[axis], Data().CornerOf(Vec2(min))[axis], Data().CornerOf(Vec2(max))[axis]);
  Owner().SetPosition(position);
}

void Qal_BlockOnMouseDrag::OnPointerRelease() {
  if (!std::exchange(isHeld_, false)) return;
  Cell cell = Data().CellAt(Owner().Position());
  MoveTo(Owner(), Data().CornerOf(Vec2(cell)), 0.2f);
  Grid().setBlockState(type, cell.x, cell.y, 1);
  Owner().Get<Sprite>().color = kWhite;
  Manager().playSfx("snap");
  // A target two cells long with its origin in column 4 meets an exit in column 6 of the same row.
  if (type == kTargetKind && Vec2(cell + Cell(2, 0)) == Vec2(Data().exitPos)) GlideOut();
}

// The win is stored as the glide starts, so that leaving during it loses nothing.
void Qal_BlockOnMouseDrag::GlideOut() {
  // canMove stops this block for good, while isLock holds all the others during the glide.
  canMove = false;
  Data().isLock = true;
  if (Data().main) Manager().StoreWin();
  MoveTo(Owner(), Owner().Position() + kRight * (2 * Data().tileWidth + 1), 2).Then(AnnounceWin);
  // Half a cell up from the exit's corner is the middle of its height.
  Vec3 gate = Data().CornerOf(Vec2(Data().exitPos) + Vec2(0, 0.5f));
  kit::Burst(kit::Sparkles(kGold), gate);
  kit::Burst(kit::Shockwave(kWhite), gate);
  Manager().playSfx("exit");
}

void Qal_flashRed::OnFixedStep() {
  float alpha = sp->color.a += spd;
  if (alpha <= 0.3f || alpha > 0.7f) spd = -spd;
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
