#pragma once

#include "platform/forms/edit.h"
#include "platform/forms/edit_mask.h"

namespace forms {

// An edit with a mask: typing overwrites the next free position and skips the fixed
// characters; a position takes only what its mask character allows.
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
    int length() const override;

private:
    void clear_range(int start, int length);
    int next_free(int from) const;
    void changed_by_user();

    EditMask m_mask;
    std::vector<std::string> m_cells;   // one per position; "" = not typed
};

}  // namespace forms
