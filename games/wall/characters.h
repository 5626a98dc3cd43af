#pragma once

#include "games/wall/services.h"

namespace tapyard::wall {

// Holds the characters, whose textures skin the walls and the blocks, and knows which is selected.
class Brk_CharacterManager : public kit::Service<Brk_CharacterManager> {
 public:
  static constexpr const char* Selected_Character_Key = "DREVIN_CURRENT_CHARACTER";

  std::vector<Template> characters;

  int SelectedIndex() const { return prefs::GetInt(Selected_Character_Key); }
  void SetSelectedIndex(int index) { prefs::SetInt(Selected_Character_Key, index); }
  // The knife-throw game stores its own choice under the same key, so that may lie outside this list.
  int ShownIndex() const { return std::clamp(SelectedIndex(), 0, int(characters.size()) - 1); }
};

// What a character costs, and whether it is the player's.
class Brk_CharacterInfo : public Component {
 public:
  int characterSequenceNumber = 0;
  // In capitals, this is the key of its unlock.
  std::string characterName;
  int characterPrice = 0;
  bool isFree = false;

  bool IsUnlocked() const { return isFree || kit::Wallet::IsUnlocked(characterName); }
  bool Unlock() { return isFree || Brk_CoinManager::Instance()->Unlock(characterName, characterPrice); }

 private:
  void OnCreate() override { characterName = kit::UpperCased(characterName); }
};

}  // namespace tapyard::wall
