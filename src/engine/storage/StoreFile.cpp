#include "engine/storage/StoreFile.h"

#include <sqlite3.h>

#include <limits>

namespace moonleaf {
namespace {

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    Check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  // Whether there is another row. After the last, the statement can run again.
  bool Step() {
    if (Check(sqlite3_step(statement_)) == SQLITE_ROW) return true;
    sqlite3_reset(statement_);
    return false;
  }

  void Bind(int place, int value) { Check(sqlite3_bind_int(statement_, place, value)); }
  void Bind(int place, float value) { Check(sqlite3_bind_double(statement_, place, value)); }
  void Bind(int place, const std::string& value) {
    Check(sqlite3_bind_text64(statement_, place, value.data(), value.size(), SQLITE_STATIC,
                              SQLITE_UTF8));
  }

  std::string Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : "";
  }

  Store::Entry Entry(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(statement_, column);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(statement_, column));
      case SQLITE_NULL:  // How SQLite keeps a NaN.
        return std::numeric_limits<float>::quiet_NaN();
      default:
        return Text(column);
    }
  }

 private:
  int Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    // Our SQL is fixed, so a plain error means that the tables are not ours.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
      throw StoreFile::Damaged(sqlite3_errmsg(database_));
    }
    throw std::runtime_error(sqlite3_errmsg(database_));
  }

  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

constexpr int kPatienceMilliseconds = 3000;

void Run(sqlite3* database, const char* sql) {
  for (Statement statement(database, sql); statement.Step();) {
  }
}

void CheckSoundness(sqlite3* database) {
  Statement check(database, "PRAGMA quick_check(1)");
  if (check.Step() && check.Text(0) != "ok") throw StoreFile::Damaged(check.Text(0));
}

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& path) : database_(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int code = sqlite3_open(path.c_str(), &database);
  database_.reset(database);
  if (code != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(code));
  // A process of the game that was killed a moment ago may still hold the file.
  sqlite3_busy_timeout(database, kPatienceMilliseconds);

  // Closing must not fold the journal into a file that turns out to be damaged.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  CheckSoundness(database);
  // With these two a commit does not wait for the disk, and is still all or nothing.
  Run(database, "PRAGMA synchronous = NORMAL");
  Run(database, "PRAGMA journal_mode = WAL");
  Run(database, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

Store::Entries StoreFile::Read() {
  Store::Entries entries;
  for (Statement rows(database_.get(), "SELECT key, value FROM entries"); rows.Step();) {
    entries.emplace(rows.Text(0), rows.Entry(1));
  }
  return entries;
}

void StoreFile::Write(const std::set<std::string>& keys, const Store::Entries& entries) try {
  Statement put(database_.get(), "REPLACE INTO entries VALUES (?, ?)");
  Statement remove(database_.get(), "DELETE FROM entries WHERE key = ?");
  Run(database_.get(), "BEGIN IMMEDIATE");
  for (const std::string& key : keys) {
    const auto entry = entries.find(key);
    Statement& statement = entry == entries.end() ? remove : put;
    statement.Bind(1, key);
    if (entry != entries.end()) std::visit([&](auto& value) { put.Bind(2, value); }, entry->second);
    statement.Step();
  }
  Run(database_.get(), "COMMIT");
} catch (...) {
  sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  throw;
}

}  // namespace moonleaf
