/*
 * Plays effects on a shared source, settles which music object stays, and runs a stored sound
 * switch. GlobalMusic decides once, as it wakes. SoundSwitch ends both its creation and its toggle
 * in SetSound, which brings the preference, the button's look and the source's volume into line.
 */
#include "kit/sound_utilities.h"

namespace tapyard::kit {
namespace {

// Music that was started in another game is muted until it is given the turn.
void LetBeHeard(const Object& music) {
  const auto* source = music.TryGet<AudioSource>();
  // A clip named "wall/theme" gives the turn to "wall".
  if (source && source->clip) Mixer::Get().GiveMusicTo(source->clip->name.substr(0, source->clip->name.find('/')));
}

}  // namespace

void PlayOn(const Ref<Object>& source, const Sound& sound, std::optional<float> pitch) {
  if (!source || !sound) return;
  auto& audio = source->Get<AudioSource>();
  audio.pitch = pitch.value_or(audio.pitch);
  audio.PlayOneShot(sound);
}

Ref<Object> TaggedOrNone(const std::string& tag) { return tag.empty() ? nullptr : FindTagged(tag); }

void GlobalMusic::OnCreate() {
  std::vector<Object*> musics = FindAllTagged(musicTag);
  auto insists = [](const Object* music) {
    const auto* keeper = music->TryGet<GlobalMusic>();
    return keeper && keeper->instanceTime <= 0;
  };
  // Two musics stay side by side if no GlobalMusic among them has an instanceTime of 0 or less; a
  // single such keeper, this one included, makes this object go.
  if (musics.size() < 2 || std::none_of(musics.begin(), musics.end(), insists)) return;
  // With itself taken out, the front of the list is a music that remains.
  std::erase(musics, &Owner());
  LetBeHeard(*musics.front());
  DestroyNow(Owner());
}

AudioSource* SoundSwitch::FindSource() {
  if (!soundObject) soundObject = TaggedOrNone(soundObjectTag);
  return soundObject ? &soundObject->Get<AudioSource>() : nullptr;
}

void SoundSwitch::OnCreate() {
  const AudioSource* source = FindSource();
  // A stored 0.3 becomes 0 and 0.8 becomes 1, which the exact comparisons with 1 in SetSound rely
  // on.
  currentState = std::round(Clamp01(prefs::GetReal(playerPref, source ? source->volume : currentState)));
  SetSound();
}

void SoundSwitch::SetSound() {
  prefs::SetReal(playerPref, currentState);
  Owner().Get<Renderer>().color.a = currentState == 1 ? 1 : 0.5f;
  if (offMark) offMark->SetActive(currentState != 1);
  if (AudioSource* source = FindSource()) source->volume = currentState;
}

void SoundSwitch::ToggleSound() {
  currentState = 1 - currentState;
  SetSound();
}

void SoundSwitch::StartSound() {
  if (soundObject) soundObject->Get<AudioSource>().Play();
}

}  // namespace tapyard::kit
