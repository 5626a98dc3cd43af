/*
 * Adds the game's own behaviour to loading, sounds and colour cycling. A load request schedules
 * the load itself and then decides when its transition shows. A sound request picks a source and a
 * pitch, and a colour cycle writes its result to whichever coloured components its object has.
 */
#include "games/car_chase/utilities.h"

namespace tapyard::car_chase {

void RvkLoadLevel::OnStart() {
  LevelLoader::OnStart();
  if (auto* button = loadOnClick ? Owner().TryGet<Button>() : nullptr)
    button->Calls(*this, &LevelLoader::LoadLevel);
}

void RvkLoadLevel::Request(Execute execute) {
  SetTimeScale(1);
  Schedule(loadDelay, Bind(*this, execute));
  kit::PlayOn(soundSource, soundLoad);
  if (!transitionEffect || execute == &RvkLoadLevel::ExecuteLoadURL) return;
  // With a delay of 3 the transition comes after 2 seconds; with a delay of 1 or less it comes at
  // once.
  if (execute == &RvkLoadLevel::ExecuteLoadLevel && loadDelay > 1)
    Schedule(loadDelay - 1, Bind(*this, &RvkLoadLevel::ShowTransition));
  else ShowTransition();
}

void RvkPlaySound::OnStart() {
  if (playOnStart) PlayCurrentSound();
  if (auto* button = playOnClick ? Owner().TryGet<Button>() : nullptr)
    button->Calls(*this, &RvkPlaySound::PlayCurrentSound);
}

void RvkPlaySound::PlaySound(const Sound& clip) {
  if (!clip) return;
  // An empty tag means that the sound comes from this component's own object.
  Ref<Object> source = soundSourceTag.empty() ? Ref<Object>(Owner()) : kit::TaggedOrNone(soundSourceTag);
  if (!source || !source->TryGet<AudioSource>()) return;
  // At half speed a drawn pitch of 1.0 plays at 0.5.
  kit::PlayOn(source, clip, RandomReal(pitchRange.x, pitchRange.y) * TimeScale());
}

// The draw stays inside the list.
void RvkAnimateColors::ApplyStartColor() {
  if (colorList.empty()) return;
  int last = int(colorList.size()) - 1;
  // With four colours a draw of 0.6 gives index 2; a draw of 1 would give 4 and is cut to 3.
  int index = randomColor ? std::min(int(RandomReal() * float(colorList.size())), last) : 0;
  Apply(colorList[size_t(index)]);
}

void RvkAnimateColors::OnFrame() {
  if (colorList.empty()) return;
  if (isPaused) return ApplyStartColor();
  // The index can be set from outside, so it is brought into the list before the step and the
  // blend.
  colorIndex = std::clamp(colorIndex, 0, int(colorList.size()) - 1);
  StepColor();
  Blend();
}

void RvkAnimateColors::Apply(Color color) {
  if (auto* mesh = Owner().TryGet<MeshRenderer>()) mesh->OwnMaterial().color = color;
  if (auto* text = Owner().TryGet<Text>()) text->color = color;
  if (auto* sprite = Owner().TryGet<Sprite>()) sprite->color = color;
  if (auto* image = Owner().TryGet<Image>()) image->color = color;
}

void RvkAnimateColors::Blend() {
  // Each component blends from the colour it has now, not from one shared colour.
  if (auto* mesh = Owner().TryGet<MeshRenderer>()) mesh->OwnMaterial().color = Blended(mesh->material->color);
  if (auto* text = Owner().TryGet<Text>()) text->color = Blended(text->color);
  if (auto* sprite = Owner().TryGet<Sprite>()) sprite->color = Blended(sprite->color);
  if (auto* image = Owner().TryGet<Image>()) image->color = Blended(image->color);
}

}  // namespace tapyard::car_chase
