#include "platform/render/graphics.h"

#include <GLES3/gl3.h>
#ifdef __EMSCRIPTEN__
#include <webgl/webgl2.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>
#include <glm/gtc/packing.hpp>
#include <limits>
#include <optional>
#include <unordered_map>

#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/render/shaders.h"
#include "platform/scene/aside.h"
#include "platform/scene/containers.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"

namespace tapyard {
namespace {

#include "platform/render/gl_objects.inc"

constexpr int kSamples = 4;
// A driver without a graphics card fills pixels only once it is handed what has been set up. Before a mesh of this
// many indices (ten thousand triangles), which takes this thread milliseconds to set up, what came before is handed
// over, so that the driver's threads fill it meanwhile; a graphics card takes it as a hint. Each hand-over is a
// chance for those threads to start late, so smaller meshes go together, up to a hundred at a time.
constexpr size_t kHandOverIndices = 30000, kHandOverDraws = 100;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void Scissor(Area pixels) {
  glm::ivec2 corner(glm::round(pixels.min)), size = glm::ivec2(glm::round(pixels.max)) - corner;
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, std::max(size.x, 0), std::max(size.y, 0));
}

void Viewport(Area pixels) {
  glViewport(int(pixels.min.x), int(pixels.min.y), int(pixels.Size().x), int(pixels.Size().y));
  Scissor(pixels);
}

glm::u8vec4 Bytes(Color color) { return glm::u8vec4(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f); }

// What the driver keeps of a mesh's corner: a direction needs no more than ten bits an axis, nor a colour eight
// bits a channel, to be drawn the same.
struct PackedVertex {
  Vec3 position;
  uint32_t normal;
  Vec2 uv;
  glm::u8vec4 color;
};

std::vector<PackedVertex> Packed(const std::vector<Mesh::Vertex>& vertices) {
  std::vector<PackedVertex> packed;
  packed.reserve(vertices.size());
  for (const Mesh::Vertex& vertex : vertices)
    packed.push_back(
        {vertex.position, glm::packSnorm3x10_1x2(Vec4(vertex.normal, 0)), vertex.uv, Bytes(vertex.color)});
  return packed;
}

// Gives the triangles to the driver, with indices of sixteen bits where they fit, and lets go of the mesh's own.
const Geometry& GeometryOf(const MeshData& data) {
  using Vertex = PackedVertex;
  if (!data.uploaded) {
    auto geometry = std::make_unique<Geometry>();
    geometry->Field<Vertex>(0, 3, offsetof(Vertex, position));
    geometry->Field<Vertex>(1, 4, offsetof(Vertex, normal), GL_INT_2_10_10_10_REV);
    geometry->Field<Vertex>(2, 2, offsetof(Vertex, uv));
    geometry->Field<Vertex>(3, 4, offsetof(Vertex, color), GL_UNSIGNED_BYTE);
    const Mesh& mesh = data.mesh;
    if (mesh.vertices.size() <= std::numeric_limits<uint16_t>::max() + size_t(1))
      geometry->Fill(Packed(mesh.vertices), std::vector<uint16_t>(mesh.indices.begin(), mesh.indices.end()),
                     GL_STATIC_DRAW);
    else geometry->Fill(Packed(mesh.vertices), mesh.indices, GL_STATIC_DRAW);
    data.uploaded = std::move(geometry);
    data.mesh = {};
  }
  return static_cast<const Geometry&>(*data.uploaded);
}

// Turns normals as the inverse would, but stays finite for a scale of zero.
glm::mat3 NormalMatrix(const glm::mat3& model, bool mirrored) {
  glm::mat3 across(glm::cross(model[1], model[2]), glm::cross(model[2], model[0]), glm::cross(model[0], model[1]));
  return mirrored ? -across : across;
}

bool HasMeshes(const Pass& pass) { return !pass.solids.empty() || !pass.blended.empty(); }

// A drawing turned into pixels, with its smaller levels.
struct Pixels {
  Bitmap picture;
  std::vector<Bitmap> smaller;
};

}  // namespace

class Graphics::Backend {
  // Drawings turned into pixels aside before they are first drawn. The name tells whether the address still holds
  // the same drawing.
  struct Ahead {
    std::string name;
    Later<Pixels> pixels;
  };
  using Foreseen = std::unordered_map<const PictureData*, Ahead>;

 public:
  Backend() {
    using Vertex = FlatList::Vertex;
    flat_.Field<Vertex>(0, 4, offsetof(Vertex, position));
    flat_.Field<Vertex>(1, 3, offsetof(Vertex, uv));
    flat_.Field<Vertex>(2, 4, offsetof(Vertex, color), GL_UNSIGNED_BYTE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
  }

  // Flat things smooth their own edges, so only cameras that see meshes pay for anti-aliasing.
  void Draw(glm::ivec2 size) {
    if (!picture || picture->size != size) Resize(size);
    SendNewMeshes();
    std::vector<Pass> passes = ListDrawing(Vec2(size));
    ForeseeScene();
    RasteriseAhead(passes);
    bool deep = std::any_of(passes.begin(), passes.end(), HasMeshes);
    (deep ? deep_ : picture)->Bind();
    const Camera* first = passes.front().camera;
    if (!first || !first->hasSky || first->viewport.Size() != Vec2(1)) Clear(GL_COLOR_BUFFER_BIT);
    for (const Pass& pass : passes)
      if (pass.camera) DrawPass(pass, deep);
    if (deep) deep_->CopyTo(picture->id);
    for (const Pass& pass : passes)
      if (pass.camera && pass.camera->colorSplit != Vec2(0)) SplitColors(pass.camera->colorSplit);
    picture->Bind();
    DrawPass(passes.back(), false);
    rasterised_.clear();
  }

  static void Clear(GLbitfield what) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(true);
    glClearColor(0.07f, 0.065f, 0.15f, 1);
    glClear(what);
  }

  // A mesh not drawn yet would otherwise be held twice over, in its building form and later by the driver.
  static void SendNewMeshes() {
    for (const std::weak_ptr<const MeshData>& made : TakeNewMeshes())
      if (auto mesh = made.lock()) GeometryOf(*mesh);
  }

  // A driver finishes its shaders only when they first draw, and readies a target only when it is first drawn
  // into, which costs a deep scene's first frame tens of milliseconds. This does both in a corner of the deep
  // target, which every deep frame draws over, in the states that DrawPass uses.
  void WarmUp() {
    if (warm_ || !deep_) return;
    warm_ = true;
    Target resolved({4, 4}, 0);
    deep_->Bind();
    Viewport({{0, 0}, {4, 4}});
    // The driver treats a side of a texture that is a power of two as another kind, with shaders of its own.
    for (glm::ivec2 sides : {glm::ivec2(6, 6), glm::ivec2(8, 8), glm::ivec2(6, 8), glm::ivec2(8, 6)})
      WarmUpWith(Picture(Bitmap(sides.x, sides.y)));
    deep_->CopyTo(resolved.id);
  }

  std::optional<Target> picture;

 private:
  void WarmUpWith(const Picture& blank) {
    SharedMesh box(Box(Vec3(1)));
    auto drawBoxes = [&] {
      BindPicture(*blank.Data(), true);
      for (Program* program : {&plainMesh_, &texturedMesh_}) {
        program->Use();
        GeometryOf(*box.operator->()).Draw(0, 3);
      }
    };
    glEnable(GL_DEPTH_TEST);
    glDepthMask(true);
    glDisable(GL_BLEND);
    drawBoxes();
    glDepthMask(false);
    FillView(solid_, kWhite, kWhite);
    glEnable(GL_BLEND);
    drawBoxes();
    BindPicture(*blank.Data(), false);
    for (Program* program : {&solid_, &pictured_}) FillView(*program, kWhite, kWhite);
  }

  void Resize(glm::ivec2 size) {
    picture.emplace(size, 0);
    deep_.emplace(size, kSamples);
    warm_ = false;
    spare_.reset();
    fineness_ = std::clamp(std::ceil(float(size.y) / kScreenSize.y * 4) / 4, 0.75f, 2.f);
    // What was drawn ahead at the old fineness is drawn again.
    foreseen_.clear();
    foreseenRoots_.clear();
  }

  void DrawPass(const Pass& pass, bool deep) {
    if (deep) Clear(GL_DEPTH_BUFFER_BIT);
    Viewport(pass.lens.pixels);
    Switch(GL_DEPTH_TEST, deep);
    glDisable(GL_BLEND);
    if (HasMeshes(pass)) SetScene(pass);
    size_t together = 0;
    for (const MeshRenderer* solid : pass.solids) {
      if (together > 0 && (solid->mesh->indexCount >= kHandOverIndices || together == kHandOverDraws)) {
        glFlush();
        together = 0;
      }
      ++together;
      DrawMesh(*solid);
    }
    glDepthMask(false);
    if (pass.camera && pass.camera->hasSky) FillView(solid_, pass.camera->skyBottom, pass.camera->skyTop);
    glEnable(GL_BLEND);
    flat_.Fill(pass.flat.vertices, pass.flat.indices, GL_STREAM_DRAW);
    size_t drawn = 0;
    for (const Pass::BlendedMesh& mesh : pass.blended) {
      while (drawn < mesh.afterBatches) DrawBatch(pass.flat, drawn++);
      Scissor(pass.lens.pixels);
      DrawMesh(*mesh.renderer);
    }
    while (drawn < pass.flat.batches.size()) DrawBatch(pass.flat, drawn++);
  }

  // One rectangle over the whole view, behind everything.
  void FillView(Program& program, Color bottom, Color top) {
    std::vector<FlatList::Vertex> corners;
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
      corners.push_back({{uv * 2.f - 1.f, 1, 1}, {uv, 0}, Bytes(WithAlpha(uv.y > 0 ? top : bottom, 1))});
    glDisable(GL_CULL_FACE);
    program.Use();
    flat_.Fill(corners, std::vector<uint32_t>{0, 1, 2, 0, 2, 3}, GL_STREAM_DRAW);
    flat_.Draw(0, 6);
  }

  void SplitColors(Vec2 shift) {
    if (!spare_) spare_.emplace(picture->size, 0);
    picture->CopyTo(spare_->id);
    picture->Bind();
    Viewport({{0, 0}, Vec2(picture->size)});
    glDisable(GL_DEPTH_TEST);
    spare_->texture->Bind();
    split_.Use();
    split_.Set("split", shift);
    FillView(split_, kWhite, kWhite);
  }

  void DrawBatch(const FlatList& list, size_t index) {
    const FlatList::Batch& batch = list.batches[index];
    size_t end = list.EndOf(index);
    if (batch.fill == FlatList::Fill::Letters) BindLetters();
    if (batch.fill == FlatList::Fill::Picture) BindPicture(*batch.picture, false);
    (batch.fill == FlatList::Fill::Letters   ? letters_
     : batch.fill == FlatList::Fill::Picture ? pictured_
                                             : solid_)
        .Use();
    glDisable(GL_CULL_FACE);
    Scissor(batch.clip);
    flat_.Draw(batch.firstIndex, end - batch.firstIndex);
  }

  void BindLetters() {
    const Font& font = Font::Get();
    if (std::exchange(fontVersion_, font.Version()) != font.Version() || !atlas_)
      atlas_.emplace(GL_RED, glm::ivec2(Font::kAtlasSize), font.Atlas().data());
    atlas_->Bind();
  }

  bool NeedsPixels(const PictureData& data) const {
    auto* texture = static_cast<Texture*>(data.uploaded.get());
    return !texture || (!data.svg.empty() && texture->fineness != fineness_);
  }

  Pixels Rasterised(const PictureData& data) const { return Rasterised(data, fineness_); }

  static Pixels Rasterised(const PictureData& data, float fineness) {
    glm::ivec2 wanted(glm::ceil(data.size * fineness));
    Pixels pixels{data.svg.empty() ? Bitmap() : Rasterise(data.svg, wanted.x, wanted.y)};
    pixels.smaller = Halvings(pixels.picture);
    return pixels;
  }

  // A scene brings many drawings at once, so those that a picture shows for the first time are turned into
  // pixels side by side.
  void RasteriseAhead(const std::vector<Pass>& passes) {
    std::vector<const PictureData*> due;
    auto consider = [&](const PictureData* data) {
      if (data && !data->svg.empty() && NeedsPixels(*data) && !foreseen_.contains(data) && !Contains(due, data))
        due.push_back(data);
    };
    for (const Pass& pass : passes) {
      for (const FlatList::Batch& batch : pass.flat.batches)
        if (batch.fill == FlatList::Fill::Picture) consider(batch.picture);
      for (const MeshRenderer* renderer : pass.solids) consider(renderer->material->texture.Data());
      for (const Pass::BlendedMesh& mesh : pass.blended) consider(mesh.renderer->material->texture.Data());
    }
    if (due.size() < 2) return;
    std::vector<Later<Pixels>> drawing;
    for (const PictureData* data : due) drawing.push_back(DoAside([this, data] { return Rasterised(*data); }));
    for (size_t index = 0; index < due.size(); ++index) rasterised_[due[index]] = drawing[index].Get();
  }

  // A panel that a scene holds hidden, or keeps as a template to copy, would otherwise turn its drawings into
  // pixels in the frame it first shows, so each new scene has all of its pictures drawn aside from the start.
  void ForeseeScene() {
    std::vector<Object*> roots = World::Get().GameRoots(), templates = Template::Held();
    roots.insert(roots.end(), templates.begin(), templates.end());
    if (std::exchange(foreseenRoots_, roots) == roots) return;
    Foreseen kept;
    for (Object* root : roots) Foresee(*root, kept);
    foreseen_ = std::move(kept);
  }

  void Foresee(const Object& object, Foreseen& kept) {
    for (const auto& component : object.Components()) {
      const PictureData* data = PictureOf(*component);
      if (!data || data->svg.empty() || !NeedsPixels(*data) || kept.contains(data)) continue;
      auto known = foreseen_.find(data);
      if (known != foreseen_.end() && known->second.name == data->name) kept.emplace(data, known->second);
      else
        kept.emplace(data,
                     Ahead{data->name, DoAside([copy = PictureData{data->name, data->size, data->svg},
                                                fineness = fineness_] { return Rasterised(copy, fineness); })});
    }
    for (int index = 0; index < object.ChildCount(); ++index) Foresee(object.Child(index), kept);
  }

  static const PictureData* PictureOf(const Component& component) {
    if (auto* image = dynamic_cast<const Image*>(&component)) return image->picture.Data();
    if (auto* sprite = dynamic_cast<const Sprite*>(&component)) return sprite->picture.Data();
    return nullptr;
  }

  // What was drawn aside is used where it lies, and let go of once it is sent.
  const Pixels& PixelsOf(const PictureData& data, Pixels& drawnNow) {
    if (auto ahead = rasterised_.find(&data); ahead != rasterised_.end()) return ahead->second;
    auto known = foreseen_.find(&data);
    if (known != foreseen_.end() && known->second.name == data.name) return known->second.pixels.Get();
    return drawnNow = Rasterised(data);
  }

  Texture* Upload(const PictureData& data) {
    if (data.svg.empty())
      return Upload(data, data.bitmap,
                    data.smaller.empty() ? Halvings(data.bitmap) : std::exchange(data.smaller, {}));
    Pixels drawnNow;
    const Pixels& pixels = PixelsOf(data, drawnNow);
    Texture* texture = Upload(data, pixels.picture, pixels.smaller);
    rasterised_.erase(&data);
    foreseen_.erase(&data);
    return texture;
  }

  static Texture* Upload(const PictureData& data, const Bitmap& picture, const std::vector<Bitmap>& smaller) {
    if (picture.bytes.empty()) ReportFault("the picture \"" + data.name + "\" cannot be drawn");
    return new Texture(picture, smaller);
  }

  void BindPicture(const PictureData& data, bool repeats) {
    auto* texture = static_cast<Texture*>(data.uploaded.get());
    if (NeedsPixels(data)) {
      texture = Upload(data);
      texture->fineness = fineness_;
      data.uploaded.reset(texture);
    }
    texture->Bind();
    texture->Wrap(repeats);
  }

  void SetScene(const Pass& pass) {
    const Atmosphere& air = Atmosphere::Get();
    const Object& eye = pass.camera->Owner();
    for (Program* program : {&plainMesh_, &texturedMesh_}) {
      program->Use();
      program->Set("viewProjection", pass.lens.projection * pass.lens.view);
      program->Set("eye", pass.camera->orthographic ? Vec4(-eye.Forward(), 0) : Vec4(eye.Position(), 1));
      program->Set("ahead", glm::transpose(pass.lens.view)[2]);
      program->Set("toLight", Normalized(air.toLight));
      program->Set("light", Vec3(air.light));
      program->Set("skyLight", Vec3(air.skyLight));
      program->Set("groundLight", Vec3(air.groundLight));
    }
  }

  static void SetMaterial(Program& program, const MeshRenderer& renderer) {
    const Atmosphere& air = Atmosphere::Get();
    const Material& material = *renderer.material;
    float perDistance = air.fog && material.fogged ? 1 / std::max(air.fogEnd - air.fogStart, 1e-3f) : 0;
    program.Set("tint", material.color * renderer.color);
    program.Set("emission",
                Vec3(material.emission) + (material.glowValue.empty() ? 0 : GlobalValue(material.glowValue)));
    program.Set("tiling", Vec4(material.tiling, material.offset));
    program.Set("finish", material.lit ? Vec2(1, material.shine) : Vec2(0));
    program.Set("bend", material.bent ? air.bend : Vec2(0));
    program.Set("fogRange", Vec2(air.fogStart, perDistance));
    program.Set("fog", renderer.additive ? Vec4(0) : WithAlpha(air.fogColor, 1));
  }

  void DrawMesh(const MeshRenderer& renderer) {
    const Material& material = *renderer.material;
    const Mat4& model = renderer.Owner().Matrix();
    bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    Program& program = material.texture ? texturedMesh_ : plainMesh_;
    program.Use();
    if (material.texture) BindPicture(*material.texture.Data(), true);
    SetMaterial(program, renderer);
    program.Set("model", model);
    program.Set("normalMatrix", NormalMatrix(glm::mat3(model), mirrored));
    Switch(GL_CULL_FACE, !material.twoSided);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    GeometryOf(*renderer.mesh.operator->()).Draw(0, renderer.mesh->indexCount);
  }

  Geometry flat_;
  Program solid_{shaders::kFlatVertex, shaders::kFlatFragment, "SOLID"};
  Program pictured_{shaders::kFlatVertex, shaders::kFlatFragment, "PICTURE"};
  Program letters_{shaders::kFlatVertex, shaders::kFlatFragment, "LETTERS"};
  Program split_{shaders::kFlatVertex, shaders::kFlatFragment, "SPLIT"};
  Program plainMesh_{shaders::kMeshVertex, shaders::kMeshFragment, "PLAIN"};
  Program texturedMesh_{shaders::kMeshVertex, shaders::kMeshFragment, "PICTURE"};
  std::optional<Target> deep_, spare_;
  std::optional<Texture> atlas_;
  size_t fontVersion_ = 0;
  float fineness_ = 1;
  bool warm_ = false;
  std::unordered_map<const PictureData*, Pixels> rasterised_;
  Foreseen foreseen_;
  std::vector<Object*> foreseenRoots_;
};

namespace {

// The driver gives the rows from the bottom up.
void TopDownOpaque(Bitmap& bitmap) {
  glm::ivec2 size(bitmap.width, bitmap.height);
  size_t pitch = size_t(size.x) * 4;
  std::vector<uint8_t> spare(pitch);
  for (int y = 0; y < size.y / 2; ++y) {
    uint8_t *top = &bitmap.bytes[size_t(y) * pitch], *bottom = &bitmap.bytes[size_t(size.y - 1 - y) * pitch];
    std::memcpy(spare.data(), top, pitch);
    std::memcpy(top, bottom, pitch);
    std::memcpy(bottom, spare.data(), pitch);
  }
  for (size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4) bitmap.bytes[alpha] = 255;
}

// What a target holds, with its rows from the top down and every pixel opaque.
Bitmap ReadPixels(const Target& target) {
  glm::ivec2 size = target.size;
  Bitmap bitmap(size.x, size.y);
  target.Bind();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  TopDownOpaque(bitmap);
  return bitmap;
}

// Halved while it is twice too large or more, so that every pixel counts, and then fitted.
const Target& Fitted(const Target& picture, glm::ivec2 largest, std::optional<Target> (&steps)[2]) {
  const Target* from = &picture;
  for (int step = 0; glm::any(glm::greaterThan(from->size, largest)); step ^= 1) {
    Vec2 scale = Vec2(largest) / Vec2(from->size);
    glm::ivec2 size =
        glm::max(glm::ivec2(glm::round(Vec2(from->size) * std::max(0.5f, std::min(scale.x, scale.y)))), 1);
    steps[step].emplace(size, 0);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from->id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, steps[step]->id);
    glBlitFramebuffer(0, 0, from->size.x, from->size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    from = &*steps[step];
  }
  return *from;
}

}  // namespace

Graphics::Graphics() : backend_(std::make_unique<Backend>()) {}
Graphics::~Graphics() = default;

void Graphics::Draw(glm::ivec2 size) { backend_->Draw(size); }
// A browser's finish returns at once; reading a pixel back waits for the picture there too.
void Graphics::Finish() {
  glFinish();
  uint8_t pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}
void Graphics::WarmUp() { backend_->WarmUp(); }

void Graphics::Present(glm::ivec2 windowSize) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (windowSize != backend_->picture->size) Backend::Clear(GL_COLOR_BUFFER_BIT);
  backend_->picture->CopyTo(0, (windowSize - backend_->picture->size) / 2);
}

Bitmap Graphics::Read() { return ReadPixels(*backend_->picture); }

Bitmap Graphics::Read(glm::ivec2 largest) {
  std::optional<Target> steps[2];
  return ReadPixels(Fitted(*backend_->picture, largest, steps));
}

#ifdef __EMSCRIPTEN__
Graphics::Reading Graphics::ReadLater(glm::ivec2 largest) {
  std::optional<Target> steps[2];
  const Target& from = Fitted(*backend_->picture, largest, steps);
  Reading reading{0, nullptr, from.size};
  glGenBuffers(1, &reading.buffer);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, reading.buffer);
  glBufferData(GL_PIXEL_PACK_BUFFER, GLsizeiptr(from.size.x) * from.size.y * 4, nullptr, GL_STREAM_READ);
  from.Bind();
  glReadPixels(0, 0, from.size.x, from.size.y, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  reading.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  return reading;
}

bool Graphics::IsRead(const Reading& reading) {
  GLint status = GL_UNSIGNALED;
  glGetSynciv(GLsync(reading.fence), GL_SYNC_STATUS, 1, nullptr, &status);
  return status == GL_SIGNALED;
}

Bitmap Graphics::Take(Reading reading) {
  Bitmap bitmap(reading.size.x, reading.size.y);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, reading.buffer);
  glGetBufferSubData(GL_PIXEL_PACK_BUFFER, 0, GLsizeiptr(bitmap.bytes.size()), bitmap.bytes.data());
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  glDeleteBuffers(1, &reading.buffer);
  glDeleteSync(GLsync(reading.fence));
  TopDownOpaque(bitmap);
  return bitmap;
}
#endif

}  // namespace tapyard
