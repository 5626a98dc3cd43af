#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/scene/aside.h"
#include "platform/scene/math.h"

namespace tapyard {

// Quicksand Bold, with Material Icons for the private characters. Glyphs are kept as distance fields in
// one atlas, so that they are crisp at any size. All lengths are in ems.
class Font {
 public:
  static constexpr int kAtlasSize = 1024, kEm = 56, kSpread = 7;
  // The height above the baseline that counts as the middle of a line.
  static constexpr float kMiddle = 0.35f;

  struct Glyph {
    Area area, inAtlas;
  };

  static Font& Get();

  float Advance(char32_t character, char32_t next) const;
  const Glyph& GlyphOf(char32_t character);

  // Texts are built long before some of them show, as a panel that appears later. The distance fields of their
  // glyphs are worked out aside and put in the atlas once ready, so that neither the frame that builds them nor
  // the one that first shows them stalls.
  void Expect(std::string_view text);
  void PlaceExpected();

  const std::vector<uint8_t>& Atlas() const { return atlas_; }
  // Grows whenever a glyph is added to the atlas.
  size_t Version() const { return version_; }

 private:
  struct Face;
  struct Field;
  // The glyphs of one text, worked out together.
  struct Batch {
    std::u32string characters;
    Later<std::vector<Field>> fields;
  };
  // Where a glyph lies in the atlas, in pixels; an empty one has no room.
  struct Placed {
    int x = 0, y = 0, width = 0, height = 0;
    Glyph glyph{};
  };

  Font();
  const Face& FaceOf(char32_t character) const;
  Field FieldOf(char32_t character) const;
  void ExpectPrintable();
  void Reserve(char32_t character);
  void Fill(const Batch& batch);
  void Fill(char32_t character, const Field& field);

  // Before the batches, which wait for their work as they go, and that work reads the faces.
  std::unique_ptr<const Face> letters_, icons_;
  std::unordered_map<char32_t, Placed> glyphs_;
  std::deque<Batch> expected_;
  // Those whose fields are not in the atlas yet.
  std::unordered_set<char32_t> waiting_;
  mutable std::unordered_map<uint64_t, float> advances_;
  std::vector<uint8_t> atlas_ = std::vector<uint8_t>(kAtlasSize * kAtlasSize);
  int x_ = 0, y_ = 0, rowHeight_ = 0;
  size_t version_ = 0;
  bool printableExpected_ = false;
};

std::u32string DecodeUtf8(std::string_view text);

}  // namespace tapyard
