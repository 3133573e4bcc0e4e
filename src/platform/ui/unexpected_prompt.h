#pragma once

#include <stdexcept>
#include <string>

namespace ui {

// The test front end met a prompt or a modal form nobody scripted an answer for.
// Event guards let it through so the test fails loudly.
class UnexpectedPrompt final : public std::logic_error {
public:
    explicit UnexpectedPrompt(const std::string& what) : std::logic_error(what) {}
};

}  // namespace ui
