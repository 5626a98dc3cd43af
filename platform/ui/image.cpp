/*
 * Paints a box or a picture, whole or partly filled, in its object's own space. Paint takes the
 * area from LocalBounds and chooses one way of painting from the picture, slice, radius, fill and
 * frame. Cutouts, frames and plain boxes share the shape that Outline works out for the present
 * fill. Nothing is kept between frames, so a changed field shows at the next Paint.
 */
#include "platform/ui/image.h"

#include "platform/ui/canvas.h"

namespace tapyard {
namespace {

bool IsRound(Image::Fill fill) { return fill == Image::Fill::Clockwise || fill == Image::Fill::Anticlockwise; }

// Points along the rim of the area, or of the circle in it, from the top through that much of a turn.
std::vector<Vec2> Sweep(Area area, float turns, bool circular) {
  // A step in degrees that divides 45, so a sweep that gets that far has a point right on each
  // corner of a box.
  constexpr float kStep = 5;
  std::vector<Vec2> rim;
  // Runs up to one step past the end and clamps there, so the last point lies exactly at the end:
  // a sweep of 92 degrees ends 85, 90, 92.
  for (float angle = 0, whole = std::abs(turns) * 360; angle < whole + kStep; angle += kStep) {
    Vec2 out = Direction(90 + std::copysign(std::min(angle, whole), turns));
    // Dividing by the longer side pushes a point of the circle out to the square: at 45 degrees
    // (0.71, 0.71) becomes (1, 1).
    rim.push_back(area.Centre() +
                  out / (circular ? 1 : std::max(std::abs(out.x), std::abs(out.y))) * area.Size() / 2.f);
  }
  return rim;
}

}  // namespace

Image::Image(Color color, float radius) : radius(radius) { this->color = color; }

Image::Image(Picture picture, Color color) : picture(std::move(picture)) { this->color = color; }

Bounds Image::LocalBounds() const {
  const Rect* rect = Rect::Of(Owner());
  Area area = rect ? rect->Local() : Area::Around({}, picture.Size());
  if (keepsAspect && picture) {
    // The smaller scale wins: a 50 by 50 picture in a 200 by 100 area has scales 4 and 2, and so
    // takes 100 by 100 in the middle.
    Vec2 own = picture.Size() * crop.Size(), scale = area.Size() / own;
    area = Area::Around(area.Centre(), own * std::min(scale.x, scale.y));
  }
  return {{area.min, 0}, {area.max, 0}};
}

std::vector<Vec2> Image::Outline(Area area, float pixelsPerUnit) const {
  if (fillAmount >= 1) return RoundedOutline(area, radius, pixelsPerUnit);
  if (IsRound(fill)) {
    std::vector<Vec2> wedge = Sweep(area, fill == Fill::Clockwise ? -fillAmount : fillAmount, radius > 0);
    // The centre makes the rim a slice of pie. A frame strokes the rim alone.
    if (frame <= 0) wedge.insert(wedge.begin(), area.Centre());
    return wedge;
  }
  // The comparisons count as 0 or 1, so just one side moves: at 0.25 from the left, a box 200 wide
  // has its right side drawn in by 150.
  Vec2 hidden = area.Size() * (1 - fillAmount);
  area.max -= Vec2(fill == Fill::FromLeft, fill == Fill::FromBottom) * hidden;
  area.min += Vec2(fill == Fill::FromRight, fill == Fill::FromTop) * hidden;
  return RoundedOutline(area, radius, pixelsPerUnit);
}

void Image::PaintFrame(Painter& painter, Area area, float pixelsPerUnit) const {
  std::vector<Painter::StrokePoint> stroke;
  // The stroke runs along the middle of the frame, so half a width inwards keeps its outer edge on
  // the area's.
  for (Vec2 point : Outline({area.min + frame / 2, area.max - frame / 2}, pixelsPerUnit))
    stroke.push_back({{point, 0}, frame, kWhite});
  painter.Stroke(stroke, fillAmount >= 1 || !IsRound(fill));
}

void Image::PaintSlices(Painter& painter, Area area) const {
  // Corners take at most half the area, so they never overlap: a slice of 30 in an area 40 wide
  // gives edges of 20.
  Vec2 edge = glm::min(Vec2(slice), area.Size() / 2.f), part = slice / picture.Size();
  Vec2 stops[] = {area.min, area.min + edge, area.max - edge, area.max};
  // The picture's fractions count down from its top while the area counts up, so y runs from 1 to
  // 0 here.
  Vec2 cuts[] = {{0, 1}, {part.x, 1 - part.y}, {1 - part.x, part.y}, {1, 0}};
  auto cell = [](const Vec2* at, int x, int y) { return Area{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) painter.Quad(picture, cell(stops, x, y), kWhite, cell(cuts, x, y));
}

void Image::Paint(Painter& painter) const {
  Bounds bounds = LocalBounds();
  Area area{Vec2(bounds.min), Vec2(bounds.max)}, part{{crop.min.x, 1 - crop.min.y}, {crop.max.x, 1 - crop.max.y}};
  // Written as a negation so that a fill that is not a number paints nothing either.
  if (!(fillAmount > 0) || area.IsEmpty() || !painter.Sees(area)) return;
  float pixelsPerUnit = painter.PixelsPerUnit(area.Centre());
  // The order matters: slices come before any fill or radius, the plain quad serves only a full
  // picture with square corners, and a frame counts only without a picture.
  if (picture && slice > 0) PaintSlices(painter, area);
  else if (picture && radius <= 0 && fillAmount >= 1) painter.Quad(picture, area, kWhite, part);
  else if (picture) painter.Cutout(picture, area, part, Outline(area, pixelsPerUnit));
  else if (frame > 0) PaintFrame(painter, area, pixelsPerUnit);
  else painter.Polygon(Outline(area, pixelsPerUnit), bottomTint, kWhite);
}

}  // namespace tapyard
