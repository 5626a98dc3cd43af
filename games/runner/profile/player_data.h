#pragma once

#include "games/runner/profile/missions.h"

namespace tapyard::runner {

inline constexpr const char *kDefaultCharacter = "Grotcho", *kDefaultTheme = "Day";

// The numbers are those of the save file.
enum class ConsumableType { NONE, COIN_MAG, SCORE_MULTIPLAYER, INVINCIBILITY, EXTRALIFE, MAX_COUNT };

struct HighscoreEntry {
  std::string name;
  int score = 0;

  // The higher score comes first, whatever the names.
  std::weak_ordering operator<=>(const HighscoreEntry& other) const { return other.score <=> score; }
};

// The player's profile: one for the whole run of the program, kept in save.bin.
class PlayerData {
 public:
  static constexpr int s_Version = 11;
  static constexpr size_t kMostHighscores = 10, kFewestMissions = 2;
  static constexpr float kNeverSet = std::numeric_limits<float>::lowest();

  // None before the first Create.
  static PlayerData* instance() { return m_Instance->get(); }
  // Makes sure that the profile exists, and loads it from its file.
  static void Create();
  // Keeps the high scores, the name, the consent and the volumes.
  static void NewSave();

  Path saveFile;
  int coins = 0, premium = 0;
  // A type is present only while its count is at least 1.
  std::map<ConsumableType, int> consumables;
  std::vector<std::string> characters, characterAccessories, themes;
  // The accessory is not saved; -1 means none.
  int usedCharacter = 0, usedAccessory = -1, usedTheme = 0;
  std::vector<HighscoreEntry> highscores;
  std::vector<std::shared_ptr<MissionBase>> missions;
  std::string previousName = kDefaultCharacter;
  bool consentAccepted = false;
  // In decibels.
  float masterVolume = kNeverSet, musicVolume = kNeverSet, masterSFXVolume = kNeverSet;
  int ftueLevel = 0, rank = 0;

  // These two are in save_file.cpp.
  void Save();
  void Read();

  void Earn(int moreCoins, int morePremium);
  int CountOf(ConsumableType type) const { return consumables.contains(type) ? consumables.at(type) : 0; }
  void Add(ConsumableType type);
  void Consume(ConsumableType type);
  void AddCharacter(const std::string& name) { characters.push_back(name); }
  void AddTheme(const std::string& name) { themes.push_back(name); }
  void AddAccessory(const std::string& compoundName) { characterAccessories.push_back(compoundName); }

  void CheckMissionsCount();
  void AddMission();
  bool AnyMissionComplete() const {
    return std::any_of(missions.begin(), missions.end(), [](const auto& mission) { return mission->isComplete(); });
  }
  void ClaimMission(std::shared_ptr<MissionBase> mission);
  void StartRunMissions(const TrackManager& manager);
  void UpdateMissions(const TrackManager& manager);

  int GetScorePlace(int score) const;
  void InsertScore(int score, const std::string& name);

 private:
  static inline PerRun<std::unique_ptr<PlayerData>> m_Instance;
  // While the file cannot be written it is older than the profile, and is not loaded over it.
  bool isAheadOfFile_ = false;
};

// The profile, which must exist.
PlayerData& Profile();

// Raises the best score that the hub's scoreboard shows; it is never lowered.
void PublishScore(int score);

}  // namespace tapyard::runner
