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
  float lift = 0;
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
  if (auto found = glyphs_.find(character); found != glyphs_.end()) return found->second;
  if (inBatches_.contains(character)) {
    auto batch = std::find_if(expected_.begin(), expected_.end(), [&](const Batch& batch) {
      return batch.characters.find(character) != batch.characters.npos;
    });
    Place(*batch);
    expected_.erase(batch);
    return glyphs_[character];
  }
  return glyphs_[character] = Place(FieldOf(character));
}

void Font::Expect(std::string_view text) {
  Batch batch;
  for (char32_t character : DecodeUtf8(text))
    if (character != '\n' && !glyphs_.contains(character) && inBatches_.insert(character).second)
      batch.characters.push_back(character);
  if (batch.characters.empty()) return;
  batch.fields = DoAside([this, characters = batch.characters] {
    std::vector<Field> fields;
    for (char32_t character : characters) fields.push_back(FieldOf(character));
    return fields;
  });
  expected_.push_back(std::move(batch));
}

// In the order expected, so that the atlas is laid out alike on every run that waits for the same batches.
void Font::PlaceExpected() {
  while (!expected_.empty() && (expected_.front().fields.IsReady() || expected_.front().fields.WasDropped())) {
    Place(expected_.front());
    expected_.pop_front();
  }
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

void Font::Place(const Batch& batch) {
  const std::vector<Field>& fields = batch.fields.Get();
  for (size_t index = 0; index < fields.size(); ++index) {
    glyphs_[batch.characters[index]] = Place(fields[index]);
    inBatches_.erase(batch.characters[index]);
  }
}

Font::Field Font::FieldOf(char32_t character) const {
  const Face& face = FaceOf(character);
  Field field;
  field.pixels.reset(stbtt_GetCodepointSDF(&face.info, face.perEm * kEm, int(character), kSpread, 128,
                                           127.f / kSpread, &field.width, &field.height, &field.left, &field.top),
                     free);
  field.lift = face.lift;
  return field;
}

Font::Glyph Font::Place(const Field& field) {
  auto [width, height, left, top] = std::tie(field.width, field.height, field.left, field.top);
  if (x_ + width > kAtlasSize) {
    x_ = 0;
    y_ += std::exchange(rowHeight_, 0);
  }
  if (!field.pixels || y_ + height > kAtlasSize) return {};
  for (int row = 0; row < height; ++row)
    std::copy_n(field.pixels.get() + row * width, width, &atlas_[size_t((y_ + row) * kAtlasSize + x_)]);
  Vec2 corner = Vec2(left, -top - height) / float(kEm) + Vec2(0, field.lift);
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
