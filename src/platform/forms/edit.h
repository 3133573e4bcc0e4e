#pragma once

#include "platform/forms/control.h"
#include "platform/forms/whole_number.h"

namespace forms {

// A single-line text box. Positions and lengths count characters, not bytes.
class Edit : public Control {
public:
    Edit(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::Edit; }

    virtual std::string text() const { return m_text; }
    virtual void set_text(std::string text, AllowCallback allow = AllowCallback::Yes);
    void clear() { set_text({}); }

    // A text box takes as many characters as its column holds, a number box as many digits
    // as its type holds.
    int max_length() const { return m_max_length; }   // 0: no limit
    void set_max_length(int n);
    void set_max_length(WholeNumber type) { set_max_length(digits_of(type)); }
    // Shown instead of each character ("*"); empty: the text itself.
    const std::string& password_char() const { return m_password_char; }
    void set_password_char(std::string ch);
    bool read_only() const { return m_read_only; }
    void set_read_only(bool on);
    bool takes_typed_text() const override { return !m_read_only; }
    Alignment alignment() const { return m_alignment; }
    void set_alignment(Alignment a);
    // Entering the box selects all of its text (the platform's default).
    bool auto_select() const { return m_auto_select; }
    void set_auto_select(bool on) { m_auto_select = on; }

    int sel_start() const { return m_sel_start; }
    int sel_length() const { return m_sel_length; }
    void set_sel_start(int pos);       // collapses the selection
    void set_sel_length(int length);
    void select_all();
    std::string sel_text() const;
    // What the front end shows: the text, or one password character per character.
    virtual std::string display_text() const;
    bool modified() const { return m_modified; }
    void set_modified(bool on) { m_modified = on; }

protected:
    bool wants_key(Key key, Shift shift) const override;
    void key_down_event(KeyEvent& e) override;
    void key_press_event(KeyPressEvent& e) override;
    void enter_event() override;

    void set_selection(int start, int length);
    // Replaces the selection with s as typed (the change handler runs).
    void replace_selection(const std::string& s);
    virtual int length() const;

    std::string m_text;
    int m_sel_start = 0;
    int m_sel_length = 0;

private:
    int m_max_length = 0;
    std::string m_password_char;
    bool m_read_only = false;
    Alignment m_alignment = Alignment::Left;
    bool m_auto_select = true;
    bool m_modified = false;
};

}  // namespace forms
