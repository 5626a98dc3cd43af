// The part of the profile that writes and reads its file.
#include "games/runner/profile/player_data.h"

namespace tapyard::runner {
namespace {

// Anything older counts as damaged, and Read then sets the file aside.
constexpr int kOldestVersion = 6;

void ReadConsumables(SaveReader& file, PlayerData& profile) {
  profile.consumables.clear();
  for (size_t left = file.Count(); left > 0; --left) {
    // The type is read in a statement of its own, because the order in which function arguments
    // are evaluated is not fixed.
    auto type = ConsumableType(file.Int());
    // A type that occurs twice is refused, as Save writes each key of the map once.
    if (!profile.consumables.emplace(type, file.Int()).second) throw SaveReader::Damaged{};
  }
}

void ReadHighscores(SaveReader& file, PlayerData& profile) {
  profile.highscores.clear();
  // Inside braces the order is fixed from left to right, so the name is read before the score.
  for (size_t left = file.Count(); left > 0; --left) profile.highscores.push_back({file.Text(), file.Int()});
}

void ReadMissions(SaveReader& file, PlayerData& profile) {
  profile.missions.clear();
  for (size_t left = file.Count(); left > 0; --left) {
    auto mission = MissionBase::GetNewMissionFromType(MissionType(file.Int()));
    if (!mission) throw SaveReader::Damaged{};
    mission->Deserialize(file);
    profile.missions.push_back(mission);
  }
}

// Files before version 11 misspell this word.
void CorrectSpelling(std::string& name) {
  constexpr std::string_view kWrong = "Racoon";
  // The corrected word does not contain the wrong one, so the search from the start comes to an
  // end.
  for (size_t at; (at = name.find(kWrong)) != name.npos;) name.replace(at, kWrong.size(), "Raccoon");
}

// Must read the fields in exactly the order in which Save writes them. The profile passed in is a
// copy of the present one, so a field that an old file lacks keeps its present value.
void ReadRecords(SaveReader file, PlayerData& profile) {
  int version = file.Int();
  if (version < kOldestVersion) throw SaveReader::Damaged{};
  profile.coins = file.Int();
  ReadConsumables(file, profile);
  profile.characters = file.Texts();
  if (version < 11)
    for (std::string& character : profile.characters) CorrectSpelling(character);
  profile.usedCharacter = file.Int();
  profile.characterAccessories = file.Texts();
  profile.themes = file.Texts();
  profile.usedTheme = file.Int();
  profile.premium = file.Int();
  ReadHighscores(file, profile);
  ReadMissions(file, profile);
  if (version >= 7) profile.previousName = file.Text();
  if (version >= 8) profile.consentAccepted = file.Flag();
  if (version >= 9)
    for (float* volume : {&profile.masterVolume, &profile.musicVolume, &profile.masterSFXVolume})
      *volume = file.Real();
  if (version >= 10)
    for (int* number : {&profile.ftueLevel, &profile.rank}) *number = file.Int();
}

void MendChoice(std::vector<std::string>& owned, int& used, const std::string& standard) {
  // The cast turns a negative index into a huge one, so this one test catches both ends.
  if (size_t(used) < owned.size()) return;
  // If the standard is not owned, this index equals the size, which is just where the next line
  // appends it. An empty list thus ends with one entry and index 0.
  used = int(std::find(owned.begin(), owned.end(), standard) - owned.begin());
  if (size_t(used) == owned.size()) owned.push_back(standard);
}

// Brings each value that the game could not have written to the nearest one that it could.
void MendValues(PlayerData& profile) {
  for (int* number : {&profile.coins, &profile.premium, &profile.rank}) *number = std::max(0, *number);
  std::erase_if(profile.consumables, [](const auto& stock) {
    return stock.first <= ConsumableType::NONE || stock.first >= ConsumableType::MAX_COUNT || stock.second < 1;
  });
  MendChoice(profile.characters, profile.usedCharacter, kDefaultCharacter);
  MendChoice(profile.themes, profile.usedTheme, kDefaultTheme);
  // GetScorePlace needs this order. Sorting comes before the cut, so that the lowest scores are
  // the ones lost.
  std::stable_sort(profile.highscores.begin(), profile.highscores.end());
  profile.highscores.resize(std::min(profile.highscores.size(), PlayerData::kMostHighscores));
}

void WriteLists(SaveWriter& file, const PlayerData& profile) {
  file.Count(profile.highscores.size());
  for (const HighscoreEntry& entry : profile.highscores) {
    file.Text(entry.name);
    file.Int(entry.score);
  }
  file.Count(profile.missions.size());
  for (const auto& mission : profile.missions) {
    file.Int(int(mission->GetMissionType()));
    mission->Serialize(file);
  }
}

}  // namespace

void PlayerData::Read() {
  std::string bytes = ReadFile(saveFile).value_or("");
  // Reading goes into a copy, because damage may show up halfway. NewSave keeps the high scores,
  // name and volumes of this object, and they must not be half read by then.
  PlayerData loaded = *this;
  try {
    ReadRecords(SaveReader(bytes), loaded);
  } catch (const SaveReader::Damaged&) {
    // This must come before NewSave, which writes to the same path.
    SetAside(saveFile);
    return NewSave();
  }
  MendValues(loaded);
  *this = std::move(loaded);
}

// A new field goes at the end, with a higher s_Version and a matching version test in ReadRecords;
// otherwise older files would run out of bytes and count as damaged.
void PlayerData::Save() {
  SaveWriter file;
  file.Int(s_Version);
  file.Int(coins);
  file.Count(consumables.size());
  for (auto [type, count] : consumables) {
    file.Int(int(type));
    file.Int(count);
  }
  file.Texts(characters);
  file.Int(usedCharacter);
  file.Texts(characterAccessories);
  file.Texts(themes);
  file.Int(usedTheme);
  file.Int(premium);
  WriteLists(file, *this);
  file.Text(previousName);
  file.Flag(consentAccepted);
  for (float volume : {masterVolume, musicVolume, masterSFXVolume}) file.Real(volume);
  file.Int(ftueLevel);
  file.Int(rank);
  // A failed write sets the flag that stops Create from loading the older file, and the next
  // successful one clears it.
  isAheadOfFile_ = !ReplaceFile(saveFile, file.bytes);
}

}  // namespace tapyard::runner
