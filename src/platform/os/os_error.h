#pragma once

#include <stdexcept>
#include <string>

namespace os {

// A file-system or process call of the platform that failed; the text names the path.
class OsError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace os
