/*
 * Checks how the profile is read from and written to its file, against bytes put together by hand.
 * HandMadeFile builds the records for a given version, Load writes them and has PlayerData created
 * from them, and the tests compare the fields or the bytes written back. Files that cannot be read
 * must be set aside and replaced by a fresh profile. The last test puts odd values into a readable
 * profile and plays a run with it.
 */
#include <fstream>

#include "tests/games/runner/runner_fixture.h"

namespace tapyard::runner {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// More than 127 characters, so that the length takes two bytes of seven bits each: 0x82 gives 2
// and 1 gives 128, together 130.
const std::string kLongName(130, 'n');

// Written out by hand, record by record.
std::string HandMadeFile(char version) {
  // clang-format off
  std::string bytes = version + "\0\0\0"s                                      // version
                      + "\x39\x30\0\0"s                                        // 12345 coins
                      + "\1\0\0\0" "\3\0\0\0" "\2\0\0\0"s                      // two of power-up 3
                      + "\2\0\0\0" "\7Grotcho" "\6Racoon" "\1\0\0\0"s          // characters, the second in use
                      + "\1\0\0\0" "\x0cPembly:Crown"s                         // accessories
                      + "\2\0\0\0" "\3Day" "\5Night" "\1\0\0\0"s               // themes, the second in use
                      + "\7\0\0\0"s                                            // premium coins
                      + "\1\0\0\0" "\x82\1"s + kLongName + "\0\1\0\0"s         // one score of 256
                      + "\2\0\0\0"s                                            // two missions
                      + "\3\0\0\0" "\0\0\x20\x41" "\0\0\xa0\x41" "\1\0\0\0"s   // slide: 10 of 20 for 1
                      + "\0\0\0\0" "\0\0\0\0" "\0\0\x7a\x44" "\2\0\0\0"s;      // run: 0 of 1000 for 2
  // Each later version only appends to the records before it. The length is an octal escape
  // because a hexadecimal one would swallow the A of the name.
  if (version >= 7) bytes += "\3Ada";
  if (version >= 8) bytes += "\1";
  if (version >= 9) bytes += "\0\0\x80\xbf" "\0\0\0\xc0" "\0\0\x40\xc0"s;  // -1, -2 and -3 dB
  // The s suffix keeps the zero bytes; a plain literal would end at the first one when appended.
  if (version >= 10) bytes += "\2\0\0\0" "\4\0\0\0"s;
  // clang-format on
  return bytes;
}

class RunnerSave : public Runner {
 protected:
  void Load(const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // whole file is there when the profile is created.
    std::ofstream(SaveFile(), std::ios::binary) << bytes;
    PlayerData::Create();
  }

  void StartEmpty() {
    StartWith([](Object&) {});
  }
};

TEST_F(RunnerSave, EveryVersionIsRead) {
  for (char version = 6; version <= 11; ++version) {
    SCOPED_TRACE(int(version));
    StartEmpty();
    Load(HandMadeFile(version));
    const PlayerData& profile = Profile();
    EXPECT_EQ(std::tuple(profile.coins, profile.premium, profile.usedCharacter, profile.usedTheme),
              std::tuple(12345, 7, 1, 1));
    EXPECT_EQ(profile.CountOf(ConsumableType::INVINCIBILITY), 2);
    // The old spelling is corrected only in files before version 11; a newer file keeps its names
    // as they are.
    EXPECT_THAT(profile.characters, ElementsAre("Grotcho", version < 11 ? "Raccoon" : "Racoon"));
    EXPECT_THAT(profile.characterAccessories, ElementsAre("Pembly:Crown"));
    EXPECT_EQ(std::pair(profile.highscores.at(0).name, profile.highscores[0].score), std::pair(kLongName, 256));
    EXPECT_EQ(profile.missions.at(0)->GetMissionDesc(), "Slide for 20m");
    // A field that a version does not have yet gets its default, as do the fields below.
    EXPECT_EQ(profile.previousName, version >= 7 ? "Ada" : "Grotcho");
    EXPECT_EQ(profile.consentAccepted, version >= 8);
    EXPECT_EQ(profile.musicVolume, version >= 9 ? -2 : PlayerData::kNeverSet);
    EXPECT_EQ(std::pair(profile.ftueLevel, profile.rank), version >= 10 ? std::pair(2, 4) : std::pair(0, 0));
  }
}

TEST_F(RunnerSave, TheRecordsAreWrittenAsTheyWereReadWithoutAnOldTail) {
  StartEmpty();
  // The saved file is shorter than the one read, so writing over it without cutting it would leave
  // the tail behind.
  Load(HandMadeFile(11) + "an old tail");
  Profile().Save();
  EXPECT_EQ(ReadFile(SaveFile()), HandMadeFile(11));
}

TEST_F(RunnerSave, ADamagedFileIsKeptAndReplaced) {
  const std::string whole = HandMadeFile(11);
  auto patched = [&](size_t at, const std::string& bytes) {
    // As many bytes are replaced as are put in, so the records behind the patch stay where they
    // were.
    return std::string(whole).replace(at, bytes.size(), bytes);
  };
  // In order: a version before the oldest one read, a huge count of power-ups, a count of -1
  // characters, a name length that does not end, a mission of type 5, and the same power-up listed
  // twice. The mission's place is counted from the end: 25 bytes follow the missions and the two
  // take 16 each, which makes 57.
  std::vector<std::string> files{HandMadeFile(5),
                                 patched(8, "\xff\xff\xff\x7f"),
                                 patched(20, "\xff\xff\xff\xff"),
                                 patched(24, "\xff\xff\xff\xff\xff\xff"),
                                 patched(whole.size() - 57, "\5"),
                                 whole.substr(0, 8) + "\2\0\0\0"s + whole.substr(12, 8) + whole.substr(12)};
  // Every shorter beginning of the file, the empty one included, must count as damaged too.
  for (size_t length = 0; length < whole.size(); ++length) files.push_back(whole.substr(0, length));
  StartEmpty();
  for (const std::string& file : files) {
    Load(file);
    Path kept = SaveFile().string() + ".damaged";
    ASSERT_EQ(ReadFile(kept), file) << file.size();
    ASSERT_EQ(std::pair(Profile().coins, Profile().highscores.size()), std::pair(0, size_t(0)));
    ASSERT_THAT(Profile().characters, ElementsAre("Grotcho"));
    // Otherwise the copy kept for this file could pass for the next one's.
    remove(kept);
  }
}

TEST_F(RunnerSave, StrangeValuesDoNotStopARun) {
  // Index 1 lies within the lists but leads to an unknown name; the other two lie outside them.
  for (int value : {-7, 1, std::numeric_limits<int>::max()}) {
    StartWithProfile([value](PlayerData& profile) {
      profile.characters = profile.themes = {"Nobody", "Nothing"};
      profile.usedCharacter = profile.usedTheme = profile.coins = profile.premium = profile.rank = value;
      profile.consumables = {{ConsumableType(value), value}};
      profile.missions[0]->max = profile.missions[1]->progress = NAN;
      profile.previousName = "Kept";
    });
    StartRunning();
    EXPECT_EQ(Controller().character->characterName, "Grotcho");
    EXPECT_EQ(Track().currentTheme()->themeName, "Day");
    FinishRun();
    // With the largest int the run's coins must not make the sum overflow, and a negative sum must
    // come back as at least 0.
    EXPECT_GE(Profile().coins, std::max(0, value));
    EXPECT_TRUE(driver->Shows("Kept"));
  }
}

}  // namespace

}  // namespace tapyard::runner
