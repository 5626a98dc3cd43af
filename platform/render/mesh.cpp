/*
 * Builds and reshapes triangle meshes, then freezes them as shared data. The shaping methods
 * change the mesh in place and return it, so calls chain and their order counts: a mesh moved
 * before it is turned swings about the origin. A SharedMesh records the bounds and index count
 * while the triangles are still there. Named meshes pass through two maps, `foreseen` for
 * buildings started aside and `known` for finished ones.
 */
#include "platform/render/mesh.h"

#include <map>

#include "platform/scene/aside.h"
#include "platform/scene/per_run.h"

namespace tapyard {
namespace {

PerRun<std::map<std::string, SharedMesh>> known;
PerRun<std::map<std::string, Later<std::shared_ptr<Mesh>>>> foreseen;

// Nothing is listed until the first TakeNewMeshes sets `taken`. The pointers are weak, so the list
// keeps no mesh alive.
struct NewMeshes {
  bool taken = false;
  std::vector<std::weak_ptr<const MeshData>> meshes;
};
NewMeshes newMeshes;

// Not normalised: its length is twice the triangle's area, by which AddTriangle finds triangles
// that have none.
Vec3 FaceNormal(const Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
  Vec3 corner = mesh.vertices[a].position;
  return glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
}

// A foreseen mesh is taken whole from its building, which nothing else holds once it is out of the list.
Mesh Built(const std::string& name, const std::function<Mesh()>& build) {
  auto found = foreseen->find(name);
  if (found == foreseen->end()) return build();
  std::shared_ptr<Mesh> mesh = found->second.Get();
  foreseen->erase(found);
  return std::move(*mesh);
}

}  // namespace

Mesh& Mesh::Add(const Mesh& other) {
  // The indices go first, since their shift is the vertex count from before the other mesh's
  // vertices arrive.
  for (uint32_t index : other.indices) indices.push_back(index + uint32_t(vertices.size()));
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  return *this;
}

Mesh& Mesh::Moved(Vec3 offset) {
  for (Vertex& vertex : vertices) vertex.position += offset;
  return *this;
}

Mesh& Mesh::Turned(float x, float y, float z) {
  Quat turn = Euler(x, y, z);
  for (Vertex& vertex : vertices) {
    vertex.position = turn * vertex.position;
    vertex.normal = turn * vertex.normal;
  }
  return *this;
}

Mesh& Mesh::Scaled(Vec3 scale) {
  bool mirrored = scale.x * scale.y * scale.z < 0;
  // Each part of a normal scales by the product of the other two axes, which keeps it square to
  // the surface without dividing by a scale that may be zero. For (2, 1, 1) `across` is (1, 2, 2),
  // so a normal along (1, 1, 0) comes to lie along (1, 2, 0).
  Vec3 across = Vec3(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y) * (mirrored ? -1.f : 1.f);
  for (Vertex& vertex : vertices) {
    vertex.position *= scale;
    vertex.normal = Normalized(vertex.normal * across);
  }
  // Mirroring turns the triangles inside out. Reversing the whole list flips each winding and
  // still keeps a triangle's three indices together.
  if (mirrored) std::reverse(indices.begin(), indices.end());
  return *this;
}

Mesh& Mesh::Painted(Color color) { return Painted(color, color); }

Mesh& Mesh::Painted(Color bottom, Color top) {
  Bounds bounds = GetBounds();
  for (Vertex& vertex : vertices)
    vertex.color = Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));
  return *this;
}

Mesh& Mesh::Faceted() {
  std::vector<Vertex> apart;
  for (size_t at = 0; at < indices.size(); at += 3) {
    Vec3 normal = glm::normalize(FaceNormal(*this, indices[at], indices[at + 1], indices[at + 2]));
    for (size_t corner = at; corner < at + 3; ++corner) {
      apart.push_back(vertices[indices[corner]]);
      apart.back().normal = normal;
      indices[corner] = uint32_t(corner);
    }
  }
  vertices = std::move(apart);
  return *this;
}

Mesh& Mesh::CutBelow(float height) {
  constexpr uint32_t kUnused = ~uint32_t(0);
  std::vector<uint32_t> kept, renumbered(vertices.size(), kUnused);
  std::vector<Vertex> used;
  for (size_t at = 0; at < indices.size(); at += 3) {
    auto above = [&](size_t corner) { return vertices[indices[corner]].position.y > height; };
    // One corner above is enough to keep a triangle whole: with height 0, corners at -1, 0 and 0.5
    // all stay.
    if (!above(at) && !above(at + 1) && !above(at + 2)) continue;
    for (size_t corner = at; corner < at + 3; ++corner) {
      uint32_t& number = renumbered[indices[corner]];
      if (number == kUnused) {
        number = uint32_t(used.size());
        used.push_back(vertices[indices[corner]]);
      }
      kept.push_back(number);
    }
  }
  vertices = std::move(used);
  indices = std::move(kept);
  return *this;
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  Vec3 face = FaceNormal(*this, a, b, c);
  if (glm::length(face) < 1e-8f) return;
  if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddGrid(int rows, int columns) {
  uint32_t width = uint32_t(columns), first = uint32_t(vertices.size()) - uint32_t(rows) * width;
  // With 3 rows of 4, `at` runs over the first 8 vertices and skips offsets 3 and 7, the row ends,
  // which leaves 6 cells of two triangles.
  for (uint32_t at = first; at + width < vertices.size(); ++at) {
    if ((at - first + 1) % width == 0) continue;
    AddTriangle(at, at + 1, at + width + 1);
    AddTriangle(at, at + width + 1, at + width);
  }
}

Bounds Mesh::GetBounds() const {
  if (vertices.empty()) return {};
  Bounds bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices)
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  return bounds;
}

// A mesh is built by appending, which leaves it room to grow that a finished one never uses.
SharedMesh::SharedMesh(Mesh mesh) {
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  Bounds bounds = mesh.GetBounds();
  size_t indexCount = mesh.indices.size();
  data_ = std::make_shared<MeshData>(MeshData{std::move(mesh), bounds, indexCount});
  if (newMeshes.taken) newMeshes.meshes.push_back(data_);
}

SharedMesh::SharedMesh(const std::string& name, const std::function<Mesh()>& build) {
  SharedMesh& shared = (*known)[name];
  // If `build` makes other named meshes, `shared` still holds, as a std::map does not move its
  // entries when it grows.
  if (!shared) shared = Built(name, build);
  *this = shared;
}

void ForeseeMesh(const std::string& name, std::function<Mesh()> build) {
  if (known->contains(name) || foreseen->contains(name)) return;
  foreseen->emplace(name, DoAside([build = std::move(build)] { return std::make_shared<Mesh>(build()); }));
}

std::vector<std::weak_ptr<const MeshData>> TakeNewMeshes() {
  newMeshes.taken = true;
  return std::exchange(newMeshes.meshes, {});
}

}  // namespace tapyard
