#pragma once

#include "games/runner/character/character.h"
#include "games/runner/screens/leaderboard.h"
#include "games/runner/screens/mission_popup.h"
#include "games/runner/screens/run_state.h"
#include "games/runner/screens/shop.h"

namespace tapyard::runner {

// The screen before a run, where the character, its accessory, the theme and a power-up are chosen.
class LoadoutState : public AState {
 public:
  Ref<Object> inventoryCanvas, charSelect, charPosition, themeSelect, powerupSelect, accessoriesSelector;
  Ref<Text> charNameDisplay, themeNameDisplay, powerupCount, accesoryNameDisplay;
  Ref<Image> themeIcon, powerupIcon, accessoryIconDisplay;
  Picture noItemIcon;
  Balances balances;
  Ref<Leaderboard> leaderboard;
  Ref<MissionUI> missionPopup;
  Ref<Button> runButton;
  Ref<MeshRenderer> skyMeshFilter, UIGroundFilter;
  Sound menuTheme;

  void Enter(AState* from) override;
  void Exit(AState* to) override;
  void Tick() override;
  std::string GetName() const override { return "Loadout"; }

  void Refresh();
  void SetModifier(std::shared_ptr<Modifier> modifier) { m_CurrentModifier = std::move(modifier); }

  void ChangeCharacter(int dir);
  void ChangeAccessory(int dir);
  void ChangeTheme(int dir);
  void ChangeConsumable(int dir);
  void StartGame();
  void GoToStore() { ShopUI::OpenScene(); }
  void Openleaderboard();

 private:
  void ShowScreen(bool shown);
  void SetReady(bool ready);
  Routine PopulateCharacters();
  void ListAccessories(const HplCharacter& character);
  void ShowModel(const HplCharacter& character);
  void SetupAccessory();
  Routine PopulateTheme();
  void PopulatePowerup();

  ConsumableType m_PowerupToUse = ConsumableType::NONE;
  Ref<Object> m_Character;
  // Indices into the accessories of the character on display, and the position among them of the one worn.
  std::vector<int> m_OwnedAccesories;
  int m_UsedAccessory = -1, m_UsedPowerupIndex = 0;
  bool m_IsLoadingCharacter = false;
  std::shared_ptr<Modifier> m_CurrentModifier = std::make_shared<Modifier>();
};

}  // namespace tapyard::runner
