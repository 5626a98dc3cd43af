/*
 * Keeps each leaderboard as one line of numbers in the preferences, parted by spaces. Submit and
 * Scores both pass that text through Best, which sorts and trims it. Answers to callers go through
 * DeliverLater, and the sign-in lasts for the run.
 */
#include "platform/services/games_service.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

#include "platform/scene/per_run.h"
#include "platform/services/results.h"
#include "platform/services/sheets.h"
#include "platform/storage/prefs.h"
#include "platform/ui/widgets.h"

namespace tapyard::games_service {
namespace {

// Limits both the scores kept in the store and the rows on the sheet.
constexpr size_t kRows = 5;
PerRun<bool> signedIn;

std::string KeyOf(const std::string& leaderboard) { return "Leaderboard/" + leaderboard; }

// The descending set drops duplicates as it sorts: "30 50 30" gives 50, 30. Reading stops at the
// first thing that is not a number, and empty text gives no scores.
std::vector<int64_t> Best(const std::string& stored) {
  std::set<int64_t, std::greater<>> scores;
  std::istringstream text(stored);
  for (int64_t score; text >> score;) scores.insert(score);
  return {scores.begin(), std::next(scores.begin(), long(std::min(scores.size(), kRows)))};
}

void Answer(Done done, bool success) {
  if (done) DeliverLater([done, success] { done(success); });
}

void ListNothing(Listed done) {
  if (done) DeliverLater([done] { done({}); });
}

void AddRow(Object& card, size_t rank, const std::string& score) {
  // Rows are 92 apart and 80 high, which leaves gaps of 12: rank 0 lies at 210, rank 4 at -158.
  Object& row = AddBox(card, "Row", {0, 210 - 92 * float(rank)}, {504, 80}, rank == 0 ? kGold : kMist, 24).Owner();
  AddLabel(row, "Rank", fmt::format("{}.", rank + 1), {-190, 0}, {.color = kInk, .width = 70});
  AddLabel(row, "Score", score, {60, 0}, {.size = 38, .color = kInk, .width = 320, .align = Align::Right});
}

}  // namespace

void SignIn(Done done) {
  *signedIn = true;
  Answer(std::move(done), true);
}

bool IsSignedIn() { return *signedIn; }

std::vector<int64_t> Scores(const std::string& leaderboard) { return Best(prefs::GetText(KeyOf(leaderboard))); }

void Submit(const std::string& leaderboard, int64_t score, Done done) {
  std::string key = KeyOf(leaderboard);
  // The new score joins the stored text before sorting: 40 submitted to "50 30" stores "50 40 30".
  // Without a sign-in nothing is stored and the answer is false.
  if (*signedIn)
    prefs::SetText(key, fmt::to_string(fmt::join(Best(fmt::format("{} {}", score, prefs::GetText(key))), " ")));
  Answer(std::move(done), *signedIn);
}

void ShowLeaderboard(const std::string& leaderboard) {
  Object& card = OpenCardSheet("Leaderboard", "Leaderboard", 780);
  std::vector<int64_t> scores = Scores(leaderboard);
  for (size_t rank = 0; rank < kRows; ++rank)
    AddRow(card, rank, rank < scores.size() ? std::to_string(scores[rank]) : "-");
}

void WriteOnScreen(const std::string& line) { ShowNotice(line); }
void LoadFriends(Listed done) { ListNothing(std::move(done)); }
void LoadAchievements(Listed done) { ListNothing(std::move(done)); }
void LoadAchievementDescriptions(Listed done) { ListNothing(std::move(done)); }

}  // namespace tapyard::games_service
