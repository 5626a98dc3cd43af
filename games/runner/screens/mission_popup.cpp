/*
 * Builds the mission list anew from the profile each time it opens, instead of updating rows in
 * place. Claiming a mission and adding one after an advert both change the profile first and then
 * call Open, which shows the result.
 */
#include "games/runner/screens/mission_popup.h"

#include "games/runner/music.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "platform/services/adverts.h"

namespace tapyard::runner {

void MissionUI::Open() {
  constexpr size_t kSlots = 3;
  Owner().SetActive(true);
  DestroyChildren(*missionPlace);
  const auto& missions = Profile().missions;
  for (size_t slot = 0; slot < kSlots; ++slot) {
    // Slots past the last mission become offers: with one mission, slots 1 and 2 do. Each gets a
    // link back here, so that it can reopen the list.
    if (slot >= missions.size()) Copy(addMissionTemplate, *missionPlace).Get<AdsForMission>().missionUI = this;
    else Copy(missionEntryTemplate, *missionPlace).Get<MissionEntry>().FillWithMission(missions[slot], *this);
  }
}

void MissionUI::Claim(std::shared_ptr<MissionBase> mission) {
  Profile().ClaimMission(std::move(mission));
  MenuSounds::Play(kit::WinSound());
  kit::Burst(kit::Confetti(70), Owner(), kUp * 150.f);
  // This comes last because it destroys the row whose button made the call.
  Open();
}

void MissionEntry::FillWithMission(const std::shared_ptr<MissionBase>& m, MissionUI& owner) {
  bool isComplete = m->isComplete();
  descText->text = m->GetMissionDesc();
  rewardText->text = std::to_string(m->reward);
  progressText->text = AsInteger(m->progress) + " / " + AsInteger(m->max);
  claimButton->Owner().SetActive(isComplete);
  progressText->Owner().SetActive(!isComplete);
  background->color = isComplete ? completedColor : notCompletedColor;
  progressText->color = isComplete ? kWhite : kBlack;
  descText->color = isComplete ? kWhite : completedColor;
  // The claim is wired up only for a complete mission, and its button is hidden otherwise.
  if (!isComplete) return;
  rewardText->color = kWhite;
  claimButton->Calls(owner, &MissionUI::Claim, m);
}

void AdsForMission::OnEnable() {
  // Asked when the slot is enabled, so the offer reflects the missions and the advert at that
  // moment.
  bool isOffered =
      Profile().missions.size() <= PlayerData::kFewestMissions && adverts::IsPlacementReady(adsPlacementId);
  adsButton->SetActive(isOffered);
  newMissionText->SetActive(isOffered);
}

void AdsForMission::AddNewMission() {
  Profile().AddMission();
  Profile().Save();
  missionUI->Open();
}

}  // namespace tapyard::runner
