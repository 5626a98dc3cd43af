/*
 * Turns flat shapes, pictures and strokes placed in space into projected vertices, indices and
 * batches in a FlatList. Begin sets the transform, tint, blending and clip that later calls draw
 * with. A drawing method first calls Use, which opens a batch if the last one cannot be shared,
 * and then Add, which appends a vertex and widens the bounds of the last batch. Shapes without a
 * picture's own edge are smoothed by strips about a pixel wide that fade out, measured in pixels
 * after projection.
 */
#include "platform/render/painter.h"

#include "platform/render/camera.h"

namespace tapyard {
namespace {

constexpr float kNearest = 1e-3f;

Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

// The way out of a corner, long enough to move both of its sides by one.
Vec2 Mitre(Vec2 before, Vec2 after) { return (before + after) / std::max(0.3f, 1 + glm::dot(before, after)); }

// Each step of a corner's arc strays from the curve by the radius times one less the cosine of half the step.
int CornerSteps(float radiusInPixels) {
  constexpr float kStray = 0.25f, kMost = 24;
  // Written with a negation so that a radius that is not a number also ends here.
  if (!(radiusInPixels > kStray)) return 1;
  // A quarter turn in steps of twice the acos. For 10 pixels, acos(0.975) is about 0.224 and the
  // quotient 3.5, so 4 steps. The limit is applied before the cast, as a huge radius makes the
  // quotient infinite.
  float steps = std::ceil(kPi / 4 / std::acos(1 - kStray / radiusInPixels));
  return steps < kMost ? int(steps) : int(kMost);
}

}  // namespace

Painter::Painter(const Lens& lens, FlatList& list)
    : lens_(lens), list_(list), viewProjection_(lens.projection * lens.view), clip_(lens.pixels) {}

void Painter::SetInAtmosphere(bool inAtmosphere) {
  bend_ = inAtmosphere ? Atmosphere::Get().bend : Vec2(0);
  fogged_ = inAtmosphere && Atmosphere::Get().fog;
}

void Painter::Begin(const Mat4& transform, Color tint, bool additive, Area clip) {
  Place(transform);
  tint_ = tint;
  additive_ = additive;
  // A batch carries one clip, so a new clip needs a new batch. A cut already asked for is kept.
  // Tint and blending go into the vertices and need none.
  cut_ |= clip.min != clip_.min || clip.max != clip_.max;
  clip_ = clip;
}

void Painter::Place(const Mat4& transform) {
  transform_ = transform;
  toClip_ = viewProjection_ * transform;
}

// The result is the index that the next batch will get, since the next Use is bound to open one.
size_t Painter::Cut() {
  cut_ = true;
  return list_.batches.size();
}

Vec4 Painter::Project(Vec3 point) const {
  Vec4 projected = toClip_ * Vec4(point, 1);
  if (bend_ == Vec2(0)) return projected;
  // The bend grows with the square of the depth, so the sign of z does not matter: a bend of
  // -0.001 in y lowers a point 20 units away by 0.4.
  float ahead = (lens_.view * (transform_ * Vec4(point, 1))).z;
  return projected + viewProjection_ * Vec4(bend_ * ahead * ahead, 0, 0);
}

Vec2 Painter::PixelOf(Vec4 projected) const {
  return lens_.pixels.Centre() + Vec2(projected) / std::max(projected.w, kNearest) * lens_.pixels.Size() / 2.f;
}

Vec4 Painter::Shifted(Vec4 projected, Vec2 pixels) const {
  // Multiplying by w undoes the later division by it, so the shift is the same number of pixels at
  // any depth. On a width of 800 with w = 5, 4 pixels become 0.05, which divides to 0.01, and 0.01
  // of half the width is 4.
  return projected + Vec4(pixels * 2.f / lens_.pixels.Size() * std::max(projected.w, 0.f), 0, 0);
}

bool Painter::Sees(Area area) const {
  Area covered{Vec2(1e9f), Vec2(-1e9f)};
  for (Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
    Vec2 pixel = PixelOf(Vec3(corner, 0));
    covered = {glm::min(covered.min, pixel - 1.f), glm::max(covered.max, pixel + 1.f)};
  }
  return !covered.Within(clip_).IsEmpty();
}

float Painter::PixelsPerUnit(Vec2 at) const {
  Vec2 pixel = PixelOf(Vec3(at, 0));
  return std::max(glm::distance(PixelOf(Vec3(at.x + 1, at.y, 0)), pixel),
                  glm::distance(PixelOf(Vec3(at.x, at.y + 1, 0)), pixel));
}

void Painter::Use(FlatList::Fill fill, const PictureData* picture) {
  // The exchange stands first so that the cut is cleared whichever test decides. Without a cut,
  // the list must already hold a batch for back() to read.
  if (std::exchange(cut_, false) || list_.batches.back().fill != fill || list_.batches.back().picture != picture)
    list_.batches.push_back({fill, picture, clip_, uint32_t(list_.indices.size())});
}

// Flat things fade into the fog.
uint32_t Painter::Add(Vec4 projected, Color color, Vec3 uv) {
  color = glm::clamp(color * tint_, 0.f, 1.f);
  if (fogged_) color.a *= 1 - Atmosphere::Get().FogAt(projected.w);
  // The colour is multiplied by its alpha here: (1, 0.5, 0, 0.5) is stored as the bytes 128, 64,
  // 0, 128. Additive colours keep that product but store no alpha.
  Color blended(Vec3(color) * color.a, additive_ ? 0 : color.a);
  list_.vertices.push_back({projected, uv, glm::u8vec4(blended * 255.f + 0.5f)});
  // A corner behind the eye may be drawn anywhere.
  Area& bounds = list_.batches.back().bounds;
  Vec2 pixel = PixelOf(projected);
  if (projected.w <= kNearest) bounds = {Vec2(-FlatList::kFar), Vec2(FlatList::kFar)};
  else bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
  return uint32_t(list_.vertices.size() - 1);
}

void Painter::Join(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  list_.indices.insert(list_.indices.end(), {a, b, c, a, c, d});
}

void Painter::Rectangle(Area area, Area part, Color color, float edge) {
  uint32_t first = Add(Project({area.min, 0}), color, {part.min, edge});
  Add(Project({area.max.x, area.min.y, 0}), color, {part.max.x, part.min.y, edge});
  Add(Project({area.max, 0}), color, {part.max, edge});
  Add(Project({area.min.x, area.max.y, 0}), color, {part.min.x, part.max.y, edge});
  Join(first, first + 1, first + 2, first + 3);
}

void Painter::Quad(const Picture& picture, Area area, Color color, Area part) {
  // Leaving before Use keeps an unseen picture from breaking up a batch.
  if (!picture || !Sees(area)) return;
  Use(FlatList::Fill::Picture, picture.Data());
  Rectangle(area, part, color, 0);
}

void Painter::Letter(Area area, Area inAtlas, Color color, float edge) {
  Use(FlatList::Fill::Letters);
  Rectangle(area, inAtlas, color, edge);
}

void Painter::Billboard(const Picture& picture, Vec3 centre, Vec2 size, float degrees, Color color) {
  Use(FlatList::Fill::Picture, picture.Data());
  Vec4 middle = Project(centre);
  // The sides are laid out in view space, past the transform's rotation, so the picture faces the
  // camera. Only the length of the transform's x axis counts as scale.
  size *= glm::length(Vec3(transform_[0])) / 2;
  Vec4 right = lens_.projection * Vec4(Direction(degrees) * size.x, 0, 0);
  Vec4 up = lens_.projection * Vec4(Direction(degrees + 90) * size.y, 0, 0);
  uint32_t first = Add(middle - right - up, color, {0, 1, 0});
  Add(middle + right - up, color, {1, 1, 0});
  Add(middle + right + up, color, {1, 0, 0});
  Add(middle - right + up, color, {0, 0, 0});
  Join(first, first + 1, first + 2, first + 3);
}

// The edge is a strip one pixel wide that fades to nothing.
void Painter::Fan(std::span<const Vec2> outline, const std::function<std::pair<Color, Vec2>(Vec2)>& paintAt) {
  uint32_t count = uint32_t(outline.size()), first = uint32_t(list_.vertices.size());
  if (count < 3) return;
  std::vector<Vec2> pixels;
  for (Vec2 point : outline) pixels.push_back(PixelOf(Vec3(point, 0)));
  float area = 0;
  // Sums to twice the signed area in pixels. It is positive when the outline runs anticlockwise
  // with y up, where the outside lies on the right; the sign later turns `out` the right way for
  // either direction.
  for (uint32_t at = 0; at < count; ++at)
    area += glm::dot(pixels[at] - pixels[0], RightOf(pixels[(at + 1) % count] - pixels[0]));
  if (std::abs(area) < 0.1f) return;
  auto outward = [&](uint32_t from) {
    return RightOf(Normalized(pixels[(from + 1) % count] - pixels[from % count]));
  };
  for (uint32_t at = 0; at < count; ++at) {
    Vec2 out = Mitre(outward(at + count - 1), outward(at)) * (area > 0 ? 0.5f : -0.5f);
    auto [color, uv] = paintAt(outline[at]);
    Vec4 point = Project({outline[at], 0});
    // Each point adds two vertices, inner then outer, so point n sits at first + 2n. `next` may
    // name vertices not added yet, and wraps to `first` at the last point.
    uint32_t inner = Add(Shifted(point, -out), color, {uv, 0}), next = first + (at + 1) % count * 2;
    Add(Shifted(point, out), WithAlpha(color, 0), {uv, 0});
    Join(inner, inner + 1, next + 1, next);
    // The inside is a fan from the first point, which suits convex outlines. Five points give the
    // inner triangles 0-1-2, 0-2-3 and 0-3-4.
    if (at > 0 && at + 1 < count) list_.indices.insert(list_.indices.end(), {first, inner, next});
  }
}

void Painter::Polygon(std::span<const Vec2> outline, Color bottom, Color top) {
  // Without points the search below would return the end, which must not be read.
  if (outline.empty()) return;
  Use(FlatList::Fill::Solid);
  auto ends = std::minmax_element(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
  float lowest = ends.first->y, highest = ends.second->y;
  Fan(outline,
      [&](Vec2 point) { return std::pair(Lerp(bottom, top, InverseLerp(lowest, highest, point.y)), Vec2(0)); });
}

void Painter::Cutout(const Picture& picture, Area area, Area part, std::span<const Vec2> outline) {
  if (area.IsEmpty()) return;
  Use(FlatList::Fill::Picture, picture.Data());
  Fan(outline,
      [&](Vec2 point) { return std::pair(kWhite, part.min + (point - area.min) / area.Size() * part.Size()); });
}

void Painter::Rib(const Joint& joint, Vec2 across, bool joinToLast) {
  float inner = std::max(joint.radius - 0.5f, 0.f), outer = joint.radius + 0.5f;
  // A line thinner than a pixel fades instead of narrowing further: radius 0.2 keeps 0.4 of its
  // alpha.
  Color color = WithAlpha(joint.color, joint.color.a * Clamp01(joint.radius * 2));
  uint32_t first = Add(Shifted(joint.centre, -across * outer), WithAlpha(color, 0));
  Add(Shifted(joint.centre, -across * inner), color);
  Add(Shifted(joint.centre, across * inner), color);
  Add(Shifted(joint.centre, across * outer), WithAlpha(color, 0));
  // Three strips join this rib to the four vertices before it, so the last thing added must have
  // been the rib to join to.
  for (uint32_t at = first; joinToLast && at < first + 3; ++at) Join(at - 4, at - 3, at + 1, at);
}

// Half a disc.
void Painter::Cap(const Joint& joint, Vec2 outward) {
  if (joint.radius < 1) return;
  int steps = std::clamp(int(joint.radius), 4, 14);
  uint32_t centre = Add(joint.centre, joint.color);
  for (int step = 0; step <= steps; ++step) {
    Vec2 out = Direction(AngleOf(outward) - 90 + 180 * float(step) / float(steps));
    uint32_t inner = Add(Shifted(joint.centre, out * (joint.radius - 0.5f)), joint.color);
    Add(Shifted(joint.centre, out * (joint.radius + 0.5f)), WithAlpha(joint.color, 0));
    if (step == 0) continue;
    Join(inner - 2, inner - 1, inner + 1, inner);
    list_.indices.insert(list_.indices.end(), {centre, inner - 2, inner});
  }
}

void Painter::Stroke(std::span<const StrokePoint> points, bool closed) {
  float pixelsPerUnit = glm::length(Vec3(transform_[0])) * lens_.projection[1][1] * lens_.pixels.Size().y / 2;
  std::vector<Joint> joints;
  for (const StrokePoint& point : points) {
    Vec4 centre = Project(point.position);
    // Drops points behind the eye or almost at it, and points within half a pixel of the last one
    // kept, which give no steady direction.
    if (centre.w < 0.1f || (!joints.empty() && glm::distance(joints.back().pixel, PixelOf(centre)) < 0.5f))
      continue;
    // With scale 1, a projection factor of 2 and 600 pixels of height, `pixelsPerUnit` is 600, so
    // a width of 0.1 at w = 10 has a radius of 3 pixels.
    joints.push_back({centre, PixelOf(centre), point.width / 2 * pixelsPerUnit / centre.w, point.color});
  }
  size_t count = joints.size();
  if (count < 2) return;
  Use(FlatList::Fill::Solid);
  auto along = [&](size_t from) {
    return Normalized(joints[(from + 1) % count].pixel - joints[from % count].pixel);
  };
  // A closed stroke visits its first joint again at the end, to join the last side to it.
  for (size_t at = 0; at < count + closed; ++at) {
    const Joint& joint = joints[at % count];
    bool isFirst = at == 0, isLast = at + 1 == count + closed;
    Vec2 before = along(at + count - 1), after = along(at);
    // Turns of less than about 37 degrees share one mitred rib. Sharper ones end the side, round
    // it with a cap and start a new rib, which comes after the cap so that the next joint finds it
    // last.
    if ((closed || (!isFirst && !isLast)) && glm::dot(before, after) > 0.8f) {
      Rib(joint, Mitre(RightOf(before), RightOf(after)), !isFirst);
      continue;
    }
    if (!isFirst) Rib(joint, RightOf(before), true);
    Cap(joint, isFirst ? -after : before);
    if (!isLast) Rib(joint, RightOf(after), false);
  }
}

std::vector<Vec2> RoundedOutline(Area area, float radius, float pixelsPerUnit) {
  radius = std::max(0.f, std::min({radius, area.Size().x / 2, area.Size().y / 2}));
  Area core{area.min + radius, area.max - radius};
  int steps = radius <= 0 ? 0 : CornerSteps(radius * pixelsPerUnit);
  std::vector<Vec2> outline;
  float angle = 0;
  for (Vec2 centre : {core.max, Vec2(core.min.x, core.max.y), core.min, Vec2(core.max.x, core.min.y)}) {
    for (int step = 0; step <= steps; ++step) {
      Vec2 point = centre + radius * Direction(angle + 90 * float(step) / float(std::max(steps, 1)));
      // Where the radius is half a side, one arc ends where the next begins, and a side without
      // length would give Fan no direction. A 2 by 2 area with radius 1 and 4 steps makes 20
      // points, of which 16 remain once the last is dropped below.
      if (outline.empty() || glm::distance(point, outline.back()) > radius * 1e-3f) outline.push_back(point);
    }
    angle += 90;
  }
  if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) <= radius * 1e-3f) outline.pop_back();
  return outline;
}

}  // namespace tapyard
