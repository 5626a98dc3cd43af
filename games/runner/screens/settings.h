#pragma once

#include "games/runner/music.h"
#include "games/runner/screens/loadout_state.h"

namespace tapyard::runner {

// Asks before the progress is deleted.
class DataDeleteConfirmation : public Component {
 public:
  void Open(LoadoutState& owner);
  void Confirm();
  void Deny() { Owner().SetActive(false); }

 private:
  Ref<LoadoutState> m_LoadoutState;
};

// The three volumes, which reach the mixer at once and are saved when the popup closes.
class SettingPopup : public Component {
 public:
  AudioMixer mixer;
  Ref<Slider> masterSlider, musicSlider, masterSFXSlider;
  Ref<LoadoutState> loadoutState;
  Ref<DataDeleteConfirmation> confirmationPopup;

  void Open();
  void Close();
  void DeleteData() { confirmationPopup->Open(*loadoutState); }
  void MasterVolumeChangeValue(float value) { Profile().masterVolume = Apply(AudioMixer::kMaster, value); }
  void MusicVolumeChangeValue(float value) { Profile().musicVolume = Apply(AudioMixer::kMusic, value); }
  void MasterSFXVolumeChangeValue(float value) { Profile().masterSFXVolume = Apply(AudioMixer::kEffects, value); }

 private:
  static constexpr float k_MinVolume = -80;

  // Answers the decibels that a slider's value stands for.
  float Apply(const char* parameter, float value);
};

}  // namespace tapyard::runner
