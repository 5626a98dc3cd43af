/*
 * The profile's rules for loading, money, consumables, missions and high scores. Create makes the
 * single instance, then reads its file or starts a new save, and other code reaches it through
 * Profile. Add, Consume and ClaimMission save the change themselves, while Earn, AddMission and
 * InsertScore leave saving to their caller.
 */
#include "games/runner/profile/player_data.h"

#include "games/runner/profile/databases.h"
#include "kit/score_text.h"
#include "kit/wallet.h"

namespace tapyard::runner {

PlayerData& Profile() {
  if (!PlayerData::instance()) throw Fault("the runner's profile has not been created");
  return *PlayerData::instance();
}

void PlayerData::Create() {
  if (!instance()) {
    *m_Instance = std::make_unique<PlayerData>();
    AssetBundlesDatabaseHandler::Load();
  }
  PlayerData& profile = Profile();
  profile.saveFile = DataFolder() / "save.bin";
  // After a failed write the profile in memory is the newer one, so a repeated Create neither
  // reads the file nor resets anything.
  if (std::error_code error; !profile.isAheadOfFile_) exists(profile.saveFile, error) ? profile.Read() : NewSave();
  profile.CheckMissionsCount();
}

void PlayerData::NewSave() {
  PlayerData& profile = Profile();
  // Both lists start with their default, which makes the index 0 set below valid.
  profile.characters = {kDefaultCharacter};
  profile.themes = {kDefaultTheme};
  profile.missions.clear();
  profile.characterAccessories.clear();
  profile.consumables.clear();
  profile.usedCharacter = profile.usedTheme = profile.coins = profile.premium = profile.ftueLevel = profile.rank =
      0;
  profile.usedAccessory = -1;
  profile.CheckMissionsCount();
  profile.Save();
}

void PlayerData::Earn(int moreCoins, int morePremium) {
  coins = kit::SaturatedSum(coins, moreCoins);
  premium = kit::SaturatedSum(premium, morePremium);
}

void PlayerData::Add(ConsumableType type) {
  consumables[type] = kit::SaturatedSum(CountOf(type), 1);
  Save();
}

void PlayerData::Consume(ConsumableType type) {
  // Without this test the subscript below would insert a count of 0 and lower it to -1.
  if (!consumables.contains(type)) return;
  if (--consumables[type] == 0) consumables.erase(type);
  Save();
}

void PlayerData::CheckMissionsCount() {
  while (missions.size() < kFewestMissions) AddMission();
}

void PlayerData::AddMission() {
  // MAX is no kind, and the factory has no mission for it, so the draw must stay below it.
  missions.push_back(MissionBase::GetNewMissionFromType(MissionType(RandomInt(0, int(MissionType::MAX)))));
  missions.back()->Created();
}

void PlayerData::ClaimMission(std::shared_ptr<MissionBase> mission) {
  // Removing comes before paying, so a mission claimed twice pays once. The parameter is a shared
  // pointer of its own and keeps the mission alive for the next line. Whether it is complete is
  // not tested here.
  if (std::erase(missions, mission) == 0) return;
  Earn(0, mission->reward);
  CheckMissionsCount();
  Save();
}

void PlayerData::StartRunMissions(const TrackManager& manager) {
  for (const auto& mission : missions) mission->RunStart(manager);
}

void PlayerData::UpdateMissions(const TrackManager& manager) {
  for (const auto& mission : missions) mission->RunTick(manager);
}

// Binary search in scores that fall from first to last. In 90, 70, 50 a score of 60 gets place 2;
// one below them all gets the size, and an equal score gets the place of its match.
int PlayerData::GetScorePlace(int score) const {
  int low = 0;
  for (int high = int(highscores.size()) - 1; low <= high;) {
    int middle = low + (high - low) / 2, stored = highscores[size_t(middle)].score;
    if (stored == score) return middle;
    if (stored > score) low = middle + 1;
    else high = middle - 1;
  }
  return low;
}

void PlayerData::InsertScore(int score, const std::string& name) {
  highscores.insert(highscores.begin() + GetScorePlace(score), {name, score});
  // Inserting may make an eleventh entry, and the lowest one is dropped.
  if (highscores.size() > kMostHighscores) highscores.resize(kMostHighscores);
  PublishScore(score);
}

void PublishScore(int score) {
  constexpr const char* kKey = "Hlit";
  prefs::SetText(kKey, std::to_string(std::max(score, kit::WholeNumber(prefs::GetText(kKey)))));
}

}  // namespace tapyard::runner
