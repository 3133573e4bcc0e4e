#pragma once

#include <string>
#include <string_view>

namespace text {

// A failure as the user reads it: our own line first, then the reason the system gave, when
// it gave one, on the next line for whoever looks into the failure.
inline std::string with_reason(std::string line, std::string_view reason)
{
    if (!reason.empty()) {
        line += '\n';
        line += reason;
    }
    return line;
}

}  // namespace text
