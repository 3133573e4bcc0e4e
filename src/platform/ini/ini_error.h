#pragma once

#include <stdexcept>
#include <string>

namespace ini {

// A settings file that cannot be read or written; the message names the file.
class IniError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ini
