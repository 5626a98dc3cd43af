#pragma once

#include "games/sliding_block/occupancy.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

// Builds the current level's board, centred on its parent and fitted to the scene's frame. The children of the
// board's container are the blocks, in the line's order and named by their kinds, and then the exit marker.
class Qal_cratejam : public Component {
 public:
  static Qal_cratejam& Find() { return Ref<Object>(FindObject("cratejam"))->Get<Qal_cratejam>(); }

  // Each is drawn from its lower left corner.
  std::array<Template, kKinds> blockTemplates;
  Template exitTemplate;
  Ref<Object> gridContainer;

  void init();
  void clear(bool restart);
  Qal_LevelEntity getPuzzle(int levelNo);

 private:
  void OnStart() override;
  Routine initGame();
  void MeasureFrame();
  void Build(const Qal_LevelEntity& level);
  // Scales a copy of the template so that `columns` cells are as wide as its sprite.
  Object& Place(const Template& original, Vec2 cell, int columns);

  std::optional<LevelObject> levelData;
  Ref<Object> blockframe;
};

// Lets the finger slide a block along its free cells, snaps it to a cell, and sends the target out by the exit.
class Qal_BlockOnMouseDrag : public Component {
 public:
  int Kind() const { return std::stoi(Owner().name); }

 private:
  void OnStart() override;
  void OnPointerPress() override;
  void OnPointerDrag() override;
  void OnPointerRelease() override;
  bool Answers() const { return canMove && !Data().isLock; }
  Vec2 Pointer() const { return Vec2(camera1->ScreenToWorld({Finger().position, 0})); }
  void GlideOut();

  int type = 0;
  Ref<Camera> camera1;
  bool canMove = true;
  int min = 0, max = 0;
  Vec2 offset{};
  // Only a press that acted has freed the block's cells and found its run.
  bool isHeld_ = false;
};

// Makes its sprite blink.
class Qal_flashRed : public Component {
 public:
  float spd = -0.01f;

 private:
  void OnStart() override { sp = Owner().Get<Sprite>(); }
  void OnFixedStep() override;

  Ref<Sprite> sp;
};

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
