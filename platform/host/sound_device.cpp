/*
 * Feeds the mixer's mono float samples to SDL, which asks for them a buffer at a time. With no
 * device, or an unheard one, each frame mixes its own length and drops it.
 */
#include "platform/host/sound_device.h"

#include <SDL.h>

#include "platform/audio/mixer.h"
#include "platform/services/log.h"

namespace tapyard {

SoundDevice::SoundDevice(int samples) {
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = Uint16(samples);
  wanted.userdata = &Mixer::Get();
  wanted.callback = [](void* mixer, Uint8* bytes, int count) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size_t(count) / sizeof(float)});
  };
  // No changes to the format are allowed, so SDL converts where the device differs: 512 samples
  // reach the callback as 2048 bytes, 512 floats.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_) SDL_PauseAudioDevice(device_, 0);
  else Log("no sound device: playing silent");
}

SoundDevice::~SoundDevice() {
  if (device_) SDL_CloseAudioDevice(device_);
}

void SoundDevice::AfterFrame(double seconds, bool heard) {
  if (device_ && heard) return;
  unheard_.resize(size_t(seconds * kSampleRate));
  Mixer::Get().Mix(unheard_);
}

}  // namespace tapyard
