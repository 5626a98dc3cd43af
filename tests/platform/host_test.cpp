/*
 * Checks what lies between the game and its host: the pacing of frames, the place of the picture
 * in a window, work done on other threads, and the mark that data was written. The threaded tests
 * hold jobs at a Gate or watch atomic flags, so that each knows which job is under way before it
 * goes on. Opening the gate before waiting for a held result is essential, or the wait would not
 * end.
 */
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
  // At 60 frames a second a period is 16.7 ms. With 3 ms of slack a frame is due from 13.7 ms on,
  // so 10 ms is too early and 15 ms is not. 40 ms holds 2.4 periods and counts as 2, and a gap of
  // 2 s is cut to a twentieth.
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
  // The picture is 693 high in a window of 844, which leaves bars of about 75.5. Window points
  // count down from the top and screen points up from the bottom, so this is the lower left
  // corner.
  EXPECT_TRUE(Near(Vec3(OnScreen({0, 844 - 75.5f}, phone), 0), Vec3(0, 0, 0), 0.1f));
  EXPECT_GT(OnScreen({195, 10}, phone).y, kScreenSize.y);  // In the bar above the picture.
}

// The threads of this process.
int Threads() {
  std::error_code error;
  // Linux lists one folder per thread here. With the error argument a folder that cannot be opened
  // gives an empty range, and so 0, not an exception.
  return int(std::distance(std::filesystem::directory_iterator("/proc/self/task", error), {}));
}

// Holds the work that passes it until it is opened.
class Gate {
 public:
  void Open() { open_ = true; }
  void Pass() const {
    while (!open_) std::this_thread::sleep_for(1ms);
  }

 private:
  std::atomic<bool> open_ = false;
};

TEST(WorkAside, KeepsToAFewThreadsHoweverMuchIsAsked) {
  const int before = Threads();
  Gate gate;
  std::vector<Later<int>> results;
  for (int job = 0; job < 100; ++job) {
    Lane lane = job % 10 ? Lane::Shared : Lane::Lowered;
    results.push_back(DoAside([&gate, job] { return gate.Pass(), job; }, lane));
  }
  // Counted while the gate is shut, so no job can have finished and made way for another.
  EXPECT_LE(Threads(), before + 5);
  gate.Open();
  for (int job = 0; job < 100; ++job) EXPECT_EQ(results[size_t(job)].Get(), job);
}

// Lowered work, made one piece after another, waits behind a piece under way.
TEST(WorkAside, DropsWhatNobodyWantsAndEndsWhatIsUnderWay) {
  std::atomic<bool> begun = false, left = false, queuedRan = false;
  auto underWay = std::make_optional(DoAside(
      [&] {
        begun = true;
        // LeaveIfUnwanted leaves by throwing. The catch only notes that and must throw again, or
        // the job would go on to return a result.
        try {
          for (;;) LeaveIfUnwanted(), std::this_thread::sleep_for(1ms);
        } catch (...) {
          left = true;
          throw;
        }
        return 0;
      },
      Lane::Lowered));
  auto queued = std::make_optional(DoAside([&] { return queuedRan = true; }, Lane::Lowered));
  while (!begun) std::this_thread::sleep_for(1ms);
  // The waiting piece goes first: were the one under way let go before it, the worker could be
  // free to start it.
  queued.reset();
  underWay.reset();
  EXPECT_EQ(DoAside([] { return 5; }, Lane::Lowered).Get(), 5);
  while (!left) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(queuedRan);
}

// As in the page, whose host does queued work between frames: here while the one lowered worker is held.
TEST(WorkAside, IsDoneInTurnBetweenFramesAtLeastOnePieceAtATime) {
  Gate gate;
  std::atomic<bool> held = false;
  Later<int> holding = DoAside([&] { return held = true, gate.Pass(), 0; }, Lane::Lowered);
  while (!held) std::this_thread::sleep_for(1ms);
  std::vector<int> done;
  std::vector<Later<int>> pieces;
  for (int piece = 0; piece < 3; ++piece)
    pieces.push_back(DoAside([&done, piece] { return done.push_back(piece), piece; }, Lane::Lowered));
  // Even with no time to spend one piece is done, and true says that more are waiting. The wait
  // for held above matters: a holding piece still in the queue would be run here, on the thread
  // that is to open the gate.
  EXPECT_TRUE(DoQueuedWork(0));
  EXPECT_THAT(done, ElementsAre(0));
  EXPECT_FALSE(DoQueuedWork(1));
  EXPECT_THAT(done, ElementsAre(0, 1, 2));
  gate.Open();
  EXPECT_EQ(holding.Get(), 0);
}

// A result that is still wanted when the workers end is worked out by whoever asks for it.
TEST(WorkAside, EndsWithTheRunAndLeavesWantedWorkToWhoeverWaits) {
  Gate gate;
  Later<int> held = DoAside([&] {
    for (;;) LeaveIfUnwanted(), std::this_thread::sleep_for(1ms);
    return 1;
  });
  std::vector<Later<int>> queued;
  for (int job = 0; job < 20; ++job) queued.push_back(DoAside([&gate, job] { return gate.Pass(), job; }));
  auto start = Steady::now();
  // StopWorkAside runs on this thread while jobs may stand at the gate, so another thread has to
  // open it.
  std::thread opener([&] { std::this_thread::sleep_for(20ms), gate.Open(); });
  StopWorkAside();
  opener.join();
  EXPECT_LT(Steady::now() - start, 500ms);
  EXPECT_TRUE(held.WasDropped());
  EXPECT_EQ(queued[19].Get(), 19);
  // After the workers have ended new work can still be asked for, and what it throws reaches the
  // caller of Get.
  EXPECT_THROW(DoAside([]() -> int { throw std::runtime_error("no"); }).Get(), std::runtime_error);
}

class DataFolderWrites : public PlatformTest {};

TEST_F(DataFolderWrites, AreToldOnceForACommitOrAReplacedFileAndNotForAFailure) {
  // Clears what the start of the run may have written, so that the next check speaks for an idle
  // frame.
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
