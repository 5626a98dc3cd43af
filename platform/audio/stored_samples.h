#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tapyard {

// Sixteen bits a sample are heard the same as floats. This stored value is full scale, 1.
inline constexpr float kStoredFullScale = 32767;

// Sixteen-bit samples, packed without loss a block at a time: each sample is kept as how far it lies from the
// line through the two before it, in as few bits as the block's distances need. A tune takes about half the
// memory of its plain samples, and unpacks to exactly them.
class StoredSamples {
 public:
  static constexpr size_t kBlock = 4096;

  StoredSamples() = default;
  explicit StoredSamples(std::span<const int16_t> samples);

  // All blocks but the last are whole.
  void Append(std::span<const int16_t> block);
  size_t size() const { return count_; }
  // Fills the start of `into` with the block's samples.
  void Unpack(size_t block, std::span<int16_t, kBlock> into) const;
  // A block's first sample is kept as it is, so it can be read without unpacking the block.
  int16_t FirstOf(size_t block) const;
  bool operator==(const StoredSamples&) const = default;

 private:
  std::vector<uint8_t> bytes_;
  std::vector<uint32_t> starts_;
  size_t count_ = 0;
};

// Reads stored samples in any order, unpacking each block as it is first needed.
class SampleReader {
 public:
  int16_t At(const StoredSamples& samples, size_t at);

 private:
  std::vector<int16_t> block_;
  const StoredSamples* from_ = nullptr;
  size_t which_ = 0;
};

}  // namespace tapyard
