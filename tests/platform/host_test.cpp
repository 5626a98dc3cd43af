#include "platform/host/frames.h"
#include "platform/scene/aside.h"
#include "tests/platform/platform_test.h"

namespace tapyard {
namespace {

using namespace std::chrono_literals;

TEST(Pacer, KeepsWholePeriodsOfTheTargetRateUpToATwentiethOfASecond) {
  struct Case {
    Steady::duration since;
    bool due;
    double frame;
  };
  const Steady::time_point start = Steady::now();
  for (const Case& one : {Case{10ms, false, 1.0 / 60},
                          {15ms, true, 1.0 / 60},
                          {17ms, true, 1.0 / 60},
                          {40ms, true, 2.0 / 60},
                          {2s, true, 1.0 / 20}}) {
    Pacer pacer(start);
    EXPECT_EQ(pacer.IsDue(start + one.since, 3ms), one.due) << one.since.count();
    auto [due, frame] = pacer.Next(start + one.since);
    EXPECT_NEAR(frame, one.frame, 1e-9) << one.since.count();
    EXPECT_FALSE(pacer.IsDue(due - 4ms, 3ms));
    EXPECT_TRUE(pacer.IsDue(due + 17ms));
  }
}

TEST(Letterbox, PutsTheScreenInTheMiddleOfAnyWindow) {
  EXPECT_EQ(Letterboxed({390, 844}), glm::ivec2(390, 693));
  EXPECT_EQ(Letterboxed({1200, 800}), glm::ivec2(450, 800));
  const Vec2 phone(390, 844);
  EXPECT_TRUE(Near(Vec3(OnScreen(phone / 2.f, phone), 0), Vec3(kScreenSize / 2.f, 0)));
  EXPECT_TRUE(Near(Vec3(OnScreen({0, 844 - 75.5f}, phone), 0), Vec3(0, 0, 0), 0.1f));
  EXPECT_GT(OnScreen({195, 10}, phone).y, kScreenSize.y);  // In the bar above the picture.
}

TEST(WorkAside, IsDoneInTurnBetweenFramesAtLeastOnePieceAtATime) {
  std::vector<int> done;
  for (int piece = 0; piece < 3; ++piece)
    QueueAside([&done, piece] {
      done.push_back(piece);
      std::this_thread::sleep_for(2ms);
    });
  EXPECT_TRUE(DoQueuedWork(0));
  EXPECT_THAT(done, ElementsAre(0));
  EXPECT_FALSE(DoQueuedWork(1));
  EXPECT_THAT(done, ElementsAre(0, 1, 2));
  EXPECT_EQ(DoAside([] { return 7; }).get(), 7);
}

class DataFolderWrites : public PlatformTest {};

TEST_F(DataFolderWrites, AreToldOnceForACommitOrAReplacedFileAndNotForAFailure) {
  TakeDataWritten();
  driver->Frame();
  EXPECT_FALSE(TakeDataWritten());
  prefs::SetInt("Best", 4);
  driver->Frame();
  EXPECT_TRUE(TakeDataWritten());
  EXPECT_FALSE(TakeDataWritten());
  EXPECT_TRUE(ReplaceFile(DataFolder() / "save.bin", "bytes"));
  EXPECT_TRUE(TakeDataWritten());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ReplaceFile(DataFolder() / "no/such/folder/save.bin", "bytes"));
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(TakeDataWritten());
}

}  // namespace
}  // namespace tapyard
