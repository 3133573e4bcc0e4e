#include "platform/db/engine.h"

#include "platform/db/error.h"

namespace db {

std::string quote_identifier(const std::string& name)
{
    if (name.empty() || name.find('"') != std::string::npos || name.find('\0') != std::string::npos) {
        throw DbError(ErrorKind::Other, 0, "Invalid identifier '" + name + "'");
    }
    return "\"" + name + "\"";
}

} // namespace db
