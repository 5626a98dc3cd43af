#include "platform/render/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <bit>
#include <tuple>
#include <utility>

#include "platform/scene/aside.h"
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

struct Font::Field {
  std::shared_ptr<uint8_t> pixels;
  int width = 0, height = 0, left = 0, top = 0;
};

Font::Font()
    : letters_(std::make_unique<Face>(TAPYARD_TEXT_FONT, 0)),
      icons_(std::make_unique<Face>(TAPYARD_ICON_FONT, kMiddle - 0.5f)) {}

Font& Font::Get() {
  static Font font;
  return font;
}

// Icons fill the em above the baseline, so they are lowered to the middle of the line.
const Font::Face& Font::FaceOf(char32_t character) const {
  return character >= 0xe000 && character <= 0xf8ff ? *icons_ : *letters_;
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
  if (!glyphs_.contains(character)) {
    Reserve(character);
    Fill(character, FieldOf(character));
  } else if (waiting_.contains(character)) {
    auto batch = std::find_if(expected_.begin(), expected_.end(), [&](const Batch& batch) {
      return batch.characters.find(character) != batch.characters.npos;
    });
    Fill(*batch);
    expected_.erase(batch);
  }
  return glyphs_.at(character).glyph;
}

void Font::Expect(std::string_view text) {
  Batch batch;
  for (char32_t character : DecodeUtf8(text)) {
    if (character == '\n' || glyphs_.contains(character)) continue;
    Reserve(character);
    waiting_.insert(character);
    batch.characters.push_back(character);
  }
  if (batch.characters.empty()) return;
  batch.fields = DoAside([this, characters = batch.characters] {
    std::vector<Field> fields;
    for (char32_t character : characters) fields.push_back(FieldOf(character));
    return fields;
  });
  expected_.push_back(std::move(batch));
}

// Each glyph has its place already, so the fields go in as they are ready.
void Font::PlaceExpected() {
  std::erase_if(expected_, [this](const Batch& batch) {
    if (!batch.fields.IsReady() && !batch.fields.WasDropped()) return false;
    Fill(batch);
    return true;
  });
  if (!std::exchange(printableExpected_, true)) ExpectPrintable();
}

// Texts that change in play, as scores, counts and prices, meet new characters there. After the first frame, which
// waits only for the glyphs that it shows, the printable ones are worked out too, a few at a time side by side.
void Font::ExpectPrintable() {
  constexpr int kFirst = ' ', kLast = '~', kAtATime = 4;
  for (int first = kFirst; first <= kLast; first += kAtATime) {
    std::string printable;
    for (int character = first; character < first + kAtATime && character <= kLast; ++character)
      printable += char(character);
    Expect(printable);
  }
}

void Font::Fill(const Batch& batch) {
  const std::vector<Field>& fields = batch.fields.Get();
  for (size_t index = 0; index < fields.size(); ++index) {
    Fill(batch.characters[index], fields[index]);
    waiting_.erase(batch.characters[index]);
  }
}

Font::Field Font::FieldOf(char32_t character) const {
  const Face& face = FaceOf(character);
  Field field;
  field.pixels.reset(stbtt_GetCodepointSDF(&face.info, face.perEm * kEm, int(character), kSpread, 128,
                                           127.f / kSpread, &field.width, &field.height, &field.left, &field.top),
                     free);
  return field;
}

// A glyph's place in the atlas is settled when the glyph is first met, in the order met, so that the atlas is laid
// out alike on every run that meets the same texts, however soon their fields are ready. The field's box is that
// of the outline with the spread around it.
void Font::Reserve(char32_t character) {
  const Face& face = FaceOf(character);
  float scale = face.perEm * kEm;
  int left = 0, top = 0, right = 0, bottom = 0;
  stbtt_GetCodepointBitmapBoxSubpixel(&face.info, int(character), scale, scale, 0, 0, &left, &top, &right, &bottom);
  Placed& placed = glyphs_[character];
  if (left == right || top == bottom) return;
  int width = right - left + 2 * kSpread, height = bottom - top + 2 * kSpread;
  left -= kSpread;
  top -= kSpread;
  if (x_ + width > kAtlasSize) {
    x_ = 0;
    y_ += std::exchange(rowHeight_, 0);
  }
  if (y_ + height > kAtlasSize) return;
  placed = {.x = x_, .y = y_, .width = width, .height = height};
  Vec2 corner = Vec2(left, -top - height) / float(kEm) + Vec2(0, face.lift);
  placed.glyph = {{corner, corner + Vec2(width, height) / float(kEm)},
                  {Vec2(x_, y_ + height) / float(kAtlasSize), Vec2(x_ + width, y_) / float(kAtlasSize)}};
  x_ += width + 1;
  rowHeight_ = std::max(rowHeight_, height + 1);
}

void Font::Fill(char32_t character, const Field& field) {
  const Placed& placed = glyphs_.at(character);
  if (!field.pixels || field.width != placed.width || field.height != placed.height) return;
  for (int row = 0; row < field.height; ++row)
    std::copy_n(field.pixels.get() + row * field.width, field.width,
                &atlas_[size_t((placed.y + row) * kAtlasSize + placed.x)]);
  ++version_;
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
