/*
 * Fills a loading bar and runs the dots of its text, then goes on to the target scene. Showing the
 * view is what starts the timed change.
 */
#include "games/stack_smash/loading.h"

#include "games/stack_smash/views.h"
#include "kit/motion.h"

namespace tapyard::stack_smash {

void Tuml_SceneLoader::OnStart() {
  Views().OnLoadingSceneDone(ActiveScene().name);
  Start(RunningText());
}

Routine Tuml_SceneLoader::RunningText() {
  // The count goes 1, 2, 3 and back to 1.
  for (size_t dots = 1;; dots = dots % 3 + 1) {
    Views().loadingViewControl->SetLoadingText("LOADING" + std::string(dots, '.'));
    co_yield Seconds(0.1f);
  }
}

// There is no target when the program was started in the loading scene.
void Tuml_SceneLoader::LoadScene(float delay) {
  // The target is read when the delay ends. The namespace is needed, as the method's own name
  // hides the free function.
  Schedule(delay, [] { tapyard::LoadScene(targetScene->empty() ? kHomeScene : *targetScene); });
}

void Tuml_LoadingViewController::OnShow() {
  constexpr float kFillingTime = 0.5f;
  Ref<Tuml_SceneLoader>(FindFirst<Tuml_SceneLoader>())->LoadScene(kFillingTime + 0.1f);
  Start(kit::Over(kFillingTime, [this](float part) { loadingSlider->fillAmount = 0.99f * part; }));
}

}  // namespace tapyard::stack_smash
