#pragma once

#include <stdexcept>
#include <string>

namespace db {

// What calling code may need to tell apart; everything else is Other.
enum class ErrorKind {
    Other,
    Connect,         // the server or the catalogue file cannot be reached or opened
    NoSuchDatabase,
    NoSuchTable,
    NoSuchColumn,
    Constraint,      // key, not-null or check violated
    Busy,            // locked by another connection past the wait
    NotInEditMode,   // a field written while the dataset browses
    Conversion,      // a value that does not read as the type asked for
    Damaged,         // the file is not a database or is corrupt
};

// Every database failure: the engine's own code and message, and the statement.
class DbError final : public std::runtime_error {
public:
    DbError(ErrorKind kind, int code, std::string message, std::string statement = {});

    ErrorKind kind() const { return m_kind; }
    int code() const { return m_code; }
    const std::string& message() const { return m_message; }
    const std::string& statement() const { return m_statement; }

private:
    ErrorKind m_kind;
    int m_code;
    std::string m_message;
    std::string m_statement;
};

// Our own failures that a user can meet: a database name that names no file or database,
// and a statement on a connection that is not open.
std::string invalid_name(const std::string& database);
inline constexpr const char* not_open = "اتصال به پايگاه داده برقرار نيست";

// The text of a failure to reach a database: our own line for the user, and below it the
// reason, the engine's where it gave one, for whoever looks into the failure.
std::string cannot_reach(const std::string& database, const std::string& reason);

}  // namespace db
