/*
 * Runs the shop: the handler copies the tiles into the grid, and a click on a tile previews its
 * knife and sets which buttons show. Buying goes through the tile to the wallet, and selecting
 * saves the tile's index before the game scene loads. Tiles and handler refer to each other, so
 * the handler must exist when a tile starts.
 */
#include "games/knife/shop.h"

#include "games/knife/game_manager.h"
#include "games/knife/services.h"
#include "kit/motion.h"

namespace tapyard::knife {

// The wallet is asked by this name, so the capitals must be in place before the first unlock check
// in OnStart.
void CharacterInfo::OnCreate() { characterName = kit::UpperCased(characterName); }

void CharacterInfo::OnStart() {
  charHandler = FindFirst<CharacterHandler>();
  // The plain colour is kept before any highlight, or SetNormalColor would restore the highlight.
  originalColor = Owner().Get<Image>().color;
  UpdateKnifeImg();
  if (characterSequenceNumber == CharacterManager::Instance()->SelectedIndex()) Highlight();
}

bool CharacterInfo::IsUnlocked() const { return isFree || CoinManager::IsUnlocked(characterName); }

// A free knife succeeds without touching the wallet.
bool CharacterInfo::Unlock() { return isFree || CoinManager::Instance()->Unlock(characterName, characterPrice); }

void CharacterInfo::Highlight() { Owner().Get<Image>().color = charHandler->selectedKnifeColor; }

void CharacterInfo::HandleOnClick() {
  charHandler->SetSelectedKnife(KnifeImg().picture, *this);
  // All tiles are reset before this one is highlighted; the other way round, the highlight would
  // be wiped.
  charHandler->SetNormalColor();
  Highlight();
}

void CharacterHandler::OnStart() {
  const CharacterManager& knives = *CharacterManager::Instance();
  for (int index = 0; const Template& tile : knives.characters) {
    auto& info = Copy(tile, *contentGrid).Get<CharacterInfo>();
    // The tile compares this number with the saved index in its own start step, so it has to be
    // set by then.
    info.characterSequenceNumber = index;
    if (index++ == knives.SelectedIndex()) selectedCharInfo = info;
  }
  selectedKnife->picture = knives.SelectedPicture();
  ShowCoins();
  unlockedParticle->SetActive(false);
}

void CharacterHandler::ShowCoins() { totalCoinTxt->text = std::to_string(CoinManager::Instance()->Coins()); }

void CharacterHandler::SetSelectedKnife(Picture sprite, CharacterInfo& info) {
  bool unlocked = info.IsUnlocked();
  selectedCharInfo = info;
  selectedKnife->picture = std::move(sprite);
  selectedKnife->color = unlocked ? unlockedColor : lockedColor;
  kit::Punch(selectedKnife->Owner(), 1.15f);
  characterPriceUI->SetActive(true);
  characterPriceTxt->text = std::to_string(info.characterPrice);
  // With 40 coins and a locked knife at 70, both buttons stay off. At exactly 70 coins, Unlock
  // shows.
  unlockBtn->SetActive(!unlocked && CoinManager::Instance()->Coins() >= info.characterPrice);
  selectBtn->SetActive(unlocked);
}

void CharacterHandler::SetNormalColor() {
  for (CharacterInfo* tile : FindAll<CharacterInfo>()) tile->SetNormalColor();
}

void CharacterHandler::UnlockBtn() {
  // A failed purchase leaves the screen as it was.
  if (!selectedCharInfo->Unlock()) return;
  SoundManager::Play(&SoundManager::unlock);
  Start(PlayOnce(unlockedParticle));
  // Selecting the same knife again swaps Unlock for Select and gives the preview its unlocked
  // colour. The tile's small picture is separate and is refreshed next.
  SetSelectedKnife(selectedKnife->picture, *selectedCharInfo);
  selectedCharInfo->UpdateKnifeImg();
  ShowCoins();
}

void CharacterHandler::SelectBtn() {
  SoundManager::Play(&SoundManager::button);
  CharacterManager::Instance()->SetSelectedIndex(selectedCharInfo->characterSequenceNumber);
  BackBtn();
}

void CharacterHandler::BackBtn() {
  SoundManager::Play(&SoundManager::button);
  LoadScene("Gameplay");
}

}  // namespace tapyard::knife
