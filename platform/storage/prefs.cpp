#include "platform/storage/prefs.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <variant>

#include "platform/scene/per_run.h"
#include "platform/storage/files.h"

namespace tapyard::prefs {
namespace {

using Value = std::variant<int64_t, double, std::string>;

// A write-ahead log needs memory shared between processes, which the browser's file system lacks.
#ifdef __EMSCRIPTEN__
constexpr const char* kJournal = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL";
#else
constexpr const char* kJournal = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";
#endif
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The one shape of the table: any other (an integer key, more columns, a check, a view, a trigger, another index)
// refuses writes or drops other keys' rows.
constexpr const char* kTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
const std::set<std::string> kShape{fmt::format("table prefs {}", kTable), "index sqlite_autoindex_prefs_1 "};
// The log holds the newest commits, and its index and a rollback journal belong with it: they go where the main
// file goes.
const std::vector<std::string> kCompanions{"-wal", "-shm", "-journal"};

// SQLite deletes a log that lies beside an empty or missing main file, and with it all that it held.
bool IsLogAlone(const Path& file) {
  std::error_code missing, noLog;
  bool isEmpty = std::filesystem::file_size(file, missing) == 0 || missing == std::errc::no_such_file_or_directory;
  return isEmpty && std::filesystem::file_size(file.string() + "-wal", noLog) > 0 && !noLog;
}

bool IsDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

class Store {
 public:
  ~Store() { Close(); }

  void Open(const Path& file) {
    if (IsLogAlone(file)) SetAside(file, kCompanions);
    int result = Load(file);
    if (IsDamage(result)) {
      Close();
      SetAside(file, kCompanions);
      for (const auto& [key, value] : values) changed_.insert(key);  // What could still be read is kept.
      result = Load(file);
    }
    if (result == SQLITE_OK) return;
    ReportUnwritable(sqlite3_errstr(result));
    Close();
    if (Connect("file:" + file.string() + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK)
      ReadRows();
    Close();
  }

  void Set(const std::string& key, Value value) {
    auto [place, isNew] = values.try_emplace(key, value);
    if (!isNew && place->second == value) return;
    place->second = std::move(value);
    changed_.insert(key);
    hasNews_ = true;
  }

  // What could not be written is tried again with the next change.
  void Commit() {
    if (!database_ || changed_.empty() || !std::exchange(hasNews_, false)) return;
    int result = Run("BEGIN");
    for (const std::string& key : changed_)
      if (result == SQLITE_OK) result = Write(key);
    if (result == SQLITE_OK) result = Run("COMMIT");
    if (result == SQLITE_OK) {
      NoteDataWritten();
      return changed_.clear();
    }
    Run("ROLLBACK");
    ReportUnwritable(sqlite3_errstr(result));
  }

  std::map<std::string, Value> values;

 private:
  int Connect(const std::string& name, int flags) {
    return sqlite3_open_v2(name.c_str(), &database_, flags, nullptr);
  }
  void Close() { sqlite3_close(std::exchange(database_, nullptr)); }
  int Run(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
  }

  // Reads a store with its log. Nothing is written, nor checkpointed into the main file, until the store proves
  // sound, so that a damaged one is kept as it was found.
  int Load(const Path& file) {
    int result = Connect(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (result != SQLITE_OK) return result;
    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(database_, 200);
    std::set<std::string> shape;
    result = ReadShape(shape);
    if (result == SQLITE_OK && !shape.empty()) result = ReadRows();
    if (result != SQLITE_OK) return result;
    if ((!shape.empty() && shape != kShape) || !IsSound()) return SQLITE_CORRUPT;
    result = Run(kJournal);
    if (result == SQLITE_OK && shape.empty()) result = Run(kTable);
    if (result == SQLITE_OK) sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return result;
  }

  bool IsSound() {
    Statement check = Prepare("PRAGMA integrity_check(1)");
    return check && sqlite3_step(check.get()) == SQLITE_ROW && TextOf(check.get(), 0) == "ok";
  }

  static std::string TextOf(sqlite3_stmt* row, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(row, column))) : "";
  }

  int ForEachRow(const char* sql, const std::function<void(sqlite3_stmt* row)>& take) {
    Statement rows = Prepare(sql);
    if (!rows) return sqlite3_errcode(database_);
    int result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) take(rows.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
  }

  // The statements of the table and of whatever the schema keeps by its name: indexes, triggers, a view.
  int ReadShape(std::set<std::string>& shape) {
    return ForEachRow("SELECT type, name, sql FROM sqlite_master WHERE tbl_name = 'prefs' COLLATE NOCASE",
                      [&](sqlite3_stmt* row) {
                        shape.insert(fmt::format("{} {} {}", TextOf(row, 0), TextOf(row, 1), TextOf(row, 2)));
                      });
  }

  int ReadRows() {
    return ForEachRow("SELECT key, value FROM prefs", [&](sqlite3_stmt* row) {
      int type = sqlite3_column_type(row, 1);
      std::string key = TextOf(row, 0);
      if (type == SQLITE_INTEGER) values[key] = int64_t(sqlite3_column_int64(row, 1));
      if (type == SQLITE_FLOAT) values[key] = sqlite3_column_double(row, 1);
      if (type == SQLITE_TEXT) values[key] = TextOf(row, 1);
    });
  }

  int Write(const std::string& key) {
    Statement write = Prepare("INSERT OR REPLACE INTO prefs VALUES(?, ?)");
    if (!write) return sqlite3_errcode(database_);
    const Value& value = values.at(key);
    sqlite3_bind_text(write.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (auto* whole = std::get_if<int64_t>(&value)) sqlite3_bind_int64(write.get(), 2, *whole);
    if (auto* real = std::get_if<double>(&value)) sqlite3_bind_double(write.get(), 2, *real);
    if (auto* text = std::get_if<std::string>(&value))
      sqlite3_bind_text(write.get(), 2, text->data(), int(text->size()), SQLITE_STATIC);
    int result = sqlite3_step(write.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
  }

  sqlite3* database_ = nullptr;
  std::set<std::string> changed_;
  bool hasNews_ = true;
};

PerRun<Store> store;

template <class T>
const T* Find(const std::string& key) {
  auto found = store->values.find(key);
  return found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

bool Has(const std::string& key) { return store->values.contains(key); }

int GetInt(const std::string& key, int fallback) {
  const int64_t* value = Find<int64_t>(key);
  return value ? int(std::clamp<int64_t>(*value, INT_MIN, INT_MAX)) : fallback;
}

float GetReal(const std::string& key, float fallback) {
  const double* value = Find<double>(key);
  return value && !std::isnan(*value) ? float(std::clamp<double>(*value, -FLT_MAX, FLT_MAX)) : fallback;
}

std::string GetText(const std::string& key, const std::string& fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : fallback;
}

void SetInt(const std::string& key, int value) { store->Set(key, int64_t(value)); }
void SetReal(const std::string& key, double value) { store->Set(key, value); }
void SetText(const std::string& key, const std::string& value) { store->Set(key, value); }
void Open() { store->Open(DataFolder() / "prefs.db"); }
void Commit() { store->Commit(); }

}  // namespace tapyard::prefs
