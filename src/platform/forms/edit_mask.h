#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms {

// The platform's edit mask "mask;save-literals;blank": 0 digit required, 9 digit optional,
// # digit or sign, L/l letter, A/a letter or digit, C/c any character, \ makes the next
// character a fixed one, ! > < and other control characters take no position; anything
// else is a fixed character. save-literals 0 leaves the fixed characters out of the text.
class EditMask final {
public:
    enum class Slot { Literal, Digit, DigitOrSign, Letter, AlphaNum, Any };
    struct Position {
        Slot slot = Slot::Literal;
        std::string literal;   // one UTF-8 character for a fixed position
        bool required = false;
    };

    EditMask() = default;
    explicit EditMask(std::string_view text);   // std::invalid_argument on a bad mask

    bool empty() const { return m_positions.empty(); }
    const std::string& source() const { return m_source; }
    const std::vector<Position>& positions() const { return m_positions; }
    int size() const { return static_cast<int>(m_positions.size()); }
    bool save_literals() const { return m_save_literals; }
    const std::string& blank() const { return m_blank; }

    bool accepts(int position, std::string_view ch) const;

private:
    std::string m_source;
    std::vector<Position> m_positions;
    bool m_save_literals = true;
    std::string m_blank = "_";
};

}  // namespace forms
