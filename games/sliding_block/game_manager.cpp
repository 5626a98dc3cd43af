/*
 * Keeps the player's progress in preferences and in the shared game data, plays music and effects
 * through the audio root, and signs in to the games service. init has to run before StoreWin,
 * because LoadProgress builds the lists that StoreWin indexes. From then on a win updates the data
 * and the preferences together, so the two agree. The two sound flags mean muted: while one is
 * true, its kind of sound does not start.
 */
#include "games/sliding_block/game_manager.h"

#include "games/sliding_block/audio_root.h"
#include "games/sliding_block/localisation.h"
#include "platform/services/games_service.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {
namespace {

std::string SolvedKey(int difficulty, int level) { return fmt::format("cratejam_{}_{}", difficulty, level); }
std::string FrontierKey(int difficulty) { return fmt::format("levelPassed{}", difficulty); }

int CountSolved() {
  int solved = 0;
  for (const std::vector<int>& states : Data().levelStates)
    solved += int(std::count(states.begin(), states.end(), 1));
  return solved;
}

void LoadProgress() {
  Qal_GameData& data = Data();
  // The number moves on in the last statement of the body, so both keys of a round use the same
  // difficulty.
  for (int difficulty = 0; int levels : Qal_GameData::totalLevel) {
    std::vector<int>& states = data.levelStates.emplace_back();
    for (int level = 0; level < levels; ++level) states.push_back(prefs::GetInt(SolvedKey(difficulty, level)));
    // The frontier may equal the number of levels, which means that all are passed. With 20 levels
    // a stored 25 becomes 20, one past the last index, 19.
    data.levelPass.push_back(std::clamp(prefs::GetInt(FrontierKey(difficulty++)), 0, levels));
  }
  data.bestScore = CountSolved();
  LogInfo(fmt::format("bestScore is:{}", data.bestScore));
  data.isSoundOn = prefs::GetInt("sound") == 1;
  data.isSfxOn = prefs::GetInt("sfx") == 1;
  // A player without a stored count starts with 3 hints, and a negative count is read as 0.
  data.tipRemain = std::max(0, prefs::GetInt("tipRemain", 3));
}

}  // namespace

Qal_GameManager& Qal_GameManager::getInstance() {
  static PerRun<Qal_GameManager> instance;
  return *instance;
}

Qal_GameManager::Qal_GameManager() : music(FindFirst<Qal_musicScript>()) {}

void Qal_GameManager::init() {
  // The flag is set before the work starts. A second pass would append another set of lists to
  // levelStates and levelPass.
  if (std::exchange(inited, true)) return;
  initLocalize();
  LoadProgress();
  initGamesService();
}

void Qal_GameManager::initLocalize() {
  if (Ref<Qal_Localization> texts = Qal_Localization::Instance()) texts->SetLanguage(0);
}

void Qal_GameManager::StoreWin() {
  Qal_GameData& data = Data();
  int difficulty = *Qal_GameData::difficulty;
  // Winning level 4 with the frontier at 4 stores 5, while replaying level 2 leaves it at 4.
  if (data.cLevel >= data.Frontier()) prefs::SetInt(FrontierKey(difficulty), data.Frontier() = data.cLevel + 1);
  data.levelStates.at(size_t(difficulty)).at(size_t(data.cLevel)) = 1;
  prefs::SetInt(SolvedKey(difficulty, data.cLevel), 1);
  // Counting afresh keeps a replayed level from being counted twice.
  data.bestScore = CountSolved();
}

void Qal_GameManager::playMusic(const std::string& name, bool force) {
  // Without force, a track that is already the current one plays on; with force it starts again.
  if ((!force && bgMusic && musicName == name) || !music || Data().isSoundOn) return;
  if (bgMusic) bgMusic->Stop();
  Ref<AudioSource> source = music->PlayAudioClip(music->LoadClip("sound/" + name), true);
  // Just a name that begins with "bg" is kept as the background track, the one that stopBGMusic
  // can stop.
  if (!name.starts_with("bg")) return;
  bgMusic = source;
  musicName = name;
}

Ref<AudioSource> Qal_GameManager::playSfx(const std::string& name) {
  if (!music || Data().isSfxOn) return {};
  Ref<AudioSource> source = music->PlayAudioClip(music->LoadClip("sound/" + name), false);
  if (source) currentSFX.try_emplace(name, source);
  return source;
}

void Qal_GameManager::stopBGMusic() {
  if (!bgMusic) return;
  bgMusic->Stop();
  // bgMusic stays set after the stop, so the name must go, or playMusic would take the same track
  // for a running one and return.
  musicName.clear();
}

void Qal_GameManager::stopAllSFX() {
  // The map is emptied before the sources are stopped, so the next play of each effect is recorded
  // anew.
  for (const auto& [name, source] : std::exchange(currentSFX, {}))
    if (source) source->Stop();
}

void Qal_GameManager::initGamesService() {
  games_service::SignIn([this](bool success) { HandleAuthenticated(success); });
}

// The puzzle has no use for the three lists.
void Qal_GameManager::HandleAuthenticated(bool success) {
  if (!success) return;
  games_service::LoadFriends({});
  games_service::LoadAchievements({});
  games_service::LoadAchievementDescriptions({});
  // Set first, because submitGamesService does nothing without it.
  isAuthored = true;
  submitGamesService();
}

void Qal_GameManager::submitGamesService() const {
  if (isAuthored) LogInfo("submitting score...");
}

void Qal_GameManager::ShowLeaderboard() const {
  LogInfo("showLeaderboard");
  if (games_service::IsSignedIn()) games_service::ShowLeaderboard(Qal_Const::LEADER_BOARD_ID());
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
