/*
 * Turns slider positions into mixer levels and back, and replaces the saved progress once that is
 * confirmed.
 */
#include "games/runner/screens/settings.h"

namespace tapyard::runner {

void DataDeleteConfirmation::Open(LoadoutState& owner) {
  Owner().SetActive(true);
  m_LoadoutState = owner;
}

void DataDeleteConfirmation::Confirm() {
  PlayerData::NewSave();
  m_LoadoutState->Refresh();
  Owner().SetActive(false);
}

void SettingPopup::Open() {
  Owner().SetActive(true);
  masterSlider->SetValue(1 - mixer.GetFloat(AudioMixer::kMaster) / k_MinVolume);
  musicSlider->SetValue(1 - mixer.GetFloat(AudioMixer::kMusic) / k_MinVolume);
  masterSFXSlider->SetValue(1 - mixer.GetFloat(AudioMixer::kEffects) / k_MinVolume);
}

void SettingPopup::Close() {
  Profile().Save();
  Owner().SetActive(false);
}

float SettingPopup::Apply(const char* parameter, float value) {
  // A slider at 1 gives 0 decibels, at 0.5 gives -40 and at 0 gives -80. Open inverts this, so -40
  // comes back as 1 - 0.5.
  float decibels = (1 - value) * k_MinVolume;
  mixer.SetFloat(parameter, decibels);
  return decibels;
}

}  // namespace tapyard::runner
