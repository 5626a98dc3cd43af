/*
 * Shows the view that belongs to the scene just entered, runs the views' tweens and starts scene
 * changes. Tweens and the waiting change are routines of this manager, not of the view that asked
 * for them, so StopAllRoutines ends them together. A change waits, names its target to the scene
 * loader and then opens the loading scene.
 */
#include "games/stack_smash/views.h"

#include "games/stack_smash/services.h"
#include "kit/motion.h"

namespace tapyard::stack_smash {

void Tuml_ViewManager::HideViews() {
  homeViewControl->Hide();
  loadingViewControl->Hide();
  ingameViewControl->Hide();
}

void Tuml_ViewManager::OnLoadingSceneDone(const std::string& sceneName) {
  HideViews();
  if (sceneName == kHomeScene) homeViewControl->Show();
  if (sceneName == kLoadingScene) loadingViewControl->Show();
  if (sceneName == kPlayScene) ingameViewControl->Show();
}

// Neither a view nor a waiting scene change may follow the player out of the game.
void Tuml_ViewManager::OnSceneLoaded(const SceneEntry& scene) {
  if (scene.name == kHomeScene || scene.name == kLoadingScene || scene.name == kPlayScene) return;
  StopAllRoutines();
  HideViews();
}

void Tuml_ViewManager::LoadScene(std::string sceneName, float delay) {
  if (!IsRunning(sceneChange_)) sceneChange_ = Start(LoadingScene(std::move(sceneName), delay));
}

// The name is taken by value, because the routine still needs it after the caller has returned.
Routine Tuml_ViewManager::LoadingScene(std::string sceneName, float delay) {
  co_yield Seconds(delay);
  Tuml_SceneLoader::SetTargetScene(sceneName);
  // The qualified name reaches the free function; the bare one would find this class's own
  // LoadScene.
  tapyard::LoadScene(kLoadingScene);
}

void Tuml_ViewManager::PlayClickButtonSound() { Sounds().PlayOneSound(Sounds().button); }

void Tuml_ViewManager::ClickAndGo(const char* sceneName) {
  PlayClickButtonSound();
  LoadScene(sceneName, 0.3f);
}

void Tuml_ViewManager::Animate(float seconds, std::function<void(float)> step) {
  Start(kit::Over(seconds, [step = std::move(step)](float part) { step(ease::InOutQuart(part)); }));
}

void Tuml_ViewManager::MoveRect(Rect& rect, Vec2 startPos, Vec2 endPos, float movingTime) {
  // Rounding forgives a fraction left by an earlier move: a part at 99.8 counts as being at 100,
  // and no tween starts.
  if (glm::round(rect.AnchoredPosition()) == endPos) return;
  Animate(movingTime,
          [=, moved = Ref<Rect>(rect)](float part) { moved->SetAnchoredPosition(Lerp(startPos, endPos, part)); });
}

void Tuml_ViewManager::ScaleRect(Rect& rect, Vec2 startScale, Vec2 endScale, float scalingTime) {
  Animate(scalingTime, [=, scaled = Ref<Object>(rect.Owner())](float part) {
    scaled->SetLocalScale({Lerp(startScale, endScale, part), 0});
  });
}

void Tuml_ViewManager::FadeImage(Image& image, float startAlpha, float endAlpha, float fadingTime) {
  Animate(fadingTime,
          [=, faded = Ref<Image>(image)](float part) { faded->color.a = Lerp(startAlpha, endAlpha, part); });
}

}  // namespace tapyard::stack_smash
