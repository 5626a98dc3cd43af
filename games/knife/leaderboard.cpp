/*
 * Keeps a cached copy of the best stage and hands it to the platform's games service. The base
 * reader refreshes the copy each frame and a submit sends it, so before the first frame a submit
 * would send 0. One component serves the real button, and two harnesses add repeated submits, a
 * sign-in with a reported result, and a clickable list.
 */
#include "games/knife/leaderboard.h"

#include "games/knife/stage_keeper.h"
#include "platform/services/games_service.h"
#include "platform/ui/immediate.h"

namespace tapyard::knife {
namespace {

// Indexed by the value of LeaderboardNames, so both must keep the same order.
constexpr std::array kLeaderboardNames{"PikerollLead"};

const std::string& BoardId() { return config::Text("leaderboards.knife"); }

}  // namespace

void BestStageReader::OnFrame() {
  PikerollScore = prefs::GetInt(kBestStageKey);
  LogVerbose(std::to_string(PikerollScore));
}

void BestStageReader::SubmitBest() const { games_service::Submit(BoardId(), PikerollScore); }
void BestStageReader::OpenBoard() { games_service::ShowLeaderboard(BoardId()); }

void PikerollLead1::OnStart() { games_service::SignIn(); }

void PikerollLead1::ShowLeaderBoardBtn() {
  SubmitBest();
  OpenBoard();
}

void PikerollTestGame::OnStart() { allLeaderboards = {LeaderboardNames::PikerollLead}; }

void PikerollTestGame::OnFrame() {
  // This override replaces the base step, so it must call it; running it first makes the submit
  // carry this frame's value.
  BestStageReader::OnFrame();
  SubmitBest();
}

void PikerollTestGame::loginbtn() { games_service::SignIn(Bind(*this, &PikerollTestGame::LoginResult)); }

void PikerollTestGame::LoginResult(bool success) {
  std::string line = fmt::format("Login success: {}", success ? "True" : "False");
  LogInfo(line);
  games_service::WriteOnScreen(line);
}

void TestGameServices::OnStart() {
  buttonWidth = kScreenSize.x;
  buttonHeight = std::floor(kScreenSize.y / 15);
  padding = std::floor(kScreenSize.x / 6);
  allLeaderboards = {LeaderboardNames::PikerollLead};
  games_service::SignIn();
}

void TestGameServices::OnFrame() {
  BestStageReader::OnFrame();
  if (games_service::IsSignedIn() && !allLeaderboards.empty() && showLeaderboards) ListLeaderboards();
}

void TestGameServices::ListLeaderboards() {
  constexpr float kVisibleRows = 4;
  // The content is at least four rows high: one board still gives four rows, six boards give six.
  Vec2 content(buttonWidth - 100, buttonHeight * std::max(kVisibleRows, float(allLeaderboards.size())));
  scrollViewVector = immediate::BeginScroll({0, 0, buttonWidth, buttonHeight * kVisibleRows}, content);
  for (size_t row = 0; row < allLeaderboards.size(); ++row) {
    immediate::Frame frame{padding, buttonHeight * float(row), buttonWidth - 2 * padding, buttonHeight};
    if (!immediate::Button(frame, kLeaderboardNames[size_t(allLeaderboards[row])], 30)) continue;
    indexNumberLeaderboards = int(row);
    // The list closes from the next frame on. The loop still draws the remaining rows, so
    // EndScroll is reached and matches BeginScroll.
    showLeaderboards = false;
  }
  immediate::EndScroll();
}

void TestGameServices::ShowLeaderPoint() {
  SubmitBest();
  OpenBoard();
}

}  // namespace tapyard::knife
