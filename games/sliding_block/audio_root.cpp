/*
 * Plays the puzzle's clips through audio sources on one lasting object, and turns the back key
 * into a step back from whichever panel is showing. PlayAudioClip lists the one-shot sources in
 * asgroups, which the recycle routine thins out.
 */
#include "games/sliding_block/audio_root.h"

#include "games/sliding_block/game_screen.h"
#include "games/sliding_block/menus.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {
namespace {

bool IsInView(const char* panelName) {
  // A panel counts as in view when its local x is within 1 of zero; a missing one does not.
  Object* panel = FindObject(panelName);
  return panel && std::abs(panel->LocalPosition().x) < 1;
}

void GoOnePanelBack() {
  if (auto* hints = FindFirst<Qal_TipPanel>(); hints && hints->IsShown()) hints->noHandler();
  else if (IsInView("all_game")) FindFirst<Qal_MainScript>()->loadLevelScene();
  else if (IsInView("all_level")) FindFirst<Qal_LevelMenu>()->GoBack();
}

}  // namespace

void Qal_musicScript::OnStart() {
  if (opensMainMenu) LoadScene("cratejam/GameLevel/Qal_MainMenu");
  // A later copy destroys itself here, before it can start a second recycle routine.
  if (std::exchange(*loaded, true)) return Destroy(Owner());
  KeepAcrossScenes(Owner());
  Start(recycle());
}

void Qal_musicScript::OnFrame() {
  if (!BackPressed() || ActiveScene().game != "sliding_block") return;
  SetTimeScale(1);
  LogInfo(ActiveScene().name);
  GoOnePanelBack();
}

Ref<AudioSource> Qal_musicScript::PlayAudioClip(const Sound& clip, bool isloop) {
  if (!clip) return {};
  std::vector<AudioSource*> sources = Owner().AllBelow<AudioSource>();
  auto same = FindBy(sources, &AudioSource::clip, clip);
  // A loop reuses the source that already has its clip, while each effect gets a new one.
  AudioSource& source = isloop && same != sources.end() ? **same : Owner().Add<AudioSource>(clip);
  source.loop = isloop;
  source.Play();
  if (!isloop) asgroups.emplace_back(source);
  return source;
}

Routine Qal_musicScript::recycle() {
  constexpr size_t kMost = 30, kPruned = 15;
  for (;;) {
    co_yield Seconds(0.1f);
    // At 31 sources the 15 oldest go and 16 stay.
    if (asgroups.size() <= kMost) continue;
    for (size_t index = 0; index < kPruned; ++index) Remove(asgroups[index]);
    asgroups.erase(asgroups.begin(), asgroups.begin() + kPruned);
  }
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
