#pragma once

#include "platform/ui/taps.h"

namespace tapyard {

// A window onto a larger `content`, which follows the finger and glides on. Its object also needs a Mask.
class ScrollView : public TapTarget {
 public:
  Ref<Rect> content;
  bool horizontal = false, vertical = true;

  // Brings an object of the content as near to the middle as the content allows.
  void Reveal(const Object& object);

  // The finger's side. Lengths are in screen pixels.
  float Along(Vec2 movement) const { return glm::length(movement * Axes()); }
  void Grab();
  void Drag(Vec2 movement);
  void Drop() { held_ = false; }

 private:
  void OnLateFrame() override;
  void OnDisable() override { velocity_ = {}; }
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  Vec2 Position() const { return Vec2(content->Owner().LocalPosition()); }
  void MoveTo(Vec2 position);
  // Where the content's position may lie.
  Area Limits() const;
  Vec2 Held(Vec2 position) const { return glm::clamp(position, Limits().min, Limits().max); }

  Vec2 velocity_{};
  bool held_ = false;
};

// Lays its children that are on out in rows of `columns` cells, and gives its own Rect their size.
class Layout : public Component {
 public:
  Layout(int columns, Vec2 cell, Vec2 gap = {}) : columns(columns), cell(cell), gap(gap) {}

  // 1 makes a column, and 0 one row of any length.
  int columns;
  Vec2 cell, gap;
  Vec2 padding{};

  // Happens by itself when it comes on and late in every frame.
  void Arrange();

 private:
  void OnEnable() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }
};

}  // namespace tapyard
