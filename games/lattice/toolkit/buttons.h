#pragma once

#include "platform/platform.h"

namespace tapyard::lattice {

// A button with one listener of its own, and a grey look in which that listener hears nothing.
class GUI_Button : public Button {
 public:
  enum class EventState { RuntimeOnly, Off };

  Event<Object&> onButtonEventClick;
  EventState buttonEventState = EventState::RuntimeOnly;
  Ref<Text> buttonText;
  Ref<Image> targetGraphic;

  void SetNewListener(std::function<void(Object& button)> callback);
  void SetText(std::string text);
  void SetGrayShader();
  void CancelGrayShader();
  void SetActive(bool active);

 private:
  void OnCreate() override { Calls(*this, &GUI_Button::HandleClick); }
  void OnStart() override;
  void HandleClick();

  // Kept while the graphic is grey.
  std::optional<Color> ownColor_;
};

// Sounds a clip at each click of its object's button.
class GUI_ButtonPlaySound : public Component {
 public:
  Sound audioClip;

  void PlayAudio();
  void OnClickPlay() { PlayAudio(); }

 private:
  void OnStart() override;
};

// The music and sound buttons of a panel, each showing how its switch stands.
struct AudioSwitches {
  Ref<GUI_Button> musicButton, soundButton;
  Picture musicOffIcon, musicOnIcon, soundOffIcon, soundOnIcon;

  void StartSwitches() const;
};

}  // namespace tapyard::lattice
