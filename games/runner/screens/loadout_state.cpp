/*
 * Shows the choices for the next run and lets the player step through them. Each change goes into
 * the profile or a member first, and the display is then rebuilt from there; the character and the
 * theme do so in routines that wait for their databases. Tick opens the run button once both
 * databases are loaded. Exit clears the display and, if a run follows, hands it the modifier and
 * the power-up.
 */
#include "games/runner/screens/loadout_state.h"

#include "games/runner/character/controller.h"
#include "games/runner/music.h"
#include "games/runner/profile/databases.h"

namespace tapyard::runner {
namespace {

// Past either end it comes round to the other.
int Stepped(int index, int dir, size_t count) {
  // With a count of 3, a step of 1 from 2 gives 0, and a step of -1 from 0 gives 2. A longer step
  // past an end also lands on the opposite end, without carrying the excess over.
  int next = index + dir;
  return next >= int(count) ? 0 : next < 0 ? int(count) - 1 : next;
}

}  // namespace

void LoadoutState::ShowScreen(bool shown) {
  missionPopup->Close();
  for (Object* part : {inventoryCanvas.Get(), &skyMeshFilter->Owner(), &UIGroundFilter->Owner()})
    part->SetActive(shown);
}

void LoadoutState::SetReady(bool ready) {
  // The button's state is also the mark that Tick tests, so the switch to ready happens once per
  // visit.
  runButton->interactable = ready;
  runButton->Owner().FirstBelow<Text>()->text = ready ? "Run!" : "Loading...";
}

void LoadoutState::Enter(AState*) {
  ShowScreen(true);
  charNameDisplay->text = themeNameDisplay->text = "";
  SetGlobalValue(kBlinkingValue, 0);
  MusicPlayer::Instance()->ChangeTheme(menuTheme, *this);
  SetReady(false);
  Refresh();
}

void LoadoutState::Exit(AState* to) {
  ShowScreen(false);
  StopAllRoutines();
  // A stopped PopulateCharacters cannot clear this itself, and if it stayed set, the next visit
  // would show no character.
  m_IsLoadingCharacter = false;
  Destroy(m_Character);
  auto* run = dynamic_cast<HplGameState*>(to);
  // On the way to a screen other than a run, the modifier and the chosen power-up are kept for
  // later.
  if (!run) return;
  // A plain modifier takes its place here, so a special one counts for a single run.
  run->currentModifier = std::exchange(m_CurrentModifier, std::make_shared<Modifier>());
  const Consumable* powerup = ConsumableDatabase::GetConsumbale(m_PowerupToUse);
  if (!powerup) return;
  Profile().Consume(m_PowerupToUse);
  // The runner gets a copy of its own, switched off, and the database keeps its pattern.
  run->trackManager->characterController->inventory = Copy(powerup->Owner()).Off().Get<Consumable>();
}

void LoadoutState::Tick() {
  constexpr float kTurningSpeed = 45;
  if (!runButton->interactable && ThemeDatabase::loaded() && CharacterDatabase::loaded()) SetReady(true);
  if (m_Character) m_Character->Rotate(Euler(0, kTurningSpeed * FrameTime(), 0));
  charSelect->SetActive(Profile().characters.size() > 1);
  themeSelect->SetActive(Profile().themes.size() > 1);
  balances.Show();
}

// The stock may be gone after a run, and also after the data was deleted.
void LoadoutState::Refresh() {
  if (Profile().CountOf(m_PowerupToUse) == 0) m_PowerupToUse = ConsumableType::NONE;
  PopulatePowerup();
  Start(PopulateCharacters());
  Start(PopulateTheme());
}

// The model stays out of sight for the frame in which it has not yet taken its pose.
Routine LoadoutState::PopulateCharacters() {
  accessoriesSelector->SetActive(false);
  // The index belongs to the character shown before, so it is dropped even if a load is already
  // under way.
  Profile().usedAccessory = m_UsedAccessory = -1;
  // A second call ends here. The first, if still waiting, reads the character in use only after
  // its wait and so takes the latest choice.
  if (std::exchange(m_IsLoadingCharacter, true)) co_return;
  while (!CharacterDatabase::InUse()) co_yield Seconds(1);
  ListAccessories(*CharacterDatabase::InUse());
  ShowModel(*CharacterDatabase::InUse());
  m_Character->At(1000, 0);
  co_yield EndOfFrame;
  m_Character->At(0, 0);
  SetupAccessory();
  m_IsLoadingCharacter = false;
}

void LoadoutState::ListAccessories(const HplCharacter& character) {
  // Holds positions in the character's full list. If it owns the first and third accessories, the
  // list is {0, 2}. The character moves aside only when there is something to select.
  m_OwnedAccesories.clear();
  for (size_t index = 0; index < character.accessories.size(); ++index)
    if (Contains(Profile().characterAccessories, character.CompoundName(*character.accessories[index])))
      m_OwnedAccesories.push_back(int(index));
  Vec3 place = charPosition->LocalPosition();
  charPosition->At(m_OwnedAccesories.empty() ? 0 : -0.1f, place.y, place.z);
  accessoriesSelector->SetActive(!m_OwnedAccesories.empty());
}

void LoadoutState::ShowModel(const HplCharacter& character) {
  Object& model = Copy(character.Owner(), *charPosition).Turned(0, 180, 0);
  Helpers::SetRendererLayerRecursive(model, k_UILayer);
  // The member takes the new model before the old one is destroyed, so it does not point at a
  // destroyed object.
  Destroy(std::exchange(m_Character, model));
  charNameDisplay->text = character.characterName;
}

void LoadoutState::SetupAccessory() {
  auto& character = m_Character->Get<HplCharacter>();
  // This is an index into the character's full list, with -1 for none, which hides the icon and
  // shows "None".
  int worn = Profile().usedAccessory;
  character.SetupAccesory(worn);
  accessoryIconDisplay->SetEnabled(worn >= 0);
  accesoryNameDisplay->text = worn >= 0 ? character.accessories.at(size_t(worn))->accessoryName : "None";
  if (worn >= 0) accessoryIconDisplay->picture = character.accessories[size_t(worn)]->accessoryIcon;
}

// An icon without its picture would show as a blank square until the theme is there.
Routine LoadoutState::PopulateTheme() {
  SharedTheme theme;
  themeIcon->SetEnabled(bool(themeIcon->picture));
  while (!theme) {
    theme = ThemeDatabase::InUse();
    // This also waits one frame after the theme is found, before it is put on display.
    co_yield NextFrame;
  }
  themeNameDisplay->text = theme->themeName;
  themeIcon->picture = theme->themeIcon;
  themeIcon->SetEnabled(true);
  skyMeshFilter->mesh = theme->skyMesh;
  UIGroundFilter->mesh = theme->UIGroundMesh;
  Atmosphere::Get().fogColor = theme->fogColor;
}

void LoadoutState::PopulatePowerup() {
  powerupIcon->Owner().SetActive(true);
  powerupSelect->SetActive(!Profile().consumables.empty());
  const Consumable* chosen = ConsumableDatabase::GetConsumbale(m_PowerupToUse);
  // Without a power-up the slot shows the empty icon and no count.
  powerupIcon->picture = chosen ? chosen->icon : noItemIcon;
  powerupCount->text = chosen ? std::to_string(Profile().CountOf(m_PowerupToUse)) : "";
}

void LoadoutState::ChangeCharacter(int dir) {
  Profile().usedCharacter = Stepped(Profile().usedCharacter, dir, Profile().characters.size());
  Start(PopulateCharacters());
}

void LoadoutState::ChangeTheme(int dir) {
  Profile().usedTheme = Stepped(Profile().usedTheme, dir, Profile().themes.size());
  Start(PopulateTheme());
}

void LoadoutState::ChangeAccessory(int dir) {
  // "None" is -1, so the position is shifted up by one for the step and back down after it. With
  // two accessories, a step of 1 from position 1 is Stepped(2, 1, 3) = 0, which becomes -1.
  m_UsedAccessory = Stepped(m_UsedAccessory + 1, dir, m_OwnedAccesories.size() + 1) - 1;
  // Translates the position among the owned into the character's own index: with {0, 2}, position
  // 1 gives 2.
  Profile().usedAccessory = m_UsedAccessory < 0 ? -1 : m_OwnedAccesories[size_t(m_UsedAccessory)];
  SetupAccessory();
}

void LoadoutState::ChangeConsumable(int dir) {
  // Passes over the kinds that are out of stock. Index 0 ends the search whatever its stock, so
  // stepping by one stops even when nothing is owned.
  do m_UsedPowerupIndex = Stepped(m_UsedPowerupIndex, dir, size_t(ConsumableType::MAX_COUNT));
  while (m_UsedPowerupIndex != 0 && Profile().CountOf(ConsumableType(m_UsedPowerupIndex)) == 0);
  m_PowerupToUse = ConsumableType(m_UsedPowerupIndex);
  PopulatePowerup();
}

void LoadoutState::StartGame() {
  if (Profile().ftueLevel == 1) {
    Profile().ftueLevel = 2;
    Profile().Save();
  }
  manager->SwitchState("Game");
}

void LoadoutState::Openleaderboard() {
  // There is no score of a run to place here, so the player's row stays hidden.
  leaderboard->displayPlayer = leaderboard->forcePlayerDisplay = false;
  leaderboard->Open();
}

}  // namespace tapyard::runner
