/*
 * Mixes the playing sounds into the device's buffer. Each entry in the playing list finds its
 * source's settings by key, and MixOne looks them up afresh for each buffer, so a change reaches
 * sounds that have already started. The private methods expect the caller to hold the mutex, which
 * a thread can't lock twice. A source must be configured before it plays, and its sounds must go
 * before its settings do, because the lookups throw for an unknown key.
 */
#include "platform/audio/mixer.h"

#include "platform/scene/math.h"
#include "platform/scene/per_run.h"

namespace tapyard {
namespace {

constexpr size_t kMostPlaying = 64, kMostRemembered = 4096;
// About -74 dB. A gain at or below this doesn't count as heard.
constexpr float kSilent = 2e-4f;
PerRun<Mixer> mixer;

// Leaves ordinary levels alone and bends a pile-up toward full scale.
float Limit(float sample) {
  // A sample of 1.0 is 0.25 over the knee and comes out as 0.75 + 0.25 * 0.25 / 0.5 = 0.875. The
  // curve leaves the knee at slope 1, so there is no kink.
  constexpr float kKnee = 0.75f;
  float over = std::abs(sample) - kKnee;
  return over <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * over / (over + 1 - kKnee), sample);
}

}  // namespace

Mixer& Mixer::Get() { return *mixer; }

void Mixer::Configure(SourceId source, const SourceSettings& settings) {
  std::lock_guard lock(mutex_);
  sources_[source] = settings;
}

// The result points into playing_, so use it only while the lock is held and before the list
// changes.
Mixer::Playing* Mixer::MainOf(SourceId source) {
  auto found = std::find_if(playing_.begin(), playing_.end(),
                            [&](const Playing& one) { return one.source == source && !one.isOneShot; });
  return found == playing_.end() ? nullptr : &*found;
}

void Mixer::Play(SourceId source, const Sound& sound, bool isOneShot, float scale) {
  std::lock_guard lock(mutex_);
  if (!isOneShot)
    std::erase_if(playing_, [&](const Playing& one) { return one.source == source && !one.isOneShot; });
  // Only one-shots are turned away here. A main sound still gets in, so the list can grow past
  // this number.
  if (isOneShot && playing_.size() >= kMostPlaying) return;
  // The game is the name up to its first slash, "knife" for "knife/throw", or the whole name if it
  // has none.
  playing_.push_back({source, sound, sound->name.substr(0, sound->name.find('/')), isOneShot, scale});
  ClaimMusic(playing_.back());
  bool heard = GainOf(playing_.back()) > kSilent && !IsHeld(playing_.back());
  if (heard && !sound->isMusic && started_.size() < kMostRemembered) started_.push_back(sound->name);
}

void Mixer::ClaimMusic(const Playing& playing) {
  if (playing.sound->isMusic && !playing.paused && playing.game == game_) musicGame_ = game_;
}

void Mixer::Pause(SourceId source, bool paused) {
  std::lock_guard lock(mutex_);
  for (Playing& playing : playing_) {
    // Pausing lets one-shots ring out, while resuming reaches all of the source's sounds.
    if (playing.source != source || (paused && playing.isOneShot)) continue;
    playing.paused = paused;
    ClaimMusic(playing);
  }
}

void Mixer::Stop(SourceId source) {
  std::lock_guard lock(mutex_);
  std::erase_if(playing_, [&](const Playing& playing) { return playing.source == source; });
}

void Mixer::Forget(SourceId source) {
  // Stop takes the lock and releases it again, so it has to run before this method locks.
  Stop(source);
  std::lock_guard lock(mutex_);
  sources_.erase(source);
}

bool Mixer::IsPlaying(SourceId source) {
  std::lock_guard lock(mutex_);
  // One-shots count too, and so does a sound that is held by the listener's pause or by Suspend.
  return std::any_of(playing_.begin(), playing_.end(),
                     [&](const Playing& one) { return one.source == source && !one.paused; });
}

float Mixer::Time(SourceId source) {
  std::lock_guard lock(mutex_);
  Playing* main = MainOf(source);
  return main ? float(main->position / kSampleRate) : 0;
}

void Mixer::SetListenerVolume(float volume) {
  std::lock_guard lock(mutex_);
  listenerVolume_ = Clamp01(volume);
}

void Mixer::PauseListener(bool paused) {
  std::lock_guard lock(mutex_);
  listenerPaused_ = paused;
}

float Mixer::GroupDecibels(const std::string& group) {
  std::lock_guard lock(mutex_);
  // Asking for an unseen group adds it at 0 dB, a gain of 1, which is also what GroupGain gives an
  // unknown name.
  return groupDecibels_[group];
}

void Mixer::SetGroupDecibels(const std::string& group, float decibels) {
  std::lock_guard lock(mutex_);
  // NaN would pass through the clamp and on into the mixed samples, so it becomes 0 dB.
  groupDecibels_[group] = std::isnan(decibels) ? 0 : std::clamp(decibels, -80.f, 20.f);
}

void Mixer::Suspend(bool suspended) {
  std::lock_guard lock(mutex_);
  suspended_ = suspended;
}

void Mixer::EnterGame(const std::string& game) {
  std::lock_guard lock(mutex_);
  game_ = game;
  // If the entered game has no unpaused music, nothing is claimed and the earlier game's music
  // stays audible.
  for (const Playing& playing : playing_) ClaimMusic(playing);
}

void Mixer::GiveMusicTo(const std::string& game) {
  std::lock_guard lock(mutex_);
  musicGame_ = game;
}

bool Mixer::IsHeld(const Playing& playing) const {
  // Ignoring the listener's pause doesn't exempt a source from Suspend.
  return playing.paused || suspended_ || (listenerPaused_ && !sources_.at(playing.source).ignoresListenerPause);
}

// Looks up each part of the path by its own name and multiplies the gains: with Master at -20 dB
// and Music at -6 dB, "Master/Music" gives 0.1 * 0.5, about 0.05.
float Mixer::GroupGain(std::string_view path) const {
  size_t slash = path.find('/');
  auto group = groupDecibels_.find(path.substr(0, slash));
  float gain = group == groupDecibels_.end() ? 1 : std::pow(10.f, group->second / 20);
  return slash == path.npos ? gain : gain * GroupGain(path.substr(slash + 1));
}

float Mixer::GainOf(const Playing& playing) const {
  const SourceSettings& source = sources_.at(playing.source);
  if (source.mute || (playing.sound->isMusic && !musicGame_.empty() && playing.game != musicGame_)) return 0;
  return Clamp01(source.volume) * playing.scale * GroupGain(source.group) *
         (source.ignoresListenerVolume ? 1 : listenerVolume_);
}

// A change of volume is spread over the buffer, so that it makes no click. A sound whose samples are
// not ready yet keeps its time in silence.
void Mixer::MixOne(Playing& playing, std::span<float> output) {
  const SourceSettings& source = sources_.at(playing.source);
  const auto& later = playing.sound->samples;
  const auto* samples = later.IsReady() ? &later.Get() : nullptr;
  // At least 1, so that the fmod below never divides by zero.
  double count = std::max(1.0, std::round(double(playing.sound->length) * kSampleRate));
  double step = std::clamp(double(source.pitch), 0.0, 8.0);
  // A negative stored gain marks a sound that has not been mixed yet; it starts at its target
  // without a fade.
  float target = GainOf(playing), gain = playing.gain < 0 ? target : playing.gain;
  float rise = (target - gain) / float(output.size()) / kStoredFullScale;
  gain /= kStoredFullScale;  // which also turns the stored samples to full scale 1
  for (float& sample : output) {
    if (playing.position >= count) {
      playing.ended = playing.isOneShot || !source.loop;
      if (playing.ended) break;
      // Keeps the fraction that ran past the end, so a loop stays in time: 44100.5 in a clip of
      // 44100 goes on from 0.5.
      playing.position = std::fmod(playing.position, count);
    }
    size_t at = size_t(playing.position);
    if (samples && at < samples->size()) {
      float now = playing.reader.At(*samples, at),
            next = playing.reader.At(*samples, at + 1 < samples->size() ? at + 1 : 0);
      sample += gain * glm::mix(now, next, float(playing.position - double(at)));
    }
    gain += rise;
    playing.position += step;
  }
  playing.gain = target;
}

void Mixer::Mix(std::span<float> output) {
  std::fill(output.begin(), output.end(), 0.f);
  std::lock_guard lock(mutex_);
  // A held sound is skipped and its position stands still, whereas a muted one is mixed at gain 0
  // and keeps its time.
  for (Playing& playing : playing_)
    if (!IsHeld(playing)) MixOne(playing, output);
  std::erase_if(playing_, [](const Playing& playing) { return playing.ended; });
  for (float& sample : output) sample = Limit(sample);
}

std::vector<std::string> Mixer::AudibleMusic() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const Playing& playing : playing_)
    if (playing.sound->isMusic && !IsHeld(playing) && GainOf(playing) > kSilent)
      names.push_back(playing.sound->name);
  return names;
}

std::vector<std::string> Mixer::TakeStarted() {
  std::lock_guard lock(mutex_);
  return std::exchange(started_, {});
}

}  // namespace tapyard
