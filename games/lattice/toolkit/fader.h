#pragma once

#include "games/lattice/toolkit/singletons.h"

namespace tapyard::lattice {

// The cover through which every change of scene passes. Its clip covers the screen when it runs forward.
class GUI_LoadingUI : public Orvik_ComponentSingletonObject<GUI_LoadingUI> {
 public:
  static constexpr const char* kClipName = "LoadGUIAnimation";
  static inline PerRun<std::string> loadLevelName{"Levels"};

  void Open() { Run(-1); }
  void Close() { Run(1); }
  // The scene has been uncovered.
  bool isHide() const { return anima && anima->speed == -1 && !anima->IsPlaying(); }
  void LoadLevel(std::string name);

 private:
  void OnStart() override;
  void OnFrame() override;
  void Run(float speed);

  Ref<Animation> anima;
  bool isLoad = false;
};

inline void FadeTo(std::string scene) { GUI_LoadingUI::instance()->LoadLevel(std::move(scene)); }

}  // namespace tapyard::lattice
