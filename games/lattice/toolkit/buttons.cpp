/*
 * Gives buttons a replaceable listener, a grey state, a click sound and the wiring for the audio
 * switches. A click reaches HandleClick, which passes it on unless the button is grey. The click
 * sound is attached to the button itself, so it survives SetNewListener and still plays when the
 * button is grey.
 */
#include "games/lattice/toolkit/buttons.h"

#include "games/lattice/toolkit/audio.h"

namespace tapyard::lattice {
namespace {

// The lambdas copy what they need, so they outlive this call. The icon is read from the switch at
// the start and after each click, and a change made elsewhere does not show until then.
void StartSwitch(GUI_Button& button, bool (*isOff)(), void (*setOff)(bool), Picture offIcon, Picture onIcon) {
  auto showIcon = [=, image = button.targetGraphic] { image->picture = isOff() ? offIcon : onIcon; };
  button.SetNewListener([=](Object&) {
    setOff(!isOff());
    showIcon();
  });
  showIcon();
}

}  // namespace

void GUI_Button::OnStart() {
  if (!buttonText) buttonText = Owner().FirstBelow<Text>();
}

void GUI_Button::HandleClick() {
  if (buttonEventState == EventState::RuntimeOnly) onButtonEventClick.Raise(Owner());
}

void GUI_Button::SetNewListener(std::function<void(Object&)> callback) {
  onButtonEventClick.Clear();
  onButtonEventClick.Add(std::move(callback));
}

void GUI_Button::SetText(std::string text) {
  if (buttonText) buttonText->text = std::move(text);
}

void GUI_Button::SetGrayShader() {
  buttonEventState = EventState::Off;
  // The colour is saved just once: a second call would otherwise store the grey as the button's
  // own colour.
  if (targetGraphic && !ownColor_) ownColor_ = std::exchange(targetGraphic->color, Hex(0xa9a9b4));
}

void GUI_Button::CancelGrayShader() {
  buttonEventState = EventState::RuntimeOnly;
  if (targetGraphic && ownColor_) targetGraphic->color = *ownColor_;
  ownColor_.reset();
}

// Hiding also greys the button, and showing it again restores its colour and its listener.
void GUI_Button::SetActive(bool active) {
  active ? CancelGrayShader() : SetGrayShader();
  Owner().SetActive(active);
}

void GUI_ButtonPlaySound::OnStart() {
  if (auto* button = Owner().TryGet<GUI_Button>()) button->Calls(*this, &GUI_ButtonPlaySound::OnClickPlay);
}

void GUI_ButtonPlaySound::PlayAudio() { AudionManger::inter().Play(audioClip); }

// Both buttons and their target graphics have to be set beforehand, as AddAudioSwitches does.
void AudioSwitches::StartSwitches() const {
  StartSwitch(*musicButton, AudionManger::musiceOff, AudionManger::SetMusiceOff, musicOffIcon, musicOnIcon);
  StartSwitch(*soundButton, AudionManger::soundOff, AudionManger::SetSoundOff, soundOffIcon, soundOnIcon);
}

}  // namespace tapyard::lattice
