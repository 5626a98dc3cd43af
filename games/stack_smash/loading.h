#pragma once

#include "games/stack_smash/view.h"

namespace tapyard::stack_smash {

// Runs the loading scene, and opens the scene that was asked for.
class Tuml_SceneLoader : public Component {
 public:
  static void SetTargetScene(std::string sceneName) { *targetScene = std::move(sceneName); }
  void LoadScene(float delay);

 private:
  void OnStart() override;
  Routine RunningText();

  static inline PerRun<std::string> targetScene;
};

class Tuml_LoadingViewController : public View {
 public:
  Ref<Text> loadingTxt;
  Ref<Image> loadingSlider;

  void SetLoadingText(std::string text) { loadingTxt->text = std::move(text); }

 private:
  void OnShow() override;
};

}  // namespace tapyard::stack_smash
