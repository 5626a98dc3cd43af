#pragma once

#include "games/sliding_block/occupancy.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

// The level editor: the grid's size, the level line of the placed blocks, and the switch to test play.
class Qal_LevelEditor : public Component {
 public:
  Ref<Text> txtSize, playText;
  // `chessBoard` lies at the grid's lower left corner, and the placed blocks are the children of `container`.
  Ref<Object> container, chessBoard, editorScene, testScene;
  Ref<InputField> jsonField;
  int gridSizeX = 5, gridSizeY = 5;
  CellGrid occupied;
  // The block that is being dragged, or was placed last.
  Ref<Object> newPickUp;

  Vec2 CellSize() const { return Vec2(frameWidth, frameHeight) / Vec2(gridSizeX, gridSizeY); }
  Cell CellOf(const Object& block) const;

  void plus() { Resize(gridSizeX + 1); }
  void Minus() { Resize(gridSizeX - 1); }
  void clearAll();
  void play();
  void recordData(bool isForce);
  // A level leaves the editor by being copied from the output field.
  void save() {}
  void load() {}

 private:
  void OnStart() override;
  void OnDestroy() override { Data().isTesting = false; }
  void Resize(int size);
  // The grid takes its size from the size text, with every cell free.
  void ClearGrid();
  // None without a start block, or with a block off the grid.
  std::optional<BlockLevel> PlacedLevel() const;

  float frameWidth = 0, frameHeight = 0;
  // Despite its name, true while the editing view shows.
  bool isTesting = true;
  std::optional<LevelObject> tempLevel;
};

// A block of the palette, "blocks1" to "blocks5", or a copy of one on the grid, with "new_" before that name.
// A block that is dropped where it does not fit is deleted.
class Qal_DragInEditor : public Component {
 public:
  Ref<Qal_LevelEditor> levelEditor;
  // The highlight of the cells where the block would land.
  Ref<Sprite> placerect;

  void getCurrentGrid(const Object& block);
  void setCurrentGrid(Ref<Object> block, int value);
  bool checkIntersection() const { return !levelEditor->occupied.HasRoom(cGridPos, zoom); }

 private:
  void OnPointerPress() override;
  void OnPointerDrag() override;
  void OnPointerRelease() override;
  Ref<Object> PickUp();

  Vec2 offset{};
  // The shape of the block that is being handled, and the cell of its origin.
  Cell zoom{1}, cGridPos{};
  bool canplace = false;
};

// Builds the edited level's board whenever the test view comes on.
class Qal_EditorTest : public Component {
 public:
  void win();

 private:
  void OnEnable() override;
};

// The test cube: red after a win. A press on it builds the board again.
class Qal_TestGame : public Component {
 public:
  void win();

 private:
  void OnStart() override;
  void OnPointerPress() override;
};

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
