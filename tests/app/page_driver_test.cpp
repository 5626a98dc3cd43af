#include "app/scene_list.h"
#include "platform/host/gl_window.h"
#include "tests/players/all_players.h"
#include "tools/driver/commands.h"

namespace tapyard::tools {
namespace {

// The page's driver: attached to an application that a host plays, it answers as tapyard-drive does, and
// leaves a well-formed wait to the host's own frames.
TEST(PageDriver, AnswersCommandsBetweenTheHostsFramesAndLeavesWaitsToIt) {
  Path folder = testing::TempDir() + "page-driver";
  Application application({.scenes = app::AllScenes(), .firstScene = "Gameplay", .dataFolder = folder, .seed = 1});
  application.Begin();
  Driver driver(
      application, GlWindow::Get(false).GetGraphics(), [] { return glm::ivec2(180, 320); }, MakeAnyPlayer);
  EXPECT_THAT(Answer(driver, "wait 0"), testing::HasSubstr(R"("scene":"Gameplay")"));
  EXPECT_THAT(Answer(driver, "play 2"), testing::HasSubstr(R"("faults":[])"));
  Bitmap shot = driver.Shot();
  EXPECT_EQ(glm::ivec2(shot.width, shot.height), glm::ivec2(180, 320));
  EXPECT_EQ(RealTimeWait("wait 1.5"), 1.5f);
  for (const char* other : {"wait soon", "wait -1", "play 3", "waiting 2"})
    EXPECT_EQ(RealTimeWait(other), std::nullopt);
  EXPECT_THAT(AnswerAfterWait(driver), testing::StartsWith(R"({"ok":true,"scene":"Gameplay")"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tapyard::tools
