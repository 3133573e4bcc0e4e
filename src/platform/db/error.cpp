#include "platform/db/error.h"

namespace db {

DbError::DbError(ErrorKind kind, int code, std::string message, std::string statement)
    : std::runtime_error(message)
    , m_kind(kind)
    , m_code(code)
    , m_message(std::move(message))
    , m_statement(std::move(statement))
{
}

} // namespace db
