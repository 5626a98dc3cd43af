/*
 * Plays sounds through a pool of child objects that are switched off when idle and used again
 * later. A request goes through the manager, which looks for a fitting object, adds one if there
 * is none, and has it play the clip. The two switches are stored as text in the preferences;
 * sounds check theirs when they start, while the manager's frame step passes a change of the music
 * switch on to the music.
 */
#include "games/lattice/toolkit/audio.h"

namespace tapyard::lattice {

void AudionObject::Play(Sound clip, bool asMusic) {
  if (!audionSource) audionSource = Owner().Add<AudioSource>();
  audionSource->loop = isMusice = asMusic;
  audionSource->clip = audioClip = std::move(clip);
  Owner().name = audioClip->name;
  Owner().SetActive(true);
  isPlaying = true;
  // The clip is set even when muted, so music has something to start once its switch is turned on.
  if (!(isMusice ? AudionManger::musiceOff() : AudionManger::soundOff())) audionSource->Play();
}

void AudionObject::FollowMusicSwitch(bool off) {
  if (!audionSource) return LogInfo("No Have AudionSource!");
  if (off) return audionSource->Stop();
  if (audionSource->IsPlaying()) return;
  Owner().SetActive(true);
  audionSource->Play();
}

// Muted music is not playing either, but it must keep its object to be able to resume, so just
// ordinary sounds are freed here.
void AudionObject::OnFrame() {
  isPlaying = audionSource && audionSource->IsPlaying();
  if (!isPlaying && !isMusice) AudionManger::Stop(*this);
}

// The new components are woken at once because the return below already needs the instance.
AudionManger& AudionManger::inter() {
  if (!Instance()) {
    NewObject("AudionManger").Add<AudionManger>().Load();
    WakeNewComponents();
  }
  return *Instance();
}

// Changes and saves the flag; the music itself follows at the next OnFrame.
void AudionManger::SetMusiceOff(bool off) {
  inter().musiceOff_ = off;
  inter().Save();
}

void AudionManger::SetSoundOff(bool off) {
  inter().soundOff_ = off;
  inter().Save();
}

// Anything but "True", including a key that was never saved, leaves the switch on.
void AudionManger::Load() {
  musiceOff_ = prefs::GetText(kMusicOffKey) == "True";
  soundOff_ = prefs::GetText(kSoundOffKey) == "True";
}

void AudionManger::Save() const {
  prefs::SetText(kMusicOffKey, musiceOff_ ? "True" : "False");
  prefs::SetText(kSoundOffKey, soundOff_ ? "True" : "False");
}

// "Win" is looked up as "Sound/Win". Music is looked up even when muted, so that it can start
// later.
Ref<AudionObject> AudionManger::Play(const std::string& name, bool isMusice, bool isOnlyOne) {
  if (!isMusice && soundOff_) return {};
  std::string path = (isMusice ? "Musice/" : "Sound/") + name;
  if (auto found = resources->find(path); found != resources->end())
    return Play(found->second, isMusice, isOnlyOne);
  LogInfo("Not Found Audion:" + path);
  return {};
}

Ref<AudionObject> AudionManger::Play(const Sound& clip, bool isMusice, bool isOnlyOne, float /*waitTime*/) {
  if (!clip || (!isMusice && soundOff_ && !audioSources.empty())) return {};
  Ref<AudionObject> pooled = Reusable(clip, isMusice, isOnlyOne);
  if (!pooled) pooled = Grow(isMusice);
  // An active object that already has this clip is left alone, so asking again for the current
  // music does not restart it.
  if (!pooled->Owner().IsActive() || pooled->audioClip != clip) pooled->Play(clip, isMusice);
  return pooled;
}

// Music takes the existing music object whatever its clip, so a new tune replaces the old one. A
// sound takes the object with its own clip if isOnlyOne is set, and otherwise the first idle one.
Ref<AudionObject> AudionManger::Reusable(const Sound& clip, bool isMusice, bool isOnlyOne) const {
  for (const Ref<AudionObject>& pooled : audioSources)
    if (isMusice ? pooled->isMusice : isOnlyOne && pooled->audioClip == clip) return pooled;
  for (const Ref<AudionObject>& pooled : audioSources)
    if (!isMusice && !pooled->Owner().IsActive()) return pooled;
  return {};
}

AudionObject& AudionManger::Grow(bool isMusice) {
  auto& pooled = Owner().AddChild("Audion").Add<AudionObject>();
  audioSources.push_back(pooled);
  if (isMusice) musiceObj = pooled;
  return pooled;
}

void AudionManger::Stop(AudionObject& pooled) {
  pooled.time = GameTime();
  pooled.Owner().SetActive(false);
}

void AudionManger::StopMusice() {
  if (musiceObj) Stop(*musiceObj);
}

void AudionManger::OnFrame() {
  // The exchange records the new value and compares it with the last one seen. That starts as
  // false, so a switch loaded as off counts as a change in the first frame.
  if (std::exchange(curMusiceOff, musiceOff_) == musiceOff_) return;
  for (const Ref<AudionObject>& pooled : audioSources)
    if (pooled->isMusice) pooled->FollowMusicSwitch(musiceOff_);
}

void AudionPlayEventObject::PlayAudio() {
  if (!AudionManger::soundOff() && audioSource) audioSource->Play();
}

void AudionPlayEventObject::PlayAudio(const Sound& clip) {
  if (!AudionManger::soundOff()) AudionManger::inter().Play(clip);
}

}  // namespace tapyard::lattice
