#pragma once

#include "kit/singleton.h"

namespace tapyard::knife {

// Holds the knives, as the templates of their shop tiles, and knows which is selected.
class CharacterManager : public kit::Service<CharacterManager> {
 public:
  static constexpr const char* Selected_Character_Key = "DREVIN_CURRENT_CHARACTER";

  std::vector<Template> characters;

  // The wall game stores its own choice under the same key, so it may lie outside this list.
  int SelectedIndex() const {
    return std::clamp(prefs::GetInt(Selected_Character_Key), 0, int(characters.size()) - 1);
  }
  void SetSelectedIndex(int index) { prefs::SetInt(Selected_Character_Key, index); }
  Picture SelectedPicture() const { return characters.at(size_t(SelectedIndex()))->Child(0).Get<Image>().picture; }
};

// One tile of the shop. Its first child shows the knife.
class CharacterInfo : public Component {
 public:
  int characterSequenceNumber = 0;
  // In capitals, this is the key of its unlock.
  std::string characterName;
  int characterPrice = 0;
  bool isFree = false;

  bool IsUnlocked() const;
  bool Unlock();
  void UpdateKnifeImg() { KnifeImg().color = IsUnlocked() ? kWhite : kBlack; }
  void SetNormalColor() { Owner().Get<Image>().color = originalColor; }
  void HandleOnClick();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Highlight();
  Image& KnifeImg() const { return Owner().Child(0).Get<Image>(); }

  Ref<class CharacterHandler> charHandler;
  Color originalColor = kWhite;
};

// The shop screen.
class CharacterHandler : public Component {
 public:
  Color lockedColor = kBlack, unlockedColor = kWhite, selectedKnifeColor = kWhite;
  Ref<Sprite> selectedKnife;
  Ref<Object> unlockedParticle, contentGrid, characterPriceUI, selectBtn, unlockBtn;
  Ref<Text> totalCoinTxt, characterPriceTxt;

  void SetSelectedKnife(Picture sprite, CharacterInfo& info);
  void SetNormalColor();
  void UnlockBtn();
  void SelectBtn();
  void BackBtn();

 private:
  void OnStart() override;
  void ShowCoins();

  Ref<CharacterInfo> selectedCharInfo;
};

}  // namespace tapyard::knife
