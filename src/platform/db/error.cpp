/*
 * Builds the database exception and the Persian messages shown for a bad database name or a failed
 * connection.
 */
#include "platform/db/error.h"

#include "platform/text/reason.h"

namespace db {

// The base class is initialised first and copies the message before it is moved into m_message.
DbError::DbError(ErrorKind kind, int code, std::string message, std::string statement)
    : std::runtime_error(message)
    , m_kind(kind)
    , m_code(code)
    , m_message(std::move(message))
    , m_statement(std::move(statement))
{
}

std::string invalid_name(const std::string& database)
{
    return "نام پايگاه داده \"" + database + "\" درست نيست";
}

std::string cannot_reach(const std::string& database, const std::string& reason)
{
    return text::with_reason("ارتباط با پايگاه داده " + database + " برقرار نشد", reason);
}

} // namespace db
