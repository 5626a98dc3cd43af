/*
 * Runs a level from its first tree to a win or a fail. The HUD draws the number of trees and
 * copies the matching level, whose script brings in the first tree at its start. Each further call
 * of MoveCamera brings in the next tree, and the call after the last tells the HUD to store the
 * win. In the HUD a win and a fail shut each other out.
 */
#include "games/tree_shooter/level_flow.h"

#include "games/tree_shooter/ad_manager.h"
#include "games/tree_shooter/menu.h"

namespace tapyard::tree_shooter {
namespace {

PerRun<float> levelStart{0};

void AskForAdvert() {
  if (Ref<Klv_AdManager> adverts = Klv_AdManager::instance()) adverts->ShowAd("");
}

}  // namespace

float LevelTime() { return GameTime() - *levelStart; }
void MarkLevelStart() { *levelStart = GameTime(); }
int WonLevels() { return std::max(0, prefs::GetInt(kLevelKey, 0)); }

void Klv_LevelScript::OnStart() {
  if (Object* holder = FindTagged("Cam")) CameraParent = *holder;
  MoveCamera();
}

void Klv_LevelScript::MoveCamera() {
  int count = int(TreeForLevel.size());
  // currenttree is the tree to come. With three trees, calls one to three bring in 0 to 2, the
  // fourth completes the level, and later ones only count on, so the win sounds once.
  if (currenttree == count) {
    if (Ref<Klv_InGameUi> hud = Klv_InGameUi::Instance()) {
      hud->LevelCompleteFun();
      hud->levelwin = true;
    }
    PlaySound(&Klv_SoundController::WinSound);
  } else if (currenttree < count) {
    Object& tree = *TreeForLevel[size_t(currenttree)];
    tree.SetActive(true);
    if (CameraParent) {
      MoveTo(*CameraParent, tree.Position(), 1).Eased(ease::InCubic);
      TurnTo(*CameraParent, {0, 0, 0}, 1);
    }
    PlaySound(&Klv_SoundController::TreeCompleteSound);
  }
  ++currenttree;
}

void Klv_InGameUi::OnCreate() {
  PerScene::OnCreate();
  MarkLevelStart();
  // The upper bound is left out, so this gives 3 or 4.
  n = RandomInt(3, 5);
  const Template& level = n == 3 ? ThreeLevel : FourLevel;
  if (level) level_ = Copy(*level).Get<Klv_LevelScript>();
  for (int step = 0; step < n && step < int(Steps.size()); ++step) Steps[size_t(step)]->SetActive(true);
}

void Klv_InGameUi::OnStart() {
  LevelComplete->SetActive(false);
  HUD->SetActive(true);
  Levelfail->SetActive(false);
  LevelNo->text = fmt::format("Level {}", WonLevels());
  if (Ref<Klv_SoundController> sounds = Klv_SoundController::_soundController())
    if (sounds->BGMusic && !sounds->BGMusic->IsPlaying()) sounds->BGMusic->Play();
}

void Klv_InGameUi::LevelCompleteFun() {
  // Whichever of win and fail comes first stands, and a repeated win is not counted twice.
  if (win || failed_) return;
  LevelComplete->SetActive(true);
  win = true;
  int won = WonLevels();
  // Stays at the largest int, since adding 1 there would overflow.
  prefs::SetInt(kLevelKey, won == std::numeric_limits<int>::max() ? won : won + 1);
}

void Klv_InGameUi::UpdateSteps() {
  if (i >= 0 && i < int(Steps.size()) && Steps[size_t(i)]->ChildCount() > 0) {
    Object& done = Steps[size_t(i)]->Child(0);
    done.SetActive(true);
  }
  // Counts on even when there was no mark to switch on.
  ++i;
}

bool Klv_InGameUi::Fail() {
  if (failed_ || win) return false;
  failed_ = true;
  Levelfail->SetActive(true);
  return true;
}

void Klv_InGameUi::Home() {
  AskForAdvert();
  LoadScene(kMenuScene);
}

void Klv_InGameUi::Restart() {
  AskForAdvert();
  LoadScene(ActiveScene().name);
}

}  // namespace tapyard::tree_shooter
