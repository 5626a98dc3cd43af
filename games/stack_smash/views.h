#pragma once

#include "games/stack_smash/home.h"
#include "games/stack_smash/ingame_views.h"
#include "games/stack_smash/loading.h"

namespace tapyard::stack_smash {

inline constexpr const char *kHomeScene = "Tuml_Home", *kLoadingScene = "Tuml_Loading", *kPlayScene = "Tuml_Ingame";

// Holds the one interface of the game's three scenes, runs its tweens, and changes scenes by way of the loading
// one.
class Tuml_ViewManager : public kit::Service<Tuml_ViewManager> {
 public:
  Ref<Tuml_HomeViewController> homeViewControl;
  Ref<Tuml_LoadingViewController> loadingViewControl;
  Ref<Tuml_IngameViewController> ingameViewControl;

  void OnLoadingSceneDone(const std::string& sceneName);
  // While one change is waiting, another is ignored.
  void LoadScene(std::string sceneName, float delay);
  void PlayClickButtonSound();
  // What every button that leaves a scene does.
  void ClickAndGo(const char* sceneName);

  void MoveRect(Rect& rect, Vec2 startPos, Vec2 endPos, float movingTime);
  void ScaleRect(Rect& rect, Vec2 startScale, Vec2 endScale, float scalingTime);
  void FadeImage(Image& image, float startAlpha, float endAlpha, float fadingTime);
  // From where it is, in half a second.
  void SlideTo(Rect& rect, float x) {
    MoveRect(rect, rect.AnchoredPosition(), {x, rect.AnchoredPosition().y}, 0.5f);
  }

 private:
  void OnEnable() override { SceneLoaded().WhileEnabled(*this, &Tuml_ViewManager::OnSceneLoaded); }
  void OnSceneLoaded(const SceneEntry& scene);
  void HideViews();
  void Animate(float seconds, std::function<void(float)> step);
  Routine LoadingScene(std::string sceneName, float delay);

  RoutineHandle sceneChange_;
};

inline Tuml_ViewManager& Views() { return *Tuml_ViewManager::Instance(); }
inline Tuml_PlayingViewController& PlayingView() { return *Views().ingameViewControl->playingViewControl; }

// Puts a part aside at once.
inline void Park(Rect& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }
// The finger came down in this frame, on no control or panel.
inline bool IsFreeTap() { return Finger().pressed && !SelectedObject() && !IsFingerOnInterface(); }

}  // namespace tapyard::stack_smash
