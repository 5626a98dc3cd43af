/*
 * Two mirrored classes turn values into a string of bytes and back. The bytes hold no names or
 * type marks, so the reader must ask for the same kinds in the same order as they were written.
 * The reader only views the bytes, and their owner must outlive it.
 */
#pragma once

#include <cstring>

#include "platform/platform.h"

namespace tapyard::runner {

// Writes the values of the save file: little-endian numbers, and texts after their length in groups of 7 bits.
class SaveWriter {
 public:
  void Int(int value) {
    // The lowest byte goes first: 258 becomes 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) bytes += char(uint32_t(value) >> shift);
  }
  void Count(size_t count) { Int(int(count)); }
  void Real(float value) {
    int bits;
    // Copying the bits keeps the exact value, where a conversion would drop the fraction.
    std::memcpy(&bits, &value, sizeof bits);
    Int(bits);
  }
  void Flag(bool value) { bytes += char(value); }

  void Text(const std::string& text) {
    size_t length = text.size();
    // The high bit says that another group follows. A length of 300 becomes 0xAC, 0x02.
    for (; length >= 0x80; length >>= 7) bytes += char(length | 0x80);
    bytes += char(length);
    bytes += text;
  }

  void Texts(const std::vector<std::string>& texts) {
    Count(texts.size());
    for (const std::string& text : texts) Text(text);
  }

  std::string bytes;
};

// Reads them back. It trusts no count or length beyond the bytes that are left, and throws Damaged instead.
class SaveReader {
 public:
  struct Damaged {};

  explicit SaveReader(std::string_view bytes) : rest_(bytes) {}

  int Int() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= Byte() << shift;
    return int(value);
  }
  // Each listed element takes at least one byte, so a count above the bytes left cannot be right.
  // A negative one becomes huge as unsigned and is refused too.
  size_t Count() { return AtMostTheRest(uint32_t(Int())); }
  float Real() {
    int bits = Int();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  bool Flag() { return Byte() != 0; }

  std::string Text() {
    uint64_t length = 0;
    // The starting group has its high bit set just to enter the loop.
    for (uint32_t shift = 0, group = 0x80; group & 0x80; shift += 7) {
      // Five groups are enough for 32 bits; a sixth means damage.
      if (shift > 28) throw Damaged{};
      group = Byte();
      length |= uint64_t(group & 0x7f) << shift;
    }
    return std::string(Take(length));
  }

  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (size_t left = Count(); left > 0; --left) texts.push_back(Text());
    return texts;
  }

 private:
  size_t AtMostTheRest(uint64_t size) const { return size <= rest_.size() ? size : throw Damaged{}; }
  uint32_t Byte() { return uint8_t(Take(1)[0]); }

  std::string_view Take(uint64_t size) {
    // The check throws before anything is taken.
    std::string_view taken = rest_.substr(0, AtMostTheRest(size));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view rest_;
};

}  // namespace tapyard::runner
