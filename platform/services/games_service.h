#pragma once

#include <functional>
#include <string>
#include <vector>

// The games service in its local form: it signs in at once and keeps the submitted scores in the store.
namespace tapyard::games_service {

using Done = std::function<void(bool success)>;
using Listed = std::function<void(const std::vector<std::string>& names)>;

void SignIn(Done done = {});
bool IsSignedIn();
void Submit(const std::string& leaderboard, int64_t score, Done done = {});
// The best different scores, highest first.
std::vector<int64_t> Scores(const std::string& leaderboard);
void ShowLeaderboard(const std::string& leaderboard);
void WriteOnScreen(const std::string& line);

// On one machine there are no friends and no achievements: each of these gives an empty list.
void LoadFriends(Listed done);
void LoadAchievements(Listed done);
void LoadAchievementDescriptions(Listed done);

}  // namespace tapyard::games_service
