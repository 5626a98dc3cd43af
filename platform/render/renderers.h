#pragma once

#include "platform/render/mesh.h"
#include "platform/render/painter.h"
#include "platform/scene/object.h"

namespace tapyard {

// Something that is drawn while it is enabled. Below a canvas, renderers draw in tree order. In the world,
// solid meshes come first and hide what is behind them; the rest goes by `order`, then from far to near.
class Renderer : public Component {
 public:
  Color color = kWhite;
  int order = 0;
  // Adds its light to what is behind it.
  bool additive = false;

  virtual void Paint(Painter&) const {}
  virtual Bounds LocalBounds() const { return {}; }
  Bounds WorldBounds() const { return LocalBounds().Transformed(Owner().Matrix()); }

 protected:
  Renderer() : Component(Role::Renderer) {}
};

// A picture in the world, at 100 pixels to the unit.
class Sprite : public Renderer {
 public:
  explicit Sprite(Picture picture = {}, int order = 0, Color color = kWhite);

  Picture picture;
  // In units; zero takes the picture's own size.
  Vec2 size{};
  // The point of the picture, in fractions, that lies on the object.
  Vec2 pivot{0.5f};
  bool facesCamera = false;

  void Paint(Painter& painter) const override;
  Bounds LocalBounds() const override;
};

// A filled outline of one colour, or shaded from `color` at the top to `color` times `bottomTint`.
class Shape : public Renderer {
 public:
  Shape(std::vector<Vec2> outline, Color color, int order = 0);

  // All of it must be in sight of its first point.
  std::vector<Vec2> outline;
  Color bottomTint = kWhite;

  void Paint(Painter& painter) const override;
  Bounds LocalBounds() const override;
};

// A line through points, with round ends and corners.
class Line : public Renderer {
 public:
  explicit Line(float width = 0.1f, Color color = kWhite, int order = 0);

  std::vector<Vec3> points;
  Space space = Space::World;
  float width;
  // What the width and the colour are multiplied by at the last point.
  float endWidth = 1;
  Color endTint = kWhite;
  bool closed = false;

  void Paint(Painter& painter) const override;
};

// A tapering line that its object leaves behind.
class Trail : public Line {
 public:
  Trail(float width, Color color, float seconds);

  float seconds;
  bool emitting = true;

  void Clear();

 private:
  void OnLateFrame() override;
  void OnDisable() override { Clear(); }

  std::vector<float> ages_;
};

struct Material {
  // Multiplies the mesh's own colours; an alpha below 1 makes it see-through.
  Color color = kWhite;
  Color emission = kBlack;
  Picture texture{};
  Vec2 tiling{1}, offset{0};
  // The strength of the highlight.
  float shine = 0.25f;
  bool lit = true, fogged = true, bent = true, twoSided = false;
  // Blends although `color` is solid, for a texture or a mesh with alpha of its own.
  bool transparent = false;
  // The name of a global value that turns it white as it goes from 0 to 1.
  std::string glowValue{};
};
using SharedMaterial = std::shared_ptr<Material>;

inline SharedMaterial NewMaterial(Material material = {}) {
  return std::make_shared<Material>(std::move(material));
}

// A lit mesh. The renderer's `color` multiplies the material's.
class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(SharedMesh mesh = {}, Color color = kWhite);
  MeshRenderer(SharedMesh mesh, SharedMaterial material);

  SharedMesh mesh;
  SharedMaterial material;

  // The material, after taking a copy of it if any other renderer shares it.
  Material& OwnMaterial();
  bool IsSolid() const { return !additive && !material->transparent && color.a * material->color.a >= 1; }
  Bounds LocalBounds() const override { return mesh ? mesh->bounds : Bounds{}; }
};

// A soft shadow on level ground beneath its object, which fades as the object rises.
class BlobShadow : public Renderer {
 public:
  explicit BlobShadow(Vec2 size, float groundHeight = 0);

  Vec2 size;
  float groundHeight;
  float fadeHeight = 6;

  void Paint(Painter& painter) const override;
};

}  // namespace tapyard
