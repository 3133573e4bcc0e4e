#pragma once

#include "platform/db/arabic_collator.h"
#include "platform/db/engine.h"
#include "platform/db/error.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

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
    bool in_transaction() const;

    // Throws DbError with the engine's code, message and the statement unless rc is OK.
    void check(int rc, const std::string& statement) const;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Prepared = std::unique_ptr<sqlite3_stmt, Finalizer>;
    struct Kept {
        std::string text;
        Prepared statement;
    };
    class Lease;

    Prepared prepared(const std::string& statement);
    void keep(std::string text, Prepared statement);

    std::filesystem::path m_file;
    ArabicCollator m_collator; // outlives the handle that points at it
    std::unique_ptr<sqlite3, Closer> m_db;
    // Statements prepared before, most recently used last; gone before the handle is.
    std::vector<Kept> m_kept;
};

// The kind of failure behind an SQLite result code and message.
ErrorKind sqlite_error_kind(int code, const std::string& message);

} // namespace db
