#pragma once

#include <cstdint>
#include <vector>

namespace tapyard {

// The mixer's way out, if there is a sound device.
class SoundDevice {
 public:
  // `samples` a buffer: more is later, but hiccups less when a frame is slow.
  explicit SoundDevice(int samples = 512);
  SoundDevice(const SoundDevice&) = delete;
  ~SoundDevice();

  // Without a device, or while it is not heard, sounds must still come to their ends.
  void AfterFrame(double seconds, bool heard = true);

 private:
  uint32_t device_ = 0;
  std::vector<float> unheard_;
};

}  // namespace tapyard
