#pragma once

#include "games/runner/profile/player_data.h"
#include "games/runner/support.h"

namespace tapyard::runner {

// Shows the missions in three slots. A free slot offers another mission for an advert.
class MissionUI : public Component {
 public:
  Ref<Object> missionPlace;
  Template missionEntryTemplate, addMissionTemplate;

  void Open();
  void Close() { Owner().SetActive(false); }
  void Claim(std::shared_ptr<MissionBase> mission);
};

// The row of one mission.
class MissionEntry : public Component {
 public:
  Ref<Text> descText, rewardText, progressText;
  Ref<Button> claimButton;
  Ref<Image> background;
  Color notCompletedColor = kWhite, completedColor = kGo;

  void FillWithMission(const std::shared_ptr<MissionBase>& m, MissionUI& owner);
};

// The free slot.
class AdsForMission : public Component {
 public:
  Ref<MissionUI> missionUI;
  Ref<Object> newMissionText, adsButton;
  std::string adsPlacementId = kRewardedPlacement;

  void ShowAds() { ShowRewardedVideo(adsPlacementId, Bind(*this, &AdsForMission::AddNewMission)); }

 private:
  void OnEnable() override;
  void AddNewMission();
};

}  // namespace tapyard::runner
