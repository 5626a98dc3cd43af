/*
 * Gives scenes ready-made behaviour for loading, timed removal, pausing, intros and colours. Most
 * components act from OnStart or OnEnable, so their fields are set before that. Waits in game time
 * stop while the time scale is 0, and real-time clips go on.
 */
#include "kit/scene_utilities.h"

#include "kit/sound_utilities.h"
#include "platform/services/links.h"

namespace tapyard::kit {

void SetActiveIfSet(const Ref<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

void PlayAnimationOf(const Ref<Object>& object) {
  if (Animation* animation = object ? object->TryGet<Animation>() : nullptr) animation->Play();
}

void LevelLoader::OnStart() {
  if (!soundSource) soundSource = FindTagged(soundSourceTag);
}

void LevelLoader::Request(Execute execute) {
  Start(Delay(execute));
  ShowTransition();
  PlayOn(soundSource, soundLoad);
}

Routine LevelLoader::Delay(Execute execute) {
  // Without this, a request made in a pause would wait forever.
  SetTimeScale(1);
  co_yield Seconds(loadDelay);
  (this->*execute)();
}

void LevelLoader::ShowTransition() {
  if (transitionEffect) Copy(transitionEffect);
}

void LevelLoader::ExecuteLoadURL() { OpenLink(urlName); }

void TimedRemoval::OnStart() {
  // With 10 seconds and a clip of 2, the wait is 8 and the clip fills the rest.
  if (removeAnimation) removeAfterTime -= removeAnimation->Length();
  Start(RemoveAfterTime(removeAfterTime));
}

Routine TimedRemoval::RemoveAfterTime(float delay) {
  co_yield Seconds(delay);
  if (removeAnimation) {
    // Keeps an earlier animation from moving the object against the exit clip.
    if (Animation* earlier = Owner().TryGet<Animation>()) earlier->Stop();
    float length = Owner().Add<Animation>(*removeAnimation).CurrentClip().Length();
    co_yield Seconds(length);
  }
  OnRemoval();
  Destroy(Owner());
}

void DefaultSelection::OnEnable() {
  if (selectedButton) Select(selectedButton);
}

void TimePause::OnStart() {
  if (pauseOnStart) Pause();
}

void TimePause::Pause() {
  // A second Pause keeps the stored scale; storing 0 would leave Resume with nothing to give back.
  if (TimeScale() != 0) prevTimeScale = TimeScale();
  SetTimeScale(0);
}

void RealTimeIntro::OnEnable() {
  if (playOnEnabled) PlayAnimation();
}

void RealTimeIntro::PlayAnimation() {
  if (introAnimation.empty()) return;
  Animation& animation = Owner().Get<Animation>();
  animation.inRealTime = true;
  animation.Play(introAnimation);
}

void TextByPlatform::OnStart() { Owner().Get<Text>().text = config::IsPhone() ? mobileText : computerText; }

void ColorCycle::StepColor() {
  if (changeTime <= 0) return;
  if (changeTimeCount > 0) {
    changeTimeCount -= FrameTime();
    return;
  }
  // The count starts at 0, so the first call already steps on. Without looping, the last colour
  // stays.
  changeTimeCount = changeTime;
  if (colorIndex + 1 < int(colorList.size())) ++colorIndex;
  else if (isLooping) colorIndex = 0;
}

Color ColorCycle::Blended(Color color) const {
  // At a speed of 1 and a frame of 0.02 seconds this goes 2% of the way. An empty list makes at()
  // throw.
  return Lerp(color, colorList.at(size_t(colorIndex)), changeSpeed * FrameTime());
}

}  // namespace tapyard::kit
