#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/picture.h"

namespace tapyard {

// Triangles built in code. A model is a few shapes, each painted and moved, added into one mesh:
//   RoundedBox({2, 1, 4}, 0.2f).Painted(red).Add(Sphere(0.4f).Painted(gold).Moved({0, 1, 0}))
struct Mesh {
  struct Vertex {
    Vec3 position, normal;
    Vec2 uv{};
    Color color = kWhite;
  };

  Mesh& Add(const Mesh& other);
  Mesh& Moved(Vec3 offset);
  Mesh& Turned(float x, float y, float z);
  Mesh& Scaled(Vec3 scale);
  Mesh& Painted(Color color);
  // From the lowest point to the highest.
  Mesh& Painted(Color bottom, Color top);
  // Gives every triangle its own normal, for a cut-gem look.
  Mesh& Faceted();
  // Leaves out the triangles that lie wholly at or below a height, where a floor hides them or they face it, and
  // the corners that only they used.
  Mesh& CutBelow(float height);

  // The corners may come in either order: the face looks the way that their normals do.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Joins the last `rows` times `columns` vertices into a sheet.
  void AddGrid(int rows, int columns);
  Bounds GetBounds() const;

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

// Shapes are centred on the origin, and round ones stand along y, unless said otherwise.
Mesh Box(Vec3 size);
Mesh RoundedBox(Vec3 size, float radius, int steps = 2);
Mesh Sphere(float radius, int sides = 16);
Mesh Capsule(float radius, float height, int sides = 12);
Mesh Cylinder(float radius, float height, int sides = 20, float bevel = 0);
Mesh Cone(float radius, float height, int sides = 16, float topRadius = 0);
Mesh Torus(float radius, float thickness, int sides = 24, int tubeSides = 8);
// Level and facing up.
Mesh Plane(Vec2 size, int cells = 1);
// Angles are yaws: 0 lies along +z and 90 along +x.
Mesh RingSector(float inner, float outer, float height, float fromYaw, float toYaw, float bevel = 0);
// Turns a profile of (radius, y) about y. The outside is on the right as the profile runs, so a solid runs
// from the bottom up. Corners of more than 50 degrees stay sharp.
Mesh Lathe(const std::vector<Vec2>& profile, int sides = 20, float fromYaw = 0, float toYaw = 360);
// An outline in x and y, which need not be convex, given depth along z.
Mesh Extrusion(std::vector<Vec2> outline, float depth);

// The triangles go to the graphics driver in the frame after the mesh is made, or when it is first drawn if that is
// sooner, and the driver keeps them from then on, so `mesh` is empty after that; `bounds` and `indexCount` stay.
struct MeshData {
  mutable Mesh mesh;
  Bounds bounds;
  size_t indexCount = 0;
  mutable std::unique_ptr<Uploaded> uploaded{};
};

// A finished mesh that renderers share, or none.
class SharedMesh {
 public:
  SharedMesh() = default;
  SharedMesh(Mesh mesh);
  // Each name is built once and then shared. A name that was foreseen is taken from its building aside.
  SharedMesh(const std::string& name, const std::function<Mesh()>& build);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const SharedMesh&) const = default;
  const MeshData* operator->() const { return data_.get(); }

 private:
  std::shared_ptr<const MeshData> data_;
};

// Starts building a named mesh aside, unless the name is known already, so that the large meshes a scene needs
// are built side by side instead of one after another.
void ForeseeMesh(const std::string& name, std::function<Mesh()> build);

// The meshes made since the last call, once a first call has said that something takes them.
std::vector<std::weak_ptr<const MeshData>> TakeNewMeshes();

}  // namespace tapyard
