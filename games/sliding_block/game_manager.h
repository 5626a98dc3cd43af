#pragma once

#include "games/sliding_block/game_data.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

class Qal_musicScript;

// Loads and stores the progress, plays the sounds on the audio root, and speaks to the games service.
class Qal_GameManager {
 public:
  static Qal_GameManager& getInstance();
  Qal_GameManager();

  // Only the first call of a run acts.
  void init();
  // Marks the current level as solved, and opens the next.
  void StoreWin();

  void playMusic(const std::string& name, bool force);
  Ref<AudioSource> playSfx(const std::string& name);
  void stopBGMusic();
  // Stops the first play of each effect since the last call.
  void stopAllSFX();

  void submitGamesService() const;
  void ShowLeaderboard() const;

 private:
  void initLocalize();
  void initGamesService();
  void HandleAuthenticated(bool success);

  Ref<Qal_musicScript> music;
  std::map<std::string, Ref<AudioSource>> currentSFX;
  Ref<AudioSource> bgMusic;
  std::string musicName;
  bool inited = false, isAuthored = false;
};

inline Qal_GameManager& Manager() { return Qal_GameManager::getInstance(); }
inline void PlayClick() { Manager().playSfx("click"); }

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
