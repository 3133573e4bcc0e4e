#pragma once

#include "platform/db/arabic_collator.h"
#include "platform/db/engine.h"
#include "platform/db/error.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace db {

// One open SQLite file, configured as every session of the system needs it: the
// collation registered before any statement, WAL journal, a busy wait, case-sensitive
// LIKE, no foreign keys. Every C call goes through check().
class SqliteDatabase final {
public:
    enum class Mode { ReadWrite, Create, ReadOnly };

    SqliteDatabase(const std::filesystem::path& file, Mode mode);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    const std::filesystem::path& file() const { return m_file; }
    sqlite3* handle() const { return m_db.get(); }

    StatementResult run(const std::string& statement, const std::vector<Value>& params = {});
    void exec(const std::string& statement) { run(statement); }
    std::int64_t last_insert_rowid() const;
    bool in_transaction() const;

    // Throws DbError with the engine's code, message and the statement unless rc is OK.
    void check(int rc, const std::string& statement) const;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::filesystem::path m_file;
    ArabicCollator m_collator; // outlives the handle that points at it
    std::unique_ptr<sqlite3, Closer> m_db;
};

// The kind of failure behind an SQLite result code and message.
ErrorKind sqlite_error_kind(int code, const std::string& message);

} // namespace db
