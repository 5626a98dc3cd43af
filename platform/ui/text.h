#pragma once

#include "platform/render/renderers.h"

namespace tapyard {

enum class Align { Left, Centre, Right };

// Writing, in a canvas or in the world. With a Rect it sits in that and shrinks rather than spill over;
// without one it is placed by its object alone.
class Text : public Renderer {
 public:
  explicit Text(std::string text = "", float size = 32, Color color = kWhite, Align align = Align::Centre);

  std::string text;
  // The height of an em, in the object's units.
  float size;
  Align align;
  // Breaks lines at blanks to fit the rectangle's width.
  bool wraps = false;
  // What does not fit at this fraction of `size` is cut off with dots. A text that holds a number shrinks on
  // until it fits whole instead, for a number cut short reads as another.
  float smallest = 0.5f;
  float lineHeight = 1.25f;
  Color shadow = kClear, outline = kClear;

  // Whether what it paints is cut off with dots, or lines are left out.
  bool IsCutShort() const { return Fit().cut; }
  void Paint(Painter& painter) const override;
  Bounds LocalBounds() const override;

 private:
  struct Layout {
    std::vector<std::u32string> lines;
    float em = 0, width = 0;
    bool cut = false;
  };

  Layout BreakLines(float em, float room) const;
  Layout Fit() const;
  float Smallest() const;
  Area Place(const Layout& layout) const;
  void PaintLines(Painter& painter, const Layout& layout, Vec2 offset, Color paint, float edge) const;
};

}  // namespace tapyard
