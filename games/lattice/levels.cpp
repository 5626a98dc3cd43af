/*
 * Edits the paths of the pairs, and keeps stars and unlocking in the store. LoadData brings the
 * stored values into the fields that isUnlock and starCount answer from, so it has to run before
 * them. SetPass writes to the store alone, and an opened level shows as such after its next load.
 */
#include "games/lattice/levels.h"

namespace tapyard::lattice {

bool GameLevel::TargetPointInfo::AddLineCoords(LatticeCoord coord) {
  // Cutting first keeps a cell from appearing twice: adding B to A B C leaves A B.
  RemoveCoordAtCoords(coord);
  lineLatticeCoords.push_back(coord);
  return true;
}

void GameLevel::TargetPointInfo::RemoveCoordAtCoords(LatticeCoord coord) {
  // A cell that is not on the path gives an empty range, and nothing is erased.
  lineLatticeCoords.erase(std::find(lineLatticeCoords.begin(), lineLatticeCoords.end(), coord),
                          lineLatticeCoords.end());
}

std::optional<LatticeCoord> GameLevel::TargetPointInfo::FirstLatticeCoord() const {
  return lineLatticeCoords.empty() ? std::nullopt : std::optional(lineLatticeCoords.front());
}

std::optional<LatticeCoord> GameLevel::TargetPointInfo::LastLatticeCoord() const {
  return lineLatticeCoords.empty() ? std::nullopt : std::optional(lineLatticeCoords.back());
}

std::vector<Vec3> GameLevel::TargetPointInfo::GetLineVectors() const {
  std::vector<Vec3> points;
  for (LatticeCoord coord : lineLatticeCoords) points.push_back(coord.OnBoard());
  return points;
}

const GameLevel::TargetPointInfo* GameLevel::GetTargetPoint(int index) const {
  // A negative index turns into a huge size_t and fails the same test.
  return size_t(index) < targetPoints.size() ? &targetPoints[size_t(index)] : nullptr;
}

// Uses the place within the group, so lengthening an earlier group leaves these records valid.
std::string GameLevel::StoreKey(std::string_view what) const {
  return fmt::format("{}:GroupID{}LevelID{}", what, myGroupID, levelInGroupID);
}

void GameLevel::LoadData() {
  GetStar();
  GetPass();
}

int GameLevel::GetStar() { return getStarCount = std::clamp(prefs::GetInt(StoreKey("StarCount")), 0, 3); }

bool GameLevel::GetPass() {
  m_isPlayerUnlock = prefs::GetText(StoreKey("LevelUnlock")) == "True";
  return isUnlock();
}

void GameLevel::SetStar(int stars) {
  if (stars > getStarCount) prefs::SetInt(StoreKey("StarCount"), getStarCount = stars);
}

SharedLevel GameLevel::NextLevel() const {
  return levelManager ? levelManager->LevelFrom(myGroupID, levelInGroupID + 1) : nullptr;
}

void GameLevel::OpenNextLevel() const {
  if (SharedLevel next = NextLevel()) next->SetPass();
}

SharedLevel GameLevelManger::LevelFrom(int group, int position) const {
  // A position past the end of its group falls through to the start of the next, so NextLevel can
  // simply add one.
  for (; group < groupCount(); ++group, position = 0)
    for (; position < GetGroup(group)->levelCount(); ++position)
      if (SharedLevel level = GetGroup(group)->GetLevel(position)) return level;
  return nullptr;
}

std::vector<size_t> LitStars(int stars) {
  if (stars == 1) return {0};
  if (stars == 2) return {1, 2};
  if (stars == 3) return {0, 1, 2};
  return {};
}

}  // namespace tapyard::lattice
