#pragma once

#include "kit/scene_utilities.h"
#include "kit/sound_utilities.h"
#include "kit/stage_controller.h"
#include "kit/stage_selector.h"
#include "kit/theme.h"

// The screens of a game with a stage menu.
namespace tapyard::kit {

inline constexpr float kCurtainSeconds = 0.25f;

// The menu, and at the build positions after it a scene for each design, which names it.
template <class Design>
SceneList StageScenes(SceneEntry menu, const std::vector<Design>& designs, void (*build)(Object&, const Design&)) {
  SceneList scenes{std::move(menu)};
  for (const Design& design : designs)
    scenes.push_back({design.scene, scenes.back().position + 1, [=](Object& scene) { build(scene, design); }});
  return scenes;
}

struct MenuWords {
  std::string title, starRule, hint;
};

// The menu's widgets, with the buttons "PrevStage", "NextStage" and "StartGame". Answers their canvas.
Object& AddStageMenu(Object& scene, StageMenu& menu, const MenuWords& words);
// The pause button and its panel, with "Resume", "PauseRestart" and "PauseStages". Answers the in-game canvas.
Object& AddStageScreens(Object& scene, StageController& game);
// The game-over panel, with "Restart" and "Stages". Its two texts are added apart, where the game looks for them.
Panel AddResultPanel(Object& parent, std::string name, StageController& game, LevelLoader& loader);
void AddResultTexts(Object& parent);

// A canvas that darkens the whole screen, and the clip that lifts it again.
Object& AddCurtain(Object& scene);
Clip FadeAway(float seconds);
// Gives the button a click that obeys the sound switch.
Button& Clicking(Button& button);

// The icon of a round button that is to be a sound switch, and the wiring of the switch that was put on it.
Object& AddSwitchIcon(Object& parent, std::string name, const char* icon, Vec2 at);
void WireSwitch(SoundSwitch& toggle);

// "SoundSwitch", at the top right.
template <class Switch>
void AddSoundSwitch(Object& parent) {
  WireSwitch(AddSwitchIcon(parent, "SoundSwitch", icon::kSound, kTopRight).Add<Switch>());
}

}  // namespace tapyard::kit
