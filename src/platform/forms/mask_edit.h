#pragma once

#include "platform/forms/edit.h"
#include "platform/forms/edit_mask.h"

namespace forms {

// An edit with a mask: typing overwrites the next free position and skips the fixed
// characters; a position takes only what its mask character allows. Keys typed from the
// box's start without a break are read as one entry: they fill the free positions, and
// once there are more of them than free positions they are read as the whole text, fixed
// digits included ("050925" in a box whose year 05 is fixed is that date).
class MaskEdit final : public Edit {
public:
    MaskEdit(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::MaskEdit; }

    const std::string& edit_mask() const { return m_mask.source(); }
    void set_edit_mask(const std::string& mask);   // a different mask clears the box
    const EditMask& mask() const { return m_mask; }

    // Fixed characters (when saved) and typed ones, unfilled positions as blanks:
    // an untouched "!99/99/00;1;_" reads "  /  /  ".
    std::string text() const override;
    // Fills the positions from text (with or without its fixed characters).
    void set_text(std::string text, AllowCallback allow = AllowCallback::Yes) override;
    // Unfilled positions shown with the mask's blank character: "__/__/__".
    std::string display_text() const override;
    // No position typed at all.
    bool is_blank() const;
    // Every required position filled (or the box blank).
    bool is_complete() const;

protected:
    void key_down_event(KeyEvent& e) override;
    void key_press_event(KeyPressEvent& e) override;
    void enter_event() override;
    int length() const override;

private:
    void clear_range(int start, int length);
    int next_free(int from) const;
    void changed_by_user();
    bool is_free(int position) const;
    // Lays the entry typed from the start (with ch added) over the cells it started from;
    // false when the box cannot take ch.
    bool type_in_entry(const std::string& ch);
    void end_entry();

    EditMask m_mask;
    std::vector<std::string> m_cells;   // one per position; "" = not typed
    // The entry being typed from the box's start: its keys, the cells before its first
    // key, and the caret its last key left (a caret moved elsewhere ends the entry).
    std::vector<std::string> m_entry;
    std::vector<std::string> m_entry_base;
    int m_entry_caret = -1;
};

}  // namespace forms
