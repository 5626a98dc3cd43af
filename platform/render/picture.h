#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace tapyard {

// Rows from the top, four bytes a pixel, with the colours multiplied by alpha.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), bytes(size_t(width) * size_t(height) * 4) {}

  Color At(int x, int y) const;
  void Set(int x, int y, Color color);

  int width = 0, height = 0;
  std::vector<uint8_t> bytes;
};

// What the graphics card holds of a picture or a mesh.
struct Uploaded {
  virtual ~Uploaded() = default;
};

// A drawing or a bitmap. A drawing is turned into pixels when it is first seen, as fine as the window needs.
struct PictureData {
  std::string name;
  Vec2 size{};
  std::string svg{};
  Bitmap bitmap{};
  // The bitmap's half-size levels, when they were worked out with it. Let go of once the graphics card has them.
  mutable std::vector<Bitmap> smaller{};
  mutable std::unique_ptr<Uploaded> uploaded{};
};

// A shared picture, or none. A text converts to the asset of that name: `sprite.picture = "knife/log.svg"`.
class Picture {
 public:
  Picture() = default;
  Picture(const std::string& asset);
  Picture(const char* asset) : Picture(std::string(asset)) {}
  explicit Picture(Bitmap bitmap);
  // With its half-size levels worked out at once, for a picture made aside.
  static Picture WithHalvings(Bitmap bitmap);
  // A drawing written in code. Each name is made once and then shared.
  static Picture FromSvg(const std::string& name, std::string svg);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Picture&) const = default;
  const PictureData* Data() const { return data_.get(); }
  std::string Name() const { return data_ ? data_->name : ""; }
  // In pixels.
  Vec2 Size() const { return data_ ? data_->size : Vec2(0); }

 private:
  std::shared_ptr<const PictureData> data_;
};

// Lets go of the drawings that no picture refers to any more, and of their pixels. One that is asked for again is
// made again from its source.
void ForgetUnusedPictures();

// White shapes for particles, glows and shadows.
enum class Spot { Disc, Square, Glow, Ring, Star, Spark };
Picture SpotPicture(Spot spot);

Bitmap Rasterise(const std::string& svg, int width, int height);
// Four pixels to one. A side of one pixel stays one, and a last odd row or column is left out.
Bitmap Halved(const Bitmap& from);
// Each half-size level of a bitmap down to one pixel, worked out here rather than by the driver: one without a
// graphics card would build a drawing program for each new kind of picture the first time, and draw every level.
std::vector<Bitmap> Halvings(const Bitmap& bitmap);
// With the colours divided by alpha again, as PNG files and window icons hold them.
Bitmap Unmultiplied(Bitmap bitmap);
std::string EncodePng(const Bitmap& bitmap);
// Empty if the bytes are not a picture.
Bitmap DecodePng(const std::string& bytes);

}  // namespace tapyard
