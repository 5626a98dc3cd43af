#pragma once

#include "platform/render/renderers.h"

namespace tapyard {

// Fills its object's Rect with a picture or, without one, with a rounded box of its colour.
class Image : public Renderer {
 public:
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

  explicit Image(Color color = kWhite, float radius = 0);
  explicit Image(Picture picture, Color color = kWhite);

  Picture picture;
  // The radius of the corners.
  float radius = 0;
  // A box is shaded from `color` at the top to `color` times this.
  Color bottomTint = kWhite;
  // Above 0, a box is only a frame of this width.
  float frame = 0;
  // The part of the picture that shows, in fractions from its bottom left.
  Area crop{{0, 0}, {1, 1}};
  bool keepsAspect = false;
  // Above 0, this many pixels along each edge of the picture are not stretched.
  float slice = 0;

  // How much of it shows; the round fills begin at the top.
  float fillAmount = 1;
  Fill fill = Fill::FromLeft;

  void Paint(Painter& painter) const override;
  Bounds LocalBounds() const override;

 private:
  std::vector<Vec2> Outline(Area area, float pixelsPerUnit) const;
  void PaintFrame(Painter& painter, Area area, float pixelsPerUnit) const;
  void PaintSlices(Painter& painter, Area area) const;
};

}  // namespace tapyard
