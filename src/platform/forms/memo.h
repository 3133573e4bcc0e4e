#pragma once

#include "platform/forms/edit.h"
#include "platform/forms/string_list.h"

namespace forms {

// A multi-line text box: Enter starts a new line. text() is lines() joined with "\r\n".
class Memo final : public Edit {
public:
    Memo(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::Memo; }

    StringList& lines() { return m_lines; }
    const StringList& lines() const { return m_lines; }
    std::string text() const override;
    void set_text(std::string text, AllowCallback allow = AllowCallback::Yes) override;
    bool word_wrap() const { return m_word_wrap; }
    void set_word_wrap(bool on);
    bool want_returns() const { return m_want_returns; }
    void set_want_returns(bool on) { m_want_returns = on; }
    // Its lines are not one line: text put in at once would stop at the first line break.
    bool takes_typed_text() const override { return false; }

protected:
    bool wants_key(Key key, Shift shift) const override;
    void key_press_event(KeyPressEvent& e) override;

private:
    void lines_changed();
    StringList m_lines;
    bool m_word_wrap = true;
    bool m_want_returns = true;
    bool m_syncing = false;
};

}  // namespace forms
