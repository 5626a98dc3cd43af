#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/event.h"
#include "platform/ui/image.h"
#include "platform/ui/taps.h"
#include "platform/ui/text.h"

namespace tapyard {

// Sinks under the finger, and pales while it is not interactable if its object has a Group.
class Button : public Control {
 public:
  Event<> onClick, onPress, onRelease;
  // What sinks: by `sink` pixels, or without them by shrinking a little.
  Ref<Object> face;
  float sink = 0;
  // For a game that does not play its button sounds itself.
  Sound sound;

  // Adds a method of a component to `onClick`, with any arguments it needs.
  template <class T, class Method, class... Args>
  Button& Calls(T& target, Method method, Args... args) {
    onClick.Add(Bind(target, method, args...));
    return *this;
  }
  Button& Calls(std::function<void()> call);
  Button& Sounding(Sound click);

  void OnPress() override;
  void OnRelease() override;
  void OnClick() override;

 private:
  void OnLateFrame() override;
  void OnDisable() override { Sink(false); }
  void Sink(bool down);

  bool down_ = false, pale_ = false;
};

// A button that is on or off, and shows `onFace` or `offFace` to say which.
class Toggle : public Button {
 public:
  Ref<Object> onFace, offFace;
  Event<bool> onChange;

  bool IsOn() const { return on_; }
  // Raises `onChange` if the value changes.
  void SetOn(bool on);
  void OnClick() override;

 private:
  void OnEnable() override { SetOn(on_); }

  bool on_ = false;
};

// A value between `least` and `most`, set by the finger along its width.
class Slider : public Control {
 public:
  float least = 0, most = 1;
  bool wholeNumbers = false;
  Ref<Image> bar;
  Ref<Object> knob;
  Event<float> onChange;

  float Value() const { return value_; }
  // Raises `onChange` if the value changes.
  void SetValue(float value);
  void OnPress() override { OnHold(); }
  void OnHold() override;

 private:
  void OnEnable() override { Show(); }
  void Show();
  Area Travel() const;

  float value_ = 0;
};

// A line of text that takes the keyboard while it is selected. Selecting it marks the whole text, which
// Ctrl+C copies and typing replaces.
class InputField : public Control {
 public:
  Ref<Text> label;
  // Shows while the whole text is marked.
  Ref<Object> highlight;
  std::string text, placeholder;
  size_t longest = 200;
  bool readOnly = false;
  Event<const std::string&> onChange, onEndEdit;

  void OnPress() override { editing_ = marked_ = true; }

 private:
  void OnLateFrame() override;
  void OnDisable() override { EndEdit(); }
  void TakeKeys();
  void EndEdit();

  bool editing_ = false, marked_ = false;
};

}  // namespace tapyard
