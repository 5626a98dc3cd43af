#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/picture.h"

namespace tapyard {

// How the world reaches the screen for one camera, or for the canvases over the screen.
struct Lens {
  Mat4 view{1}, projection{1};
  // Where it lands in the picture, in that picture's pixels.
  Area pixels;
};

// Flat triangles in the order in which they are to be drawn.
struct FlatList {
  enum class Fill { Solid, Picture, Letters };
  struct Vertex {
    Vec4 position;
    // The place in the picture; for letters also the distance at which their edge lies.
    Vec3 uv;
    // Multiplied by alpha.
    glm::u8vec4 color;
  };
  struct Batch {
    Fill fill;
    const PictureData* picture;
    Area clip;
    uint32_t firstIndex;
    // The pixels that it may touch. Batches that touch none in common may be drawn in either order.
    Area bounds{Vec2(kFar), Vec2(-kFar)};
  };
  static constexpr float kFar = 1e9f;

  // Where the indices of that batch end.
  size_t EndOf(size_t batch) const {
    return batch + 1 < batches.size() ? batches[batch + 1].firstIndex : indices.size();
  }

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

// What a renderer draws with. Points are in the space that was last placed; edges come out smooth.
class Painter {
 public:
  struct StrokePoint {
    Vec3 position;
    float width;
    Color color;
  };
  static constexpr Area kWholePicture{{0, 1}, {1, 0}};

  Painter(const Lens& lens, FlatList& list);

  // Begins one renderer: its transform, the colour that all it draws is multiplied by, and its clip in pixels.
  void Begin(const Mat4& transform, Color tint, bool additive, Area clip);
  void Place(const Mat4& transform);
  // Whether fog and the bend of the world apply to what follows.
  void SetInAtmosphere(bool inAtmosphere);
  Color Tint() const { return tint_; }
  // Answers the tint that it replaces.
  Color Retint(Color tint) { return std::exchange(tint_, tint); }
  // Ends the present batch and answers how many there are, so that a mesh can go between two of them.
  size_t Cut();

  void Quad(const Picture& picture, Area area, Color color = kWhite, Area part = kWholePicture);
  // A square of the picture that faces the camera.
  void Billboard(const Picture& picture, Vec3 centre, Vec2 size, float degrees, Color color);
  // `edge` is 0.5 for the letter itself; less makes it fatter.
  void Letter(Area area, Area inAtlas, Color color, float edge);
  // An outline that can be seen whole from its first point, shaded from its bottom to its top.
  void Polygon(std::span<const Vec2> outline, Color bottom, Color top);
  // The part of a picture that lies over `area` and within such an outline.
  void Cutout(const Picture& picture, Area area, Area part, std::span<const Vec2> outline);
  // A line that faces the camera, with round ends and corners.
  void Stroke(std::span<const StrokePoint> points, bool closed = false);

  // The place in the picture, in pixels.
  Vec2 PixelOf(Vec3 point) const { return PixelOf(Project(point)); }
  // Whether any of the area can be in view.
  bool Sees(Area area) const;
  // How many pixels a step of one along either axis spans at most, at that point.
  float PixelsPerUnit(Vec2 at) const;

 private:
  struct Joint {
    Vec4 centre;
    Vec2 pixel;
    float radius;
    Color color;
  };

  Vec4 Project(Vec3 point) const;
  Vec2 PixelOf(Vec4 projected) const;
  Vec4 Shifted(Vec4 projected, Vec2 pixels) const;
  void Use(FlatList::Fill fill, const PictureData* picture = nullptr);
  uint32_t Add(Vec4 projected, Color color, Vec3 uv = {});
  void Join(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  void Rectangle(Area area, Area part, Color color, float edge);
  void Fan(std::span<const Vec2> outline, const std::function<std::pair<Color, Vec2>(Vec2)>& paintAt);
  void Rib(const Joint& joint, Vec2 across, bool joinToLast);
  void Cap(const Joint& joint, Vec2 outward);

  const Lens& lens_;
  FlatList& list_;
  Mat4 transform_{1}, viewProjection_, toClip_{1};
  Color tint_ = kWhite;
  Area clip_;
  Vec2 bend_{};
  bool additive_ = false, cut_ = true, fogged_ = false;
};

// The anticlockwise outline of a rectangle with round corners, with as many points on each corner as keep it
// within a quarter of a pixel of the true curve at that many pixels to the unit.
std::vector<Vec2> RoundedOutline(Area area, float radius, float pixelsPerUnit);

}  // namespace tapyard
