/*
 * Packs samples into blocks of bytes and unpacks them. Append writes a block's first two samples
 * plainly, then a byte that says how the rest is stored, then either coded distances or plain
 * samples. Unpack follows the same layout and rebuilds each sample from the two before it, so the
 * writing and reading halves must change together. Each block starts on a whole byte listed in
 * starts_, which lets one be read without the others.
 */
#include "platform/audio/stored_samples.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace tapyard {
namespace {

// A distance takes at most 18 bits. One that would take this many leading ones is kept whole after them.
constexpr int kEscape = 20, kWidest = 18;
// In place of the number of low bits: the block's samples follow as they are.
constexpr uint8_t kPlain = 0xff;

// The distance from the line through the two samples before.
uint32_t DistanceAt(std::span<const int16_t> samples, size_t at) {
  // After 100 and 110 the line gives 120, so a sample of 123 is off by 3. Signs are folded into
  // the lowest bit to keep small distances small: 3 becomes 6 and -3 becomes 5. Needs two samples
  // before `at`.
  int32_t off = int32_t(samples[at]) - (2 * int32_t(samples[at - 1]) - int32_t(samples[at - 2]));
  return uint32_t(off << 1) ^ uint32_t(off >> 31);
}

int16_t FromDistance(uint32_t distance, int16_t before, int16_t twoBefore) {
  int32_t off = int32_t(distance >> 1) ^ -int32_t(distance & 1);
  return int16_t(off + 2 * int32_t(before) - int32_t(twoBefore));
}

size_t BitsFor(std::span<const uint32_t> distances, int low) {
  size_t bits = 0;
  for (uint32_t distance : distances) {
    uint32_t high = distance >> low;
    // The high part is written as that many ones and a closing zero, then the low bits follow.
    // Distance 37 with 3 low bits has high part 4 and takes 4 + 1 + 3 = 8 bits.
    bits += high < kEscape ? high + 1 + size_t(low) : kEscape + kWidest;
  }
  return bits;
}

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  // The last, partly filled byte is written only here, so the bytes are complete once the writer
  // is gone.
  ~BitWriter() {
    if (filled_ > 0) bytes_.push_back(uint8_t(pending_));
  }
  void Put(uint32_t value, int bits) {
    // Lowest bits go first, and the value must have no bits set above `bits`. Fewer than 8 bits
    // wait between calls, so the 64-bit store has ample room.
    pending_ |= uint64_t(value) << filled_;
    for (filled_ += bits; filled_ >= 8; filled_ -= 8, pending_ >>= 8) bytes_.push_back(uint8_t(pending_));
  }

 private:
  std::vector<uint8_t>& bytes_;
  uint64_t pending_ = 0;
  int filled_ = 0;
};

class BitReader {
 public:
  explicit BitReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  // Past the end it reads zeros.
  uint32_t Peek(int bits) {
    // Zeros past the end matter because Unpack peeks at a full escape's length even when the last
    // code is shorter.
    for (; filled_ < bits; filled_ += 8)
      pending_ |= uint64_t(next_ < bytes_.size() ? bytes_[next_++] : 0) << filled_;
    return uint32_t(pending_ & ((uint64_t(1) << bits) - 1));
  }
  void Skip(int bits) {
    pending_ >>= bits;
    filled_ -= bits;
  }
  uint32_t Take(int bits) {
    uint32_t value = Peek(bits);
    Skip(bits);
    return value;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t next_ = 0;
  uint64_t pending_ = 0;
  int filled_ = 0;
};

void PutSample(std::vector<uint8_t>& bytes, int16_t sample) {
  bytes.push_back(uint8_t(uint16_t(sample)));
  bytes.push_back(uint8_t(uint16_t(sample) >> 8));
}

int16_t SampleAt(std::span<const uint8_t> bytes) { return int16_t(uint16_t(bytes[0] | bytes[1] << 8)); }

}  // namespace

StoredSamples::StoredSamples(std::span<const int16_t> samples) {
  for (size_t at = 0; at < samples.size(); at += kBlock)
    Append(samples.subspan(at, std::min(kBlock, samples.size() - at)));
}

void StoredSamples::Append(std::span<const int16_t> block) {
  // An empty block must add no start, or the block numbers would no longer match the sample
  // positions.
  if (block.empty()) return;
  starts_.push_back(uint32_t(bytes_.size()));
  count_ += block.size();
  for (size_t at = 0; at < std::min<size_t>(2, block.size()); ++at) PutSample(bytes_, block[at]);
  std::vector<uint32_t> distances;
  for (size_t at = 2; at < block.size(); ++at) distances.push_back(DistanceAt(block, at));
  int low = 0;
  size_t fewest = BitsFor(distances, 0);
  for (int bits = 1; bits < kWidest; ++bits)
    if (size_t needed = BitsFor(distances, bits); needed < fewest) std::tie(low, fewest) = std::pair(bits, needed);
  // Coding that saves nothing is given up for plain samples. A block of one or two samples has no
  // distances and also lands here, adding just the marker.
  if (fewest >= 16 * distances.size()) {
    bytes_.push_back(kPlain);
    for (size_t at = 2; at < block.size(); ++at) PutSample(bytes_, block[at]);
    return;
  }
  bytes_.push_back(uint8_t(low));
  BitWriter writer(bytes_);
  for (uint32_t distance : distances) {
    uint32_t high = distance >> low;
    if (high >= kEscape) {
      writer.Put((1u << kEscape) - 1, kEscape);
      writer.Put(distance, kWidest);
      continue;
    }
    writer.Put((1u << high) - 1, int(high));
    writer.Put(0, 1);
    writer.Put(distance & ((1u << low) - 1), low);
  }
}

void StoredSamples::Unpack(size_t block, std::span<int16_t, kBlock> into) const {
  // Only the last block may be short, as this count assumes. What lies past it in `into` is left
  // untouched.
  size_t count = std::min(kBlock, count_ - block * kBlock), first = std::min<size_t>(2, count);
  std::span<const uint8_t> bytes = std::span(bytes_).subspan(starts_.at(block));
  for (size_t at = 0; at < first; ++at) into[at] = SampleAt(bytes.subspan(2 * at));
  bytes = bytes.subspan(2 * first);
  if (count <= 2) return;
  uint8_t low = bytes[0];
  if (low == kPlain) {
    for (size_t at = 2; at < count; ++at) into[at] = SampleAt(bytes.subspan(1 + 2 * (at - 2)));
    return;
  }
  BitReader reader(bytes.subspan(1));
  for (size_t at = 2; at < count; ++at) {
    int high = std::countr_one(reader.Peek(kEscape));
    // Skips the ones and their closing zero, but an escape is 20 ones with no zero after them. For
    // 37 with 3 low bits, 4 ones are read, 5 bits skipped, and 4 << 3 | 5 restores it.
    reader.Skip(std::min(high + 1, kEscape));
    uint32_t distance = high >= kEscape ? reader.Take(kWidest) : uint32_t(high) << low | reader.Take(low);
    into[at] = FromDistance(distance, into[at - 1], into[at - 2]);
  }
}

int16_t StoredSamples::FirstOf(size_t block) const {
  return SampleAt(std::span(bytes_).subspan(starts_.at(block)));
}

int16_t SampleReader::At(const StoredSamples& samples, size_t at) {
  size_t block = at / StoredSamples::kBlock;
  // The unpacked block is recognised by the address of its samples, so they must stay alive and
  // unchanged while a reader uses them.
  if (from_ == &samples && which_ == block) return block_[at % StoredSamples::kBlock];
  // Leaves the unpacked block in place. Mixing between samples 4095 and 4096 would otherwise
  // unpack both blocks by turns when a slow pitch stays there for several steps.
  if (at % StoredSamples::kBlock == 0) return samples.FirstOf(block);
  block_.resize(StoredSamples::kBlock);
  samples.Unpack(block, std::span<int16_t, StoredSamples::kBlock>(block_));
  from_ = &samples;
  which_ = block;
  return block_[at % StoredSamples::kBlock];
}

}  // namespace tapyard
