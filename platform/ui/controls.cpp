/*
 * Turns presses, clicks, holds and typed keys into changes of state, and raises events for them.
 * Controls store the new state and update their faces before they raise a change, so handlers see
 * the finished result. The late frame pales a button that is not interactable, and there a text
 * field takes its keys and redraws its label.
 */
#include "platform/ui/controls.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/time.h"
#include "platform/services/links.h"

namespace tapyard {
namespace {

// Bytes of the form 10xxxxxx continue a UTF-8 character. For a two-byte letter the loop drops the
// second byte and the last line the first.
void DropLastCharacter(std::string& text) {
  while (!text.empty() && (text.back() & 0xc0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

Button& Button::Calls(std::function<void()> call) {
  onClick.Add(std::move(call));
  return *this;
}

Button& Button::Sounding(Sound click) {
  sound = std::move(click);
  return *this;
}

void Button::Sink(bool down) {
  constexpr float kShrink = 0.94f;
  // A repeated state ends here, so the face is never moved or shrunk twice and returns to where it
  // was.
  if (std::exchange(down_, down) == down || !face) return;
  if (sink > 0) face->SetLocalPosition(face->LocalPosition() + kUp * (down ? -sink : sink));
  else face->SetLocalScale(face->LocalScale() * (down ? kShrink : 1 / kShrink));
}

void Button::OnPress() {
  Sink(true);
  onPress.Raise();
}

void Button::OnRelease() {
  Sink(false);
  onRelease.Raise();
}

void Button::OnClick() {
  if (sound) PlayEffect(sound);
  onClick.Raise();
}

void Button::OnLateFrame() {
  // Alpha is touched only when the state flips.
  if (std::exchange(pale_, !interactable) == !interactable) return;
  if (Group* group = Owner().TryGet<Group>()) group->alpha = pale_ ? 0.6f : 1;
}

// The faces are set even without a change, but onChange is raised only for a real one.
void Toggle::SetOn(bool on) {
  if (onFace) onFace->SetActive(on);
  if (offFace) offFace->SetActive(!on);
  if (std::exchange(on_, on) != on) onChange.Raise(on);
}

void Toggle::OnClick() {
  // Flips first, so click handlers already find the new state.
  SetOn(!on_);
  Button::OnClick();
}

// Leaves a third of the height free at both ends: 300 by 60 with a central pivot runs from -130 to
// 130.
Area Slider::Travel() const {
  Area whole = Owner().Get<Rect>().Local();
  Vec2 inset(whole.Size().y / 3, 0);
  return {whole.min + inset, whole.max - inset};
}

void Slider::SetValue(float value) {
  value = std::clamp(wholeNumbers ? std::round(value) : value, least, most);
  bool changed = std::exchange(value_, value) != value;
  Show();
  if (changed) onChange.Raise(value);
}

// On that travel, a finger at 65 is at 0.75, which gives 7.5 in a range of 0 to 10.
void Slider::OnHold() { SetValue(Lerp(least, most, InverseLerp(Travel().min.x, Travel().max.x, LocalFinger().x))); }

void Slider::Show() {
  float fraction = InverseLerp(least, most, value_);
  if (bar) bar->fillAmount = fraction;
  if (knob) knob->At(Lerp(Travel().min.x, Travel().max.x, fraction), knob->LocalPosition().y);
}

void InputField::TakeKeys() {
  if (KeyPressed("Copy")) CopyToClipboard(text);
  const std::string& typed = Input::Get().typed;
  bool erases = KeyPressed("Backspace");
  if (readOnly || (typed.empty() && !erases)) return;
  // The first key replaces marked text whole; Backspace then finds nothing more to drop.
  if (std::exchange(marked_, false)) text.clear();
  if (erases) DropLastCharacter(text);
  // `longest` counts bytes, but whole characters are dropped until the text fits.
  text += typed;
  while (text.size() > longest) DropLastCharacter(text);
  onChange.Raise(text);
}

void InputField::EndEdit() {
  marked_ = false;
  // Cleared before the event, so repeated calls raise it once for an edit.
  if (std::exchange(editing_, false)) onEndEdit.Raise(text);
}

void InputField::OnLateFrame() {
  // Keys come before the end of the edit, so what is typed in the same frame as Return still
  // counts.
  if (editing_) TakeKeys();
  if (SelectedObject().Get() != &Owner() || KeyPressed("Return")) EndEdit();
  bool caret = editing_ && !readOnly && Repeat(RealTime(), 1) < 0.6f;
  if (label) label->text = text.empty() && !editing_ ? placeholder : caret && !marked_ ? text + "|" : text;
  if (highlight) highlight->SetActive(marked_ && !text.empty());
}

}  // namespace tapyard
