#pragma once

#include <string>
#include <string_view>
#include <vector>

// UTF-8 helpers of the forms library: text positions count characters, not bytes.
namespace forms::utf8 {

std::vector<std::string> split(std::string_view text);
std::string join(const std::vector<std::string>& chars, std::size_t from = 0,
                 std::size_t count = std::string::npos);
int length(std::string_view text);
// Characters [from, from + count) of text.
std::string mid(std::string_view text, int from, int count);

}  // namespace forms::utf8
