/*
 * Lets a level be laid out by dragging palette blocks onto a grid, written out as a line and tried
 * at once. A press copies or picks up a block, a drag tracks the cell under it, and a release
 * places or deletes it and has the editor rewrite the line. play hands the parsed line to the
 * shared data and swaps the views, and the test view then builds its board from it. The drag
 * handlers share the held block through newPickUp.
 */
#include "games/sliding_block/editor.h"

#include "games/sliding_block/board.h"
#include "games/sliding_block/game_manager.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {
namespace {

constexpr int kSmallestGrid = 5, kLargestGrid = 20;
constexpr float kBeforeBoard = -0.02f;

// The last character is the kind, so "blocks3" and "new_blocks3" both give 3; a kind must have one
// digit.
int KindByName(const Object& block) { return block.name.back() - '0'; }
Vec2 Pointer() { return Vec2(Camera::Main()->ScreenToWorld({Finger().position, 0})); }
void PaintCube(Object& object, Color color) { Ref(object.FirstBelow<MeshRenderer>())->OwnMaterial().color = color; }

void ShowWin(Object& object) {
  PaintCube(object, Hex(0xff0000));
  Manager().playSfx("win");
  Data().isWin = true;
}

}  // namespace

void Qal_LevelEditor::OnStart() {
  Manager().init();
  // ClearGrid parses this text, and std::stoi throws on an empty one.
  if (txtSize->text.empty()) txtSize->text = "5";
  Vec3 size = chessBoard->Get<Sprite>().WorldBounds().Size();
  frameWidth = size.x;
  frameHeight = size.y;
  ClearGrid();
}

Cell Qal_LevelEditor::CellOf(const Object& block) const {
  return Cell(glm::roundEven(Vec2(block.Position() - chessBoard->Position()) / CellSize()));
}

void Qal_LevelEditor::Resize(int size) {
  // A size outside 5 to 20 is ignored and the blocks stay; an accepted one clears the grid.
  if (size < kSmallestGrid || size > kLargestGrid) return;
  txtSize->text = std::to_string(size);
  clearAll();
}

void Qal_LevelEditor::ClearGrid() {
  gridSizeX = gridSizeY = std::stoi(txtSize->text);
  occupied = CellGrid({gridSizeX, gridSizeY});
}

void Qal_LevelEditor::clearAll() {
  DestroyChildren(*container);
  ClearGrid();
  recordData(true);
}

std::optional<BlockLevel> Qal_LevelEditor::PlacedLevel() const {
  BlockLevel level{.w = gridSizeX, .h = gridSizeY};
  std::optional<size_t> start;
  for (Object* block : container->Children()) {
    Cell cell = CellOf(*block), shape = ShapeOf(KindByName(*block));
    // Just the origin cell is tested here; getCurrentGrid has checked the whole shape during the
    // drag.
    if (!occupied.Contains(cell, Cell(1))) return {};
    if (KindByName(*block) == kTargetKind) start = level.b.size();
    level.b.push_back({cell.x, cell.y, shape.x, shape.y});
  }
  if (!start) return {};
  std::swap(level.b[0], level.b[*start]);
  // This must follow the swap, which brings the start block to the front. The exit is one column
  // past the right edge in that block's row: a grid 6 wide with the block in row 2 gives {6, 2}.
  level.e = {gridSizeX, level.b[0].y};
  return level;
}

void Qal_LevelEditor::recordData(bool isForce) {
  std::optional<BlockLevel> level = isForce ? std::nullopt : PlacedLevel();
  jsonField->text = level ? level->Line() : "level map is empty or without the startBlock";
  // The message for an unusable level does not parse, so tempLevel becomes empty and play()
  // refuses to start a test.
  tempLevel = ParseLevel(jsonField->text);
}

void Qal_LevelEditor::play() {
  if (isTesting && !tempLevel) return;
  isTesting = !isTesting;
  // The level must be stored before the test view comes on, because its OnEnable starts the build.
  Data().testData = tempLevel;
  testScene->SetActive(!isTesting);
  editorScene->SetActive(isTesting);
  playText->text = isTesting ? "play" : "edit";
}

void Qal_DragInEditor::getCurrentGrid(const Object& block) {
  cGridPos = levelEditor->CellOf(block);
  // This tells only whether the shape fits inside the grid; overlap is checked on release.
  canplace = levelEditor->occupied.Contains(cGridPos, zoom);
  placerect->SetEnabled(canplace);
  placerect->Owner().SetPosition(levelEditor->chessBoard->Position() +
                                 Vec3(Vec2(cGridPos) * levelEditor->CellSize(), 0));
}

void Qal_DragInEditor::setCurrentGrid(Ref<Object> block, int value) {
  // The value is 0 to free the cells and 1 to take them. Off the grid nothing is changed.
  if (canplace && block) levelEditor->occupied.Fill(cGridPos, zoom, value);
}

// A level has one start block, so the palette refuses a second.
Ref<Object> Qal_DragInEditor::PickUp() {
  // A block already on the grid is moved itself, while a palette block stays and yields a copy.
  if (Owner().name.starts_with("new_")) return Owner();
  if (KindByName(Owner()) == kTargetKind && levelEditor->container->FindChild("new_blocks1")) return {};
  Object& copy = Copy(Owner(), *levelEditor->container);
  copy.name = "new_" + Owner().name;
  copy.Get<RectCollider>().size = Vec2(ShapeOf(KindByName(copy)));
  copy.Get<RectCollider>().Changed();
  return copy;
}

void Qal_DragInEditor::OnPointerPress() {
  Ref<Object> block = levelEditor->newPickUp = PickUp();
  if (!block) return;
  offset = Vec2(Owner().Position()) - Pointer();
  zoom = ShapeOf(KindByName(*block));
  placerect->size = Vec2(zoom) * levelEditor->CellSize();
  block->SetLocalScale({placerect->size / Vec2(block->Get<Sprite>().LocalBounds().Size()), 1});
  // This call sets the cell and canplace, which the next line needs to free the right cells.
  // Without that, a block put back in its place would collide with itself.
  OnPointerDrag();
  setCurrentGrid(block, 0);
  Manager().playSfx("grab");
}

void Qal_DragInEditor::OnPointerDrag() {
  Ref<Object> block = levelEditor->newPickUp;
  if (!block) return;
  block->SetPosition({Pointer() + offset, kBeforeBoard});
  getCurrentGrid(*block);
}

void Qal_DragInEditor::OnPointerRelease() {
  Ref<Object> block = levelEditor->newPickUp;
  if (!block) return;
  placerect->SetEnabled(false);
  // The steps below rely on `block` being null after its destruction: no cells are taken and the
  // other sound plays.
  if (!canplace || checkIntersection()) DestroyNow(block);
  else block->SetPosition(placerect->Owner().Position());
  setCurrentGrid(block, 1);
  Manager().playSfx(block ? "snap" : "hint");
  levelEditor->recordData(false);
}

void Qal_EditorTest::OnEnable() {
  Manager().init();
  Data().isLock = false;
  // With this set, getPuzzle takes the editor's level instead of the one from the text.
  Data().isTesting = true;
  PaintCube(Owner(), kWhite);
  Qal_cratejam::Find().clear(true);
}

void Qal_EditorTest::win() { ShowWin(Owner()); }

void Qal_TestGame::OnStart() { Manager().init(); }
void Qal_TestGame::win() { ShowWin(Owner()); }

void Qal_TestGame::OnPointerPress() {
  // A win leaves the lock on, and the new board's blocks would ignore the finger.
  Data().isLock = false;
  PaintCube(Owner(), kWhite);
  *Qal_GameData::difficulty = 0;
  // The level must be chosen before clear(true), whose build reads it.
  Data().cLevel = RandomInt(0, Qal_GameData::totalLevel[0]);
  Qal_cratejam::Find().clear(true);
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
