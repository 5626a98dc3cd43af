/*
 * Turns the scene into passes, one for each camera and a last one for the canvases over the
 * screen. The object tree is walked once, and every pass picks from what was gathered. Within a
 * pass, solid meshes are listed near to far, while everything else is painted far to near into
 * flat batches, with blended meshes noted at their place among them. Batches are then merged where
 * that leaves the picture unchanged. The passes hold plain pointers to cameras and renderers, so
 * they must be used before those objects go.
 */
#include "platform/render/draw_list.h"

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace tapyard {
namespace {

// A renderer of the world, or a whole canvas.
struct Item {
  const Component* what;
  int order;
  float distance = 0;
};

// Meshes are kept apart because each camera tests them against its own view and sorts them by its
// own distances.
struct Contents {
  std::vector<const MeshRenderer*> meshes;
  std::vector<Item> inWorld, overScreen;
};

// Collects what is on below an object. The outermost canvas stands for its whole subtree, and a
// canvas inside it gets no item of its own. Below a canvas in the world the walk goes on only to
// find meshes, since the canvas paints the other renderers itself.
void Gather(const Object& object, bool inCanvas, Contents& contents) {
  if (!object.IsOn()) return;
  if (auto* canvas = static_cast<Canvas*>(object.WithRole(Component::Role::Canvas)); canvas && !inCanvas) {
    // A canvas that is not live hides everything below it, meshes included.
    if (!canvas->IsLive()) return;
    (canvas->mode == Canvas::Mode::OverScreen ? contents.overScreen : contents.inWorld)
        .push_back({canvas, canvas->order});
    if (canvas->mode == Canvas::Mode::OverScreen) return;
    inCanvas = true;
  }
  for (const auto& component : object.Components()) {
    if (component->GetRole() != Component::Role::Renderer || !component->IsLive()) continue;
    auto& renderer = static_cast<const Renderer&>(*component);
    if (typeid(renderer) == typeid(MeshRenderer))
      contents.meshes.push_back(static_cast<const MeshRenderer*>(&renderer));
    else if (!inCanvas) contents.inWorld.push_back({&renderer, renderer.order});
  }
  for (int index = 0; index < object.ChildCount(); ++index) Gather(object.Child(index), inCanvas, contents);
}

void PaintOne(Painter& painter, const Renderer& renderer, float alpha, Area clip) {
  if (renderer.color.a * alpha <= 0) return;
  painter.Begin(renderer.Owner().Matrix(), WithAlpha(renderer.color, renderer.color.a * alpha), renderer.additive,
                clip);
  renderer.Paint(painter);
}

void PaintCanvas(Painter& painter, const Canvas& canvas, Area pixels) {
  canvas.Visit([&](const Object& object, const Canvas::Inherited& inherited) {
    Area clip = pixels;
    if (inherited.masked) {
      // Masks are measured in units of `kScreenSize`, clips in pixels. When the pass has two
      // pixels to a unit, a mask from 100 to 300 becomes 200 to 600, counted from the corner of
      // the pass.
      Vec2 scale = pixels.Size() / kScreenSize;
      clip = clip.Within({pixels.min + inherited.clip.min * scale, pixels.min + inherited.clip.max * scale});
    }
    for (const auto& component : object.Components())
      if (component->GetRole() == Component::Role::Renderer && component->IsLive() && !clip.IsEmpty())
        PaintOne(painter, static_cast<const Renderer&>(*component), inherited.alpha, clip);
  });
}

// Tests the sphere around the mesh against the view, and answers the distance ahead if it is inside.
std::optional<float> DistanceIfSeen(const MeshRenderer& renderer, const Camera& camera, const Lens& lens) {
  if (!renderer.mesh || !(camera.layers & LayerBit(renderer.Owner().Layer()))) return {};
  Bounds bounds = renderer.WorldBounds();
  Vec3 centre(lens.view * Vec4(bounds.Centre(), 1));
  float radius = glm::length(bounds.Size()) / 2, farthest = centre.z + radius;
  if (radius <= 0 || farthest < camera.nearClip || centre.z - radius > camera.farClip) return {};
  // Bending moves a point by the square of its distance, so the sphere is widened by the largest
  // shift it can have. With a radius of 2, a bend of length 0.001 and a farthest point 50 ahead,
  // the slack is 2 + 2.5 = 4.5.
  float slack = radius + glm::length(Atmosphere::Get().bend) * farthest * farthest;
  // The projection's diagonal holds one over the half size of the view at distance 1. Measuring at
  // the sphere's farthest point takes the view at its widest there, so a mesh may be kept
  // needlessly but is not dropped while part of it shows.
  Vec2 half = (camera.orthographic ? 1 : farthest) / Vec2(lens.projection[0][0], lens.projection[1][1]);
  if (std::abs(centre.x) > half.x + slack || std::abs(centre.y) > half.y + slack) return {};
  return centre.z;
}

void SortAndPaint(std::vector<Item> items, Pass& pass) {
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    // A lower order goes first, then the farther item: distances 30 and 10 compare as -30 and -10,
    // so 30 is painted first. Equal items keep the order in which they were listed.
    return std::pair(a.order, -a.distance) < std::pair(b.order, -b.distance);
  });
  Painter painter(pass.lens, pass.flat);
  for (const Item& item : items) {
    auto* canvas =
        item.what->GetRole() == Component::Role::Canvas ? static_cast<const Canvas*>(item.what) : nullptr;
    painter.SetInAtmosphere(!canvas || canvas->mode == Canvas::Mode::InWorld);
    if (canvas) PaintCanvas(painter, *canvas, pass.lens.pixels);
    else if (typeid(*item.what) == typeid(MeshRenderer))
      pass.blended.push_back({static_cast<const MeshRenderer*>(item.what), painter.Cut()});
    else PaintOne(painter, static_cast<const Renderer&>(*item.what), 1, pass.lens.pixels);
  }
  // Merging waits until the list is complete, because it renumbers the batches that the blended
  // meshes refer to.
  MergeBatches(pass);
}

bool DrawnAlike(const FlatList::Batch& a, const FlatList::Batch& b) {
  return a.fill == b.fill && a.picture == b.picture && a.clip.min == b.clip.min && a.clip.max == b.clip.max;
}

// With a pixel to spare, for edges that fall between pixels.
bool Touch(const Area& a, const Area& b) {
  return a.min.x <= b.max.x + 1 && b.min.x <= a.max.x + 1 && a.min.y <= b.max.y + 1 && b.min.y <= a.max.y + 1;
}

Pass CameraPass(const Camera& camera, const Contents& contents, Vec2 pixels) {
  Pass pass;
  pass.camera = &camera;
  // Rounding both edges to whole pixels lets viewports that share an edge meet without a gap or an
  // overlap.
  Area area{glm::round(camera.viewport.min * pixels), glm::round(camera.viewport.max * pixels)};
  pass.lens = {camera.View(), camera.Projection(), area};
  std::vector<Item> solids, rest;
  for (const MeshRenderer* mesh : contents.meshes)
    if (auto distance = DistanceIfSeen(*mesh, camera, pass.lens))
      (mesh->IsSolid() ? solids : rest).push_back({mesh, mesh->order, *distance});
  // Near things first, so that what they hide is never shaded.
  std::stable_sort(solids.begin(), solids.end(), [](const Item& a, const Item& b) {
    return std::pair(a.order, a.distance) < std::pair(b.order, b.distance);
  });
  for (const Item& item : solids) pass.solids.push_back(static_cast<const MeshRenderer*>(item.what));
  // Unlike meshes, these are tested only by layer, and their distance is taken from the object's
  // position, not from the middle of its bounds.
  for (const Item& item : contents.inWorld)
    if (const Object& object = item.what->Owner(); camera.layers & LayerBit(object.Layer()))
      rest.push_back({item.what, item.order, (pass.lens.view * Vec4(object.Position(), 1)).z});
  SortAndPaint(std::move(rest), pass);
  return pass;
}

Pass ScreenPass(const Contents& contents, Vec2 pixels) {
  constexpr float kDepth = 10000;
  Pass pass;
  // One unit of `kScreenSize` spans the same share of the picture whatever its size in pixels,
  // with y running upward.
  pass.lens = {Mat4(1), glm::orthoLH_NO(0.f, kScreenSize.x, 0.f, kScreenSize.y, -kDepth, kDepth), {{0, 0}, pixels}};
  SortAndPaint(contents.overScreen, pass);
  return pass;
}

}  // namespace

// Each batch looks back through the merged ones for one drawn alike and gives up at the first
// other batch that it touches. For a panel, its letters and a second panel clear of those letters,
// the second panel joins the first, and two draws are left. This relies on `blended` being in
// rising order of `afterBatches`.
void MergeBatches(Pass& pass) {
  FlatList& flat = pass.flat;
  std::vector<FlatList::Batch> merged;
  // The batches that each merged one draws, in their order.
  std::vector<std::vector<size_t>> members;
  auto blended = pass.blended.begin();
  for (size_t index = 0, floor = 0; index < flat.batches.size(); ++index) {
    // A mesh due before this batch now counts merged batches. Raising `floor` to that count stops
    // later batches from joining one that is drawn before the mesh.
    for (; blended != pass.blended.end() && blended->afterBatches == index; ++blended)
      blended->afterBatches = floor = merged.size();
    const FlatList::Batch& batch = flat.batches[index];
    // The value `merged.size()` means that no match has been found yet.
    size_t into = merged.size();
    for (size_t at = merged.size(); at-- > floor && into == merged.size();) {
      if (DrawnAlike(merged[at], batch)) into = at;
      else if (Touch(merged[at].bounds, batch.bounds)) break;
    }
    if (into == merged.size()) {
      merged.push_back(batch);
      members.emplace_back();
    }
    // The bounds grow to cover both, so that later batches are tested against all that this one
    // draws.
    merged[into].bounds = {glm::min(merged[into].bounds.min, batch.bounds.min),
                           glm::max(merged[into].bounds.max, batch.bounds.max)};
    members[into].push_back(index);
  }
  for (; blended != pass.blended.end(); ++blended) blended->afterBatches = merged.size();
  std::vector<uint32_t> indices;
  indices.reserve(flat.indices.size());
  // A batch draws one unbroken run of indices, so the runs of its members are copied together. If
  // runs of 6, 12 and 6 indices merge first with third, the new batches start at 0 and 12. The
  // vertices stay where they are.
  for (size_t into = 0; into < merged.size(); ++into) {
    merged[into].firstIndex = uint32_t(indices.size());
    for (size_t index : members[into])
      indices.insert(indices.end(), flat.indices.begin() + flat.batches[index].firstIndex,
                     flat.indices.begin() + long(flat.EndOf(index)));
  }
  // The old indices and batches are both read until the loop above ends, so they are replaced only
  // here.
  flat.indices = std::move(indices);
  flat.batches = std::move(merged);
}

std::vector<Pass> ListDrawing(Vec2 pixels) {
  // Canvases are placed before any position or matrix is read for the passes.
  Canvas::PlaceAll();
  Contents contents;
  for (Object* root : World::Get().AllRoots()) Gather(*root, false, contents);
  std::vector<Pass> passes;
  for (Camera* camera : Camera::All()) passes.push_back(CameraPass(*camera, contents, pixels));
  // The screen pass is added even with no camera or canvas, so the list is never empty and its
  // last pass is the one without a camera.
  passes.push_back(ScreenPass(contents, pixels));
  return passes;
}

}  // namespace tapyard
