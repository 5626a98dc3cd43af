/*
 * Implements a routine runner that stays across scenes, the bend of the world, a timed sound, a
 * layer change and the showing of rewarded videos.
 */
#include "games/runner/support.h"

#include "platform/services/adverts.h"

namespace tapyard::runner {

RoutineHandler& RoutineHandler::instance() {
  if (!*m_Instance) {
    *m_Instance = NewObject("RoutineHandler").Add<RoutineHandler>();
    KeepAcrossScenes((*m_Instance)->Owner());
  }
  return **m_Instance;
}

void WorldCurver::OnFrame() {
  SetGlobalValue("_CurveStrength", curveStrength);
  Atmosphere::Get().bend = {0, -curveStrength};
}

void CountdownSound::OnEnable() {
  // The time counts from here and not from the delayed start, so with a 3 second clip the object
  // goes off about 3 seconds after it came on.
  m_TimeToDisable = Owner().Get<AudioSource>().clip->length;
  Start(PlayDelayed());
}

Routine CountdownSound::PlayDelayed() {
  co_yield Seconds(k_StartDelay);
  Owner().Get<AudioSource>().Play();
}

void CountdownSound::OnFrame() {
  m_TimeToDisable -= FrameTime();
  if (m_TimeToDisable < 0) Owner().SetActive(false);
}

void Helpers::SetRendererLayerRecursive(Object& root, int layer) {
  // Objects without a renderer keep their layer.
  for (Renderer* renderer : root.AllBelow<Renderer>(true)) renderer->Owner().OnLayer(layer);
}

void ShowRewardedVideo(const std::string& placement, std::function<void()> onFinished) {
  // When the placement is not ready, the caller gets no callback at all.
  if (!adverts::IsPlacementReady(placement)) return;
  adverts::ShowPlacement(placement, [onFinished](adverts::Result result) {
    if (result == adverts::Result::Finished) onFinished();
    if (result == adverts::Result::Skipped) LogInfo("The ad was skipped before reaching the end.");
    if (result == adverts::Result::Failed) LogInfo("The ad failed to be shown.");
  });
}

}  // namespace tapyard::runner
