/*
 * Checks that preferences outlive a run, that a store which cannot be used is set aside with its
 * contents intact, and that a bad folder or configuration is reported. The tests write through
 * prefs, restart on the same data folder and read back; between runs they quit and replace the
 * files on disk. Sql and Read reach the store through SQLite itself, apart from the code under
 * test.
 */
#include <sqlite3.h>

#include "tests/platform/platform_test.h"

namespace tapyard {
namespace {

using Rows = std::map<std::string, std::string>;

class Storage : public PlatformTest {
 protected:
  // Starts a new run on the same data folder, so values read afterwards must have come from disk.
  void Restart() {
    StartWith([](Object&) {});
  }

  Path Store(const std::string& suffix = "") const { return launch.dataFolder / ("prefs.db" + suffix); }

  // Runs statements on a store as another program would.
  static void Sql(const Path& file, const std::string& statements) {
    sqlite3* database = nullptr;
    char* error = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, statements.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(database);
  }

  // What a store holds, read by SQLite with its log and index from copies, so that reading changes nothing.
  Rows Read(const Path& file) const {
    // SQLite finds the log by the main file's name, so the copies take matching names. The folder
    // is emptied first, or a log from an earlier read could be paired with this main file.
    Path copy = launch.dataFolder / "read/prefs.db";
    remove_all(copy.parent_path());
    create_directory(copy.parent_path());
    for (const char* suffix : {"", "-wal", "-shm"})
      if (std::filesystem::exists(file.string() + suffix))
        std::filesystem::copy_file(file.string() + suffix, copy.string() + suffix);
    sqlite3* database = nullptr;
    sqlite3_stmt* rows = nullptr;
    Rows read;
    sqlite3_open(copy.c_str(), &database);
    // A file without a readable prefs table gives no rows rather than a failure; the damage tests
    // rely on this.
    if (sqlite3_prepare_v2(database, "SELECT key, value FROM prefs", -1, &rows, nullptr) == SQLITE_OK)
      while (sqlite3_step(rows) == SQLITE_ROW)
        read[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
    sqlite3_finalize(rows);
    sqlite3_close(database);
    return read;
  }
};

TEST_F(Storage, ValuesOutliveTheRunAndAnotherTypeReadsAsTheDefault) {
  prefs::SetInt("Best", -5);
  prefs::SetReal("BEST", 2);
  prefs::SetText("it's", "12");
  Restart();
  EXPECT_EQ(prefs::GetInt("Best"), -5);
  EXPECT_EQ(prefs::GetReal("BEST"), 2);
  EXPECT_EQ(prefs::GetText("it's"), "12");
  // A key is told apart by case, and a value is read only as the type it was stored with: neither
  // the real 2 nor the text 12 is turned into an integer.
  EXPECT_EQ(prefs::GetInt("BEST", 9), 9);
  EXPECT_EQ(prefs::GetInt("it's", 9), 9);
  EXPECT_EQ(prefs::GetText("Best", "none"), "none");
  EXPECT_FALSE(prefs::Has("best"));
}

TEST_F(Storage, ADamagedStoreIsKeptAsideAndANewOneStarted) {
  prefs::SetInt("Best", 1);
  Quit();
  std::string whole = *ReadFile(launch.dataFolder / "prefs.db");
  // The second damage keeps the first 4096 bytes, so the file still begins like a database and
  // only its later pages are spoilt. The map's order matters: the plain name must be taken before
  // the numbered one is given.
  const std::map<std::string, std::string> damages{
      {"prefs.db.damaged", "no database at all, only some words"},
      {"prefs.db.damaged2", whole.substr(0, 4096) + std::string(8192, '\x55')}};
  for (const auto& [kept, bytes] : damages) {
    TryReplaceFile(launch.dataFolder / "prefs.db", bytes);
    Restart();
    prefs::SetInt("Best", 2);
    Restart();
    EXPECT_EQ(prefs::GetInt("Best"), 2);
    EXPECT_EQ(ReadFile(launch.dataFolder / kept), bytes);
    Quit();
  }
}

// A kill leaves the newest commits in the log beside the main file, which may be damaged since.
TEST_F(Storage, ADamagedStoreIsKeptWithTheLogThatHoldsItsNewestProgress) {
  prefs::SetInt("Coins", 97);
  prefs::SetInt("Best", 20);
  // Closing the store moves 97 and 20 into the main file. The values set next reach only the log,
  // and the files are read before Quit, as a kill would leave them.
  Restart();
  prefs::SetInt("Coins", 222);
  prefs::SetInt("Best", 59);
  driver->Frame();
  std::map<std::string, std::string> killed;
  for (const char* suffix : {"", "-wal", "-shm"}) killed[suffix] = *ReadFile(Store(suffix));
  Quit();
  const Rows newest{{"Best", "59"}, {"Coins", "222"}};
  struct Damage {
    std::string what, main;
    bool isDamaged;
    int coins;
  };
  const std::string& main = killed[""];
  // The header's free list, which the log does not hold, names a page past the end.
  std::string unfree = std::string(main).replace(32, 8, std::string("\0\0\0\x63\0\0\0\x01", 8));
  // Spoilt pages do no harm where the log has newer ones. With the bad free list the rows can
  // still be read, so 222 is carried over though the store is set aside. Without a usable main
  // file the log is no help, and Coins falls back to 0.
  const std::vector<Damage> damages{
      {"pages that the log holds anew", main.substr(0, 4096) + std::string(main.size() - 4096, '\x55'), false, 222},
      {"a free list that is not there", unfree, true, 222},
      {"no database at all", std::string(main.size(), '\x55'), true, 0},
      {"an empty main file", "", true, 0}};
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    for (const auto& [suffix, bytes] : killed) ASSERT_EQ(TryReplaceFile(Store(suffix), bytes), "");
    // Makes sure that the files read well before the main one is damaged, so that a difference
    // later comes from the damage.
    ASSERT_EQ(Read(Store()), newest);
    ASSERT_EQ(TryReplaceFile(Store(), damage.main), "");
    Restart();
    EXPECT_EQ(prefs::GetInt("Coins"), damage.coins);
    EXPECT_EQ(exists(Store(".damaged")), damage.isDamaged);
    if (damage.isDamaged) {
      EXPECT_TRUE(ReadFile(Store(".damaged")) == damage.main);
      EXPECT_EQ(Read(Store(".damaged")), damage.coins ? newest : Rows()) << "the kept files do not open together";
      EXPECT_TRUE(ReadFile(Store(".damaged-wal")) == killed["-wal"]) << "the log was not kept as it was";
      // Put back beside the main file as it was, the kept log holds the newest progress.
      ASSERT_EQ(TryReplaceFile(Store(".damaged"), main), "");
      EXPECT_EQ(Read(Store(".damaged")), newest);
    }
    prefs::SetInt("Saved", 1);
    Restart();
    EXPECT_EQ(prefs::GetInt("Saved"), 1);
    Quit();
    // Clears the kept files, or the next damaged store would get a numbered name.
    for (const char* suffix : {"", "-wal", "-shm"})
      std::filesystem::remove(Store(".damaged" + std::string(suffix)));
  }
}

// SQLite reads these well, but each refuses writes or drops other keys' rows when one is written.
TEST_F(Storage, ATableOfAnyOtherShapeIsKeptAsideAndWhatItHeldCarriedIntoANewOne) {
  const std::string plain = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);",
                    rows = "INSERT INTO prefs VALUES('Coins', 5), ('Gems', 9);";
  const Rows both{{"Coins", "5"}, {"Gems", "9"}};
  struct Shape {
    std::string what, sql;
    Rows held;
  };
  // The value 9 for Best is chosen to clash: under the unique index it equals that of Gems, whose
  // row a replacing write would drop. The check refuses the key Best itself. Other columns leave
  // nothing that can be read by key, so nothing is carried over.
  const std::vector<Shape> shapes{
      {"the plain table", plain + rows, both},
      {"other columns", "CREATE TABLE prefs(a, b);" + rows, {}},
      {"an integer key",
       "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value); INSERT INTO prefs VALUES(7, 5);",
       {{"7", "5"}}},
      {"a view",
       "CREATE TABLE kept(key TEXT PRIMARY KEY, value); CREATE VIEW prefs AS SELECT * FROM kept;" +
           std::string(rows).replace(12, 5, "kept"),
       both},
      {"a trigger that aborts",
       plain + rows + "CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;", both},
      {"a column that must be given",
       "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, extra NOT NULL); INSERT INTO prefs VALUES('Coins', 5, 0), "
       "('Gems', 9, 0);",
       both},
      {"a check", "CREATE TABLE prefs(key TEXT PRIMARY KEY CHECK(key <> 'Best'), value);" + rows, both},
      {"a unique index on the value", plain + rows + "CREATE UNIQUE INDEX once ON prefs(value);", both}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    Quit();
    // The run has quit, so no open store is pulled away, and no kept file from the shape before
    // can satisfy the checks.
    for (const auto& file : std::filesystem::directory_iterator(launch.dataFolder)) remove_all(file.path());
    Sql(Store(), shape.sql);
    Restart();
    prefs::SetInt("Best", 9);
    Restart();
    EXPECT_EQ(prefs::GetInt("Best"), 9);
    for (const auto& [key, value] : shape.held) EXPECT_EQ(std::to_string(prefs::GetInt(key)), value) << key;
    // Only the plain table may stay in place. The loop variable is a reference, so its address
    // tells which shape it is.
    bool isPlain = &shape == &shapes.front();
    EXPECT_EQ(exists(Store(".damaged")), !isPlain);
    if (!isPlain) {
      EXPECT_EQ(Read(Store(".damaged")), shape.held);
    }
  }
}

TEST_F(Storage, AFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
  // No folder can be made under /proc, so both the store and the saved file fail. The pattern
  // allows a single line, which proves that the second failure adds no report, while Best is still
  // served from memory.
  Path own = std::exchange(launch.dataFolder, "/proc/no/such/place");
  testing::internal::CaptureStderr();
  Restart();
  prefs::SetInt("Best", 3);
  driver->Frame();
  EXPECT_FALSE(ReplaceFile(DataFolder() / "save.bin", "bytes"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("cannot write to /proc/no[^\n]*\n"));
  EXPECT_EQ(prefs::GetInt("Best"), 3);
  launch.dataFolder = own;
}

TEST_F(Storage, ABrokenConfigurationStopsTheStartAndSaysWhy) {
  const std::map<std::string, std::string> cases{
      {R"({"hub": {"storPage": ""}})", "unknown key \"hub.storPage\""},
      {R"({"placements": {"video": "yes"}})", "\"placements.video\": expected boolean"},
      {R"({"device": "watch"})", "expected \"phone\" or \"computer\""},
      {"{", "not valid JSON"}};
  for (const auto& [json, reason] : cases) {
    Configure(json);
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<StartError>(testing::AllOf(
                                        testing::HasSubstr("test-config.json"), testing::HasSubstr(reason))));
  }
  // A valid configuration must start after the failed ones. It names no placements, so the flag
  // below shows that a key left out keeps its default.
  Configure(R"({"device": "computer"})");
  Restart();
  EXPECT_FALSE(config::IsPhone());
  EXPECT_TRUE(config::Flag("placements.rewardedVideo"));
}

}  // namespace
}  // namespace tapyard
