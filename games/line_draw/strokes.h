#pragma once

#include "platform/platform.h"

namespace tapyard::line_draw {

inline constexpr const char* kLineTag = "Line";

// One drawn line, which is solid from its second point on.
class Skv_Line : public Component {
 public:
  Ref<Line> currentLineRenderer;
  Ref<EdgeCollider> currentEdgeCollider2D;
  std::vector<Vec2> currentPoints;

  // Adds the point if it is far enough from the last one.
  void UpdateLine(Vec2 point);
  void SetPoints(Vec2 point);
};

// Turns the finger's strokes into lines, three for each basket.
class Skv_DrawController : public Component {
 public:
  static constexpr int kStrokes = 3;

  Template lineTemplate;
  // A soft scratch as the pencil touches down.
  Sound strokeSound;
  Ref<Text> linesCountText;
  Ref<Skv_Line> activeLine;
  int lineCountValue = kStrokes;

  void Reset();
  void UpdateLineCounterText();

 private:
  void OnStart() override { UpdateLineCounterText(); }
  void OnFrame() override;
  void BeginStroke();
  void EndStroke();

  // A stroke is begun and not yet ended. It outlasts its line, which a score removes, and so counts for the next
  // basket.
  bool isDrawing_ = false;
};

}  // namespace tapyard::line_draw
