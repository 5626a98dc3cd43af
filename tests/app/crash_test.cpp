#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "games/knife/shop.h"
#include "tests/app/collection_test.h"

namespace tapyard {
namespace {

constexpr const char* kCoins = "DREVIN_COINS";
constexpr int kFortune = 5000;

class Crash : public CollectionTest {
 protected:
  // Runs `play` in a process of its own. That is killed after so many milliseconds, counted from when it calls
  // the function that it is given.
  void KillDuring(const std::function<void(std::function<void()> ready)>& play, float milliseconds) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    pid_t child = fork();
    if (child == 0) {
      play([&] { close(channel[1]); });
      for (;;) driver->Play(1);
    }
    close(channel[1]);
    char nothing;
    EXPECT_EQ(read(channel[0], &nothing, 1), 0);
    close(channel[0]);
    std::this_thread::sleep_for(std::chrono::duration<float, std::milli>(milliseconds));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  // The checks also run apart, because a process that has run the program has threads (for sounds, drawings and
  // glyphs) and must not fork.
  void CheckApart(const std::function<void()>& check) {
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
      check();
      Quit();
      EXPECT_THAT(TakeFaults(), testing::IsEmpty());
      for (const auto& file : std::filesystem::directory_iterator(launch.dataFolder)) {
        EXPECT_THAT(file.path().string(), testing::Not(testing::HasSubstr(".damaged")));
      }
      std::fflush(stdout);
      _exit(HasFailure());
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
  }

  void EmptyTheFolder() {
    remove_all(launch.dataFolder);
    create_directory(launch.dataFolder);
  }

  Dice dice{uint64_t(Amount("TAPYARD_SEED", 1))};
};

// Every knife is bought first, and then coins are earned.
TEST_F(Crash, NoPurchaseIsHalfMade) {
  for (int round = 0; round < Amount("TAPYARD_KILLS", 15); ++round) {
    EmptyTheFolder();
    CheckApart([this] { Seed([] { prefs::SetInt(kCoins, kFortune); }); });
    KillDuring(
        [this](auto ready) {
          StartIn("Character");
          ready();
          for (auto* knife : FindAll<knife::CharacterInfo>())
            driver->Click(knife->Owner().name), driver->Click("Unlock");
        },
        dice.Real(0, round % 3 ? 12 : 150));
    CheckApart([this] {
      StartIn("Character");
      driver->Frame();
      int spent = 0, locked = 0;
      for (auto* knife : FindAll<knife::CharacterInfo>())
        knife->IsUnlocked() ? spent += knife->characterPrice : ++locked;
      int earned = prefs::GetInt(kCoins) + spent - kFortune;
      EXPECT_TRUE(locked > 0 ? earned == 0 : earned >= 0) << earned << " coins are unaccounted for";
    });
  }
}

// The runner's player runs, dies and starts again, and the profile is written at each turn. Each round begins
// with a new player, whose rank rises every few hundred metres: one who has run far already writes nothing until
// he gets past his best, which on a busy machine can take longer than the kill leaves him.
TEST_F(Crash, TheRunnersSaveFileAlwaysLoads) {
  std::set<std::string> versions;
  for (int round = 0; round < Amount("TAPYARD_KILLS", 15); ++round) {
    EmptyTheFolder();
    KillDuring(
        [this](auto ready) {
          StartIn("HplStart");
          ready();
        },
        dice.Real(0, 3000));
    versions.insert(ReadFile(launch.dataFolder / "save.bin").value_or(""));
    CheckApart([this] {
      StartIn("HplStart");
      driver->Wait(0.5f);
    });
  }
  EXPECT_GT(versions.size(), 2u) << "the kills met too few saves";
}

// A limit on the size of files makes every write fail as a full disk does.
TEST_F(Crash, AFullDiskIsReportedOnceAndLosesNothingThatWasStored) {
  Seed([] { prefs::SetInt(kCoins, kFortune); });
  CheckApart([this] {
    StartIn("Gameplay");
    ASSERT_TRUE(ReplaceFile(DataFolder() / "kept", "old"));
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    dup2(channel[1], STDERR_FILENO);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_TRUE(driver->PlayUntil([] { return prefs::GetInt(kCoins) > kFortune + 2; }, 120));
    EXPECT_FALSE(ReplaceFile(DataFolder() / "kept", "new"));
    Quit();
    std::string said(4096, 0);
    said.resize(size_t(read(channel[0], said.data(), said.size())));
    EXPECT_THAT(said, testing::MatchesRegex("cannot write to [^\n]*\n"));
  });
  StartIn("Gameplay");
  EXPECT_EQ(prefs::GetInt(kCoins), kFortune);
  EXPECT_EQ(ReadFile(DataFolder() / "kept"), "old");
}

}  // namespace
}  // namespace tapyard
