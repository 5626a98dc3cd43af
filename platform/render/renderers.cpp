/*
 * Draws sprites, outlines, lines, trails and blob shadows through a Painter, and holds the mesh
 * and material of a mesh renderer. Each Paint hands over its geometry in the space the painter is
 * in, unless it places another first, as lines in world space and shadows do. A trail is a line
 * whose points OnLateFrame renews, so it needs no painting of its own.
 */
#include "platform/render/renderers.h"

#include "platform/scene/time.h"

namespace tapyard {

Sprite::Sprite(Picture picture, int order, Color color) : picture(std::move(picture)) {
  this->order = order;
  this->color = color;
}

Bounds Sprite::LocalBounds() const {
  // Without a set size, 100 pixels make one unit: a picture of 250 by 100 is 2.5 wide and 1 high.
  Vec2 whole = size == Vec2(0) ? picture.Size() / 100.f : size;
  return {{-pivot * whole, 0}, {(1.f - pivot) * whole, 0}};
}

void Sprite::Paint(Painter& painter) const {
  Bounds bounds = LocalBounds();
  if (!facesCamera) return painter.Quad(picture, {Vec2(bounds.min), Vec2(bounds.max)});
  if (picture) painter.Billboard(picture, bounds.Centre(), Vec2(bounds.Size()), 0, kWhite);
}

Shape::Shape(std::vector<Vec2> outline, Color color, int order) : outline(std::move(outline)) {
  this->color = color;
  this->order = order;
}

void Shape::Paint(Painter& painter) const { painter.Polygon(outline, bottomTint, kWhite); }

Bounds Shape::LocalBounds() const {
  if (outline.empty()) return {};
  // Starts from a real point, so that an outline away from the origin does not get a box stretched
  // to reach it.
  Bounds bounds{{outline[0], 0}, {outline[0], 0}};
  for (Vec2 point : outline) bounds = {glm::min(bounds.min, Vec3(point, 0)), glm::max(bounds.max, Vec3(point, 0))};
  return bounds;
}

Line::Line(float width, Color color, int order) : width(width) {
  this->color = color;
  this->order = order;
}

void Line::Paint(Painter& painter) const {
  std::vector<Painter::StrokePoint> stroke;
  for (Vec3 point : points) {
    // The stroke's size so far is the index of this point: three points get 0, 0.5 and 1.
    float along = InverseLerp(0, float(points.size() - 1), float(stroke.size()));
    stroke.push_back({point, width * Lerp(1.f, endWidth, along), Lerp(kWhite, endTint, along)});
  }
  if (space == Space::World) painter.Place(Mat4(1));
  painter.Stroke(stroke, closed);
}

Trail::Trail(float width, Color color, float seconds) : Line(width, color), seconds(seconds) {
  endWidth = 0;
  endTint = WithAlpha(kWhite, 0);
}

void Trail::Clear() {
  points.clear();
  ages_.clear();
}

void Trail::OnLateFrame() {
  // While time stands still no points are added, so they do not pile up in one place.
  if (FrameTime() <= 0) return;
  for (float& age : ages_) age += FrameTime();
  while (!ages_.empty() && ages_.back() > seconds) ages_.pop_back();
  // `points` and `ages_` run in step, newest first, so cutting the end drops just the points that
  // grew too old. This comes before the test of `emitting` so that a stopped trail still fades
  // away.
  points.resize(ages_.size());
  if (!emitting) return;
  points.insert(points.begin(), Owner().Position());
  ages_.insert(ages_.begin(), 0);
}

MeshRenderer::MeshRenderer(SharedMesh mesh, Color color) : MeshRenderer(std::move(mesh), NewMaterial()) {
  this->color = color;
}

MeshRenderer::MeshRenderer(SharedMesh mesh, SharedMaterial material)
    : mesh(std::move(mesh)), material(std::move(material)) {}

Material& MeshRenderer::OwnMaterial() {
  // Copies a material that others share, so that changes made through the result stay with this
  // renderer.
  if (material.use_count() > 1) material = NewMaterial(*material);
  return *material;
}

BlobShadow::BlobShadow(Vec2 size, float groundHeight) : size(size), groundHeight(groundHeight) {
  color = Hex(0x14122e, 0.5f);
  order = -10;
}

void BlobShadow::Paint(Painter& painter) const {
  constexpr float kLift = 0.03f, kSoftEdge = 1.6f;
  Vec3 above = Owner().Position(), scale = glm::abs(Owner().WorldScale());
  // With a `fadeHeight` of 2, an object 0.5 above the ground casts a shadow of strength 0.75.
  float strength = 1 - InverseLerp(0, fadeHeight, above.y - groundHeight);
  // Only the turn about the vertical is taken over, so the shadow stays flat when the object
  // tilts.
  painter.Place(glm::translate(Mat4(1), {above.x, groundHeight + kLift, above.z}) *
                glm::mat4_cast(Euler(90, Owner().Angles().y, 0)));
  painter.Quad(SpotPicture(Spot::Glow), Area::Around({}, size * Vec2(scale.x, scale.z) * kSoftEdge),
               WithAlpha(kWhite, strength));
}

}  // namespace tapyard
