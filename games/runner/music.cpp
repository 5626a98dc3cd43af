/*
 * Keeps the music's stems playing together and ties the mixer's three volumes to the player's
 * profile. Stems start silent as a group, and UpdateVolumes then only fades them, so a stem that
 * joins later is already in step. Volume parameters are resolved to mixer groups through kGroups,
 * which AssignOutputChannel also searches to route a single source.
 */
#include "games/runner/music.h"

#include "games/runner/profile/player_data.h"

namespace tapyard::runner {
namespace {

struct MixerGroup {
  std::string_view parameter, path;
};
constexpr MixerGroup kGroups[] = {
    {AudioMixer::kMaster, "Master"}, {AudioMixer::kMusic, "Master/Music"}, {AudioMixer::kEffects, "Master/SFX"}};

// For "Master/Music" this gives "Music". Without a slash, npos + 1 wraps to 0 and the whole path
// is kept.
std::string NameIn(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string GroupExposedAs(std::string_view parameter) {
  for (const MixerGroup& group : kGroups)
    if (group.parameter == parameter) return NameIn(group.path);
  throw Fault(fmt::format("the mixer exposes no \"{}\"", parameter));
}

}  // namespace

float AudioMixer::GetFloat(std::string_view parameter) const {
  return Mixer::Get().GroupDecibels(GroupExposedAs(parameter));
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) const {
  Mixer::Get().SetGroupDecibels(GroupExposedAs(parameter), decibels);
}

std::vector<std::string> AudioMixer::FindMatchingGroups(std::string_view text) const {
  std::vector<std::string> paths;
  for (const MixerGroup& group : kGroups)
    if (group.path.find(text) != text.npos) paths.emplace_back(group.path);
  return paths;
}

void MusicPlayer::OnCreate() {
  if (Instance()) return DestroyNow(Owner());
  BecomeInstance();
  SetTargetFrameRate(30);
  Mixer::Get().PauseListener(false);
}

void MusicPlayer::OnStart() {
  PlayerData::Create();
  PlayerData& profile = Profile();
  // masterVolume alone decides for all three: a profile never set takes the mixer's levels and is
  // saved, any other sets the mixer.
  bool wereSet = profile.masterVolume > PlayerData::kNeverSet;
  for (auto [parameter, volume] :
       {std::pair(AudioMixer::kMaster, &profile.masterVolume), std::pair(AudioMixer::kMusic, &profile.musicVolume),
        std::pair(AudioMixer::kEffects, &profile.masterSFXVolume)}) {
    if (wereSet) mixer.SetFloat(parameter, *volume);
    else *volume = mixer.GetFloat(parameter);
  }
  if (!wereSet) profile.Save();
  Start(RestartAllStems());
}

void MusicPlayer::SetStem(size_t index, Sound clip) {
  if (index >= stems.size()) return LogInfo("Trying to set an undefined stem");
  // Only stores the clip; RestartAllStems hands it to the source.
  stems[index].clip = std::move(clip);
}

Routine MusicPlayer::RestartAllStems() {
  for (Stem& stem : stems) {
    stem.source->clip = stem.clip;
    stem.source->volume = 0;
    stem.source->Play();
  }
  co_yield Seconds(0.05f);
  for (Stem& stem : stems) stem.source->volume = stem.startingSpeedRatio <= 0 ? maxVolume : 0;
}

void MusicPlayer::UpdateVolumes(float currentSpeedRatio) {
  for (Stem& stem : stems) {
    float target = stem.startingSpeedRatio <= currentSpeedRatio ? maxVolume : 0;
    // At 0.5 per second, a fade between 0 and a maxVolume of 0.1 takes 0.2 seconds.
    stem.source->volume = MoveTowards(stem.source->volume, target, 0.5f * FrameTime());
  }
}

void MusicPlayer::ChangeTheme(const Sound& theme, Component& host) {
  if (GetStem(0) == theme) return;
  SetStem(0, theme);
  host.Start(RestartAllStems());
}

void AssignOutputChannel::OnCreate() {
  auto* source = Owner().TryGet<AudioSource>();
  if (!source) {
    LogInfo("That object don't have any audio source, can't change it's output");
    return Remove(this);
  }
  std::vector<std::string> paths = MusicPlayer::Instance()->mixer.FindMatchingGroups(mixerGroup);
  if (paths.empty()) LogInfo("Could not find any group called " + mixerGroup);
  // "Master" is contained in all three paths, so the last part must match exactly; if none does,
  // the source's group is left alone.
  auto exact = FindBy(paths, NameIn, mixerGroup);
  if (exact != paths.end()) source->group = *exact;
}

}  // namespace tapyard::runner
