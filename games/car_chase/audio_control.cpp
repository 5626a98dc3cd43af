/*
 * Loads, applies and stores the two volume choices. Each switch applies both when created, then
 * finds out from its own caption which of them it shows. The toggles change the shared level, the
 * caption, the live volume and the stored value together, so a later scene starts with the same
 * choice.
 */
#include "games/car_chase/audio_control.h"

namespace tapyard::car_chase {
namespace {

constexpr const char *kMusicKey = "MusicVolume", *kSoundKey = "SoundVolume";

// A stored level outside 0..1 is held to it.
float StoredVolume(const char* key, float fallback) { return Clamp01(prefs::GetReal(key, fallback)); }

}  // namespace

// Null when nothing is tagged Music or it has no source; callers must check.
AudioSource* RvkAudioControl::MusicSource() {
  Object* music = FindTagged("Music");
  return music ? music->TryGet<AudioSource>() : nullptr;
}

void RvkAudioControl::OnCreate() {
  AudioSource* music = MusicSource();
  // Lets the music play on when the sound switch sets the listener's volume to 0.
  if (music) music->ignoresListenerVolume = true;
  *currentMusicVolume = StoredVolume(kMusicKey, *currentMusicVolume);
  if (music) music->volume = *currentMusicVolume;
  *currentSoundVolume = StoredVolume(kSoundKey, *currentSoundVolume);
  Mixer::Get().SetListenerVolume(*currentSoundVolume);
  Object* caption = Owner().FindChild("Text");
  std::string words = caption ? caption->Get<Text>().text : "";
  // A caption with neither word is left as it is.
  if (words.find("MUSIC") != std::string::npos) Show("MUSIC", *currentMusicVolume);
  else if (words.find("SOUND") != std::string::npos) Show("SOUND", *currentSoundVolume);
}

// Off pales the button.
void RvkAudioControl::Show(const char* what, float volume) {
  if (Object* caption = Owner().FindChild("Text"))
    caption->Get<Text>().text = fmt::format("{}:{}", what, volume > 0 ? "ON" : "OFF");
  if (auto* face = Owner().TryGet<Image>()) face->color.a = volume > 0 ? 1 : 0.5f;
}

void RvkAudioControl::ToggleMusic() {
  float& volume = *currentMusicVolume;
  // Only a level of exactly 1 switches off. A stored 0.4 shows as ON, and the first press takes it
  // to 1.
  volume = volume == 1 ? 0 : 1;
  Show("MUSIC", volume);
  if (AudioSource* music = MusicSource()) music->volume = volume;
  prefs::SetReal(kMusicKey, volume);
}

void RvkAudioControl::ToggleSound() {
  float& volume = *currentSoundVolume;
  volume = volume == 1 ? 0 : 1;
  Show("SOUND", volume);
  Mixer::Get().SetListenerVolume(volume);
  prefs::SetReal(kSoundKey, volume);
}

}  // namespace tapyard::car_chase
