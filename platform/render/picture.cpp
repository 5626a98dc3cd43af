/*
 * Makes shared pictures from SVG text, bitmaps and PNG bytes, and turns pixels back into PNG.
 * Named drawings live in one table, which FromSvg fills and ForgetUnusedPictures thins out;
 * pictures made from a bitmap stay outside it and go with their last holder. Loaded pixels pass
 * through TakeSurface, which multiplies colours by alpha, and EncodePng undoes that through
 * Unmultiplied. The table has no lock, so calls that reach it must not overlap between threads.
 */
#include "platform/render/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <stb_image_write.h>

#include <map>

#include "platform/scene/fault.h"
#include "platform/storage/files.h"

namespace tapyard {
namespace {

using KnownPictures = std::map<std::string, std::shared_ptr<const PictureData>>;

// Never destroyed: the graphics context may be gone by the time the program's statics are.
KnownPictures& AllKnown() {
  static auto& pictures = *new KnownPictures;
  return pictures;
}

// Asking for an unknown name adds an empty entry. The reference stays valid while other names are
// added, so FromSvg can fill the entry through it.
std::shared_ptr<const PictureData>& Known(const std::string& name) { return AllKnown()[name]; }

// The leading space keeps `stroke-width=` from passing for `width=`. The 3 skips that space, the
// equals sign and the opening quote, and strtof stops at whatever follows the number. A missing
// attribute gives 0, which FromSvg refuses.
float Attribute(const std::string& svg, const std::string& name) {
  size_t at = svg.find(" " + name + "=");
  return at == svg.npos ? 0 : std::strtof(svg.c_str() + std::min(svg.size(), at + name.size() + 3), nullptr);
}

// Converted only when its pixels are not laid out as a bitmap's already, so that a large drawing is not held
// three times over at once.
Bitmap TakeSurface(SDL_Surface* surface) {
  // Takes ownership of the surface and frees it on every path. Null is how a failed load arrives,
  // and it becomes an empty bitmap.
  if (!surface) return {};
  SDL_Surface* converted = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
  }
  if (!converted) return {};
  Bitmap bitmap(converted->w, converted->h);
  uint8_t* to = bitmap.bytes.data();
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows of a surface may be padded, so each starts at a multiple of the pitch, not where the
    // last one ended.
    const uint8_t* from = static_cast<uint8_t*>(converted->pixels) + y * converted->pitch;
    for (int x = 0; x < bitmap.width; ++x, from += 4, to += 4) {
      for (int channel = 0; channel < 3; ++channel) to[channel] = uint8_t((from[channel] * from[3] + 127) / 255);
      to[3] = from[3];
    }
  }
  SDL_FreeSurface(converted);
  return bitmap;
}

Bitmap GlowBitmap() {
  constexpr int kSize = 64;
  Bitmap bitmap(kSize, kSize);
  // Measured from pixel centres, so the glow is symmetrical. It reaches zero at half the width,
  // which leaves the corners clear.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      bitmap.Set(x, y,
                 Color(glm::smoothstep(0.f, 1.f, 1 - glm::length((Vec2(x, y) + 0.5f) * (2.f / kSize) - 1.f))));
  return bitmap;
}

}  // namespace

Color Bitmap::At(int x, int y) const {
  const uint8_t* pixel = &bytes.at(size_t(y * width + x) * 4);
  return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
}

void Bitmap::Set(int x, int y, Color color) {
  for (int channel = 0; channel < 4; ++channel)
    bytes.at(size_t((y * width + x) * 4 + channel)) = uint8_t(Clamp01(color[channel]) * 255 + 0.5f);
}

Picture::Picture(const std::string& asset) : data_(Known(asset)) {
  // The asset is read only when the table has no drawing of that name.
  if (!data_) *this = FromSvg(asset, ReadAsset(asset));
}

Picture::Picture(Bitmap bitmap) {
  Vec2 size(bitmap.width, bitmap.height);
  if (!bitmap.bytes.empty()) data_ = std::make_shared<PictureData>(PictureData{"", size, "", std::move(bitmap)});
}

Picture Picture::WithHalvings(Bitmap bitmap) {
  Picture picture(std::move(bitmap));
  if (picture) picture.data_->smaller = Halvings(picture.data_->bitmap);
  return picture;
}

Picture Picture::FromSvg(const std::string& name, std::string svg) {
  auto& known = Known(name);
  // A name already known wins and the new text is ignored, so one name must always stand for one
  // drawing.
  if (!known) {
    Vec2 size(Attribute(svg, "width"), Attribute(svg, "height"));
    if (size.x <= 0 || size.y <= 0) throw Fault(fmt::format("the drawing \"{}\" has no width and height", name));
    known = std::make_shared<PictureData>(PictureData{name, size, std::move(svg)});
  }
  Picture picture;
  picture.data_ = known;
  return picture;
}

void ForgetUnusedPictures() {
  // The table itself holds one reference, so a count of 1 means that no picture uses the drawing.
  // An entry left empty when FromSvg threw counts 0 and goes as well.
  std::erase_if(AllKnown(), [](const auto& known) { return known.second.use_count() <= 1; });
}

Picture SpotPicture(Spot spot) {
  static const Picture& glow = *new Picture(GlowBitmap());
  static const std::map<Spot, const char*> kShapes{
      {Spot::Disc, "<circle cx='48' cy='48' r='46'/>"},
      {Spot::Square, "<rect x='4' y='4' width='88' height='88' rx='18'/>"},
      {Spot::Ring, "<circle cx='48' cy='48' r='42' fill='none' stroke='#fff' stroke-width='7'/>"},
      {Spot::Star,
       "<path d='M48 10 59 36 87 38 66 57 72 84 48 70 24 84 30 57 9 38 37 36Z' stroke='#fff' "
       "stroke-width='10' stroke-linejoin='round'/>"},
      {Spot::Spark, "<path d='M48 2Q53 43 94 48Q53 53 48 94Q43 53 2 48Q43 43 48 2Z'/>"}};
  if (spot == Spot::Glow) return glow;
  // The number in the name gives each shape its own entry in the table.
  return Picture::FromSvg(fmt::format("spot {}", int(spot)),
                          fmt::format("<svg width='96' height='96'><g fill='#fff'>{}</g></svg>", kShapes.at(spot)));
}

Bitmap Halved(const Bitmap& from) {
  Bitmap half(std::max(from.width / 2, 1), std::max(from.height / 2, 1));
  // In a bitmap one pixel wide, `right` is 0 and the pixel is averaged with itself instead of
  // reading past the row; `bottom` does the same for a single row. A bitmap of 5 by 3 becomes 2 by
  // 1.
  size_t pitch = size_t(from.width) * 4, right = from.width > 1 ? 4 : 0;
  uint8_t* to = half.bytes.data();
  for (int y = 0; y < half.height; ++y) {
    const uint8_t* top = &from.bytes[size_t(2 * y) * pitch];
    const uint8_t* bottom = from.height > 1 ? top + pitch : top;
    for (int x = 0; x < half.width; ++x, top += 8, bottom += 8, to += 4)
      for (size_t channel = 0; channel < 4; ++channel)
        to[channel] =
            uint8_t((top[channel] + top[channel + right] + bottom[channel] + bottom[channel + right] + 2) / 4);
  }
  return half;
}

std::vector<Bitmap> Halvings(const Bitmap& picture) {
  std::vector<Bitmap> levels;
  if (picture.bytes.empty()) return levels;
  // Testing for empty first gives even a single pixel one level. A bitmap of 64 by 16 gets six:
  // 32x8, 16x4, 8x2, 4x1, 2x1 and 1x1.
  while (levels.empty() || levels.back().width > 1 || levels.back().height > 1)
    levels.push_back(Halved(levels.empty() ? picture : levels.back()));
  return levels;
}

Bitmap Rasterise(const std::string& svg, int width, int height) {
  // SDL reads the text in place, so `svg` must last until the close below. The SVG loader leaves
  // the source open, whereas the 1 in DecodePng has the loader close it.
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  Bitmap bitmap = TakeSurface(IMG_LoadSizedSVG_RW(source, width, height));
  SDL_RWclose(source);
  return bitmap;
}

Bitmap Unmultiplied(Bitmap bitmap) {
  for (auto pixel = bitmap.bytes.begin(); pixel != bitmap.bytes.end(); pixel += 4) {
    int alpha = pixel[3];
    // Alpha 0 would divide by zero, and at 255 the colours are already plain.
    if (alpha == 0 || alpha == 255) continue;
    // Rounding can lose a step: 200 under alpha 128 is stored as 100 and comes back as 199.
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = uint8_t(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
  }
  return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
  std::string bytes;
  auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<char*>(data), size_t(size));
  };
  bool opaque = true;
  for (size_t alpha = 3; alpha < bitmap.bytes.size() && opaque; alpha += 4) opaque = bitmap.bytes[alpha] == 255;
  const Bitmap& stored = opaque ? bitmap : Unmultiplied(bitmap);
  stbi_write_png_to_func(append, &bytes, stored.width, stored.height, 4, stored.bytes.data(), 0);
  return bytes;
}

Bitmap DecodePng(const std::string& bytes) {
  // Damaged data can still pass this test; the load then gives null and TakeSurface an empty
  // bitmap.
  if (!bytes.starts_with("\x89PNG")) return {};
  return TakeSurface(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "PNG"));
}

}  // namespace tapyard
