#include "platform/render/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/scene/fault.h"
#include "platform/storage/files.h"

namespace tapyard {

struct Font::Face {
  Face(const char* file, float lift) : bytes(ReadFile(file).value_or("")), lift(lift) {
    if (bytes.empty() || !stbtt_InitFont(&info, reinterpret_cast<const uint8_t*>(bytes.data()), 0))
      throw StartError(std::string("cannot read the font ") + file);
    perEm = stbtt_ScaleForMappingEmToPixels(&info, 1);
  }

  std::string bytes;
  stbtt_fontinfo info{};
  float lift, perEm;
};

Font& Font::Get() {
  static Font font;
  return font;
}

// Icons fill the em above the baseline, so they are lowered to the middle of the line.
const Font::Face& Font::FaceOf(char32_t character) {
  static const Face letters(TAPYARD_TEXT_FONT, 0), icons(TAPYARD_ICON_FONT, kMiddle - 0.5f);
  return character >= 0xe000 && character <= 0xf8ff ? icons : letters;
}

float Font::Advance(char32_t character, char32_t next) const {
  auto [place, isNew] = advances_.try_emplace(uint64_t(character) << 32 | next);
  if (!isNew) return place->second;
  const Face& face = FaceOf(character);
  int advance = 0;
  stbtt_GetCodepointHMetrics(&face.info, int(character), &advance, nullptr);
  if (next) advance += stbtt_GetCodepointKernAdvance(&face.info, int(character), int(next));
  return place->second = float(advance) * face.perEm;
}

const Font::Glyph& Font::GlyphOf(char32_t character) {
  auto found = glyphs_.find(character);
  return found != glyphs_.end() ? found->second : glyphs_[character] = Bake(character);
}

void Font::Expect(std::string_view text) {
  for (char32_t character : DecodeUtf8(text))
    if (character != '\n' && !glyphs_.contains(character) &&
        std::find(expected_.begin(), expected_.end(), character) == expected_.end())
      expected_.push_back(character);
}

void Font::BakeExpected(size_t count) {
  count = std::min(count, expected_.size());
  for (size_t at = 0; at < count; ++at) GlyphOf(expected_[at]);
  expected_.erase(expected_.begin(), expected_.begin() + long(count));
}

Font::Glyph Font::Bake(char32_t character) {
  const Face& face = FaceOf(character);
  int width = 0, height = 0, left = 0, top = 0;
  std::unique_ptr<uint8_t, decltype(&free)> field(
      stbtt_GetCodepointSDF(&face.info, face.perEm * kEm, int(character), kSpread, 128, 127.f / kSpread, &width,
                            &height, &left, &top),
      free);
  if (x_ + width > kAtlasSize) {
    x_ = 0;
    y_ += std::exchange(rowHeight_, 0);
  }
  if (!field || y_ + height > kAtlasSize) return {};
  for (int row = 0; row < height; ++row)
    std::copy_n(field.get() + row * width, width, &atlas_[size_t((y_ + row) * kAtlasSize + x_)]);
  Vec2 corner = Vec2(left, -top - height) / float(kEm) + Vec2(0, face.lift);
  Glyph glyph{{corner, corner + Vec2(width, height) / float(kEm)},
              {Vec2(x_, y_ + height) / float(kAtlasSize), Vec2(x_ + width, y_) / float(kAtlasSize)}};
  x_ += width + 1;
  rowHeight_ = std::max(rowHeight_, height + 1);
  return glyph;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (uint8_t byte : text) {
    if ((byte & 0xc0) == 0x80 && !characters.empty())
      characters.back() = (characters.back() << 6 | (byte & 0x3f)) & 0x1fffff;
    else characters.push_back(byte & (0x7f >> std::countl_one(byte)));
  }
  return characters;
}

}  // namespace tapyard
