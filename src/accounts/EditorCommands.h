#pragma once

#include "platform/forms/forms.h"

#include <functional>

// The command row of the record editors: New, Save, Delete and Exit buttons in a row from
// the right, and New, Save, Delete again on F2, F10 and F7 of the window's popup menu.
namespace editor_commands {

struct Commands {
    forms::Button& new_;
    forms::Button& save;
    forms::Button& del;
    forms::Button& exit;
    forms::PopupMenu& menu;
    forms::MenuItem& mnuNew;
    forms::MenuItem& mnuSave;
    forms::MenuItem& mnuDel;
};

// Captions in the order New, Save, Delete, Exit; each button step pixels left of the one before.
inline void set_up(forms::Form& form, const Commands& c, const char* const (&captions)[4], forms::Bounds first,
                   int step)
{
    int left = first.left;
    const char* const* caption = captions;
    for (forms::Button* b : { &c.new_, &c.save, &c.del, &c.exit }) {
        b->set_caption(*caption++);
        b->set_bounds({ left, first.top, first.width, first.height });
        left -= step;
    }
    c.mnuNew.set_shortcut("F2");
    c.mnuSave.set_shortcut("F10");
    c.mnuDel.set_shortcut("F7");
    form.set_popup_menu(&c.menu);
}

inline void wire(const Commands& c, const std::function<void()>& on_new, const std::function<void()>& on_save,
                 const std::function<void()>& on_delete, const std::function<void()>& on_exit)
{
    c.new_.on_click = on_new;
    c.save.on_click = on_save;
    c.del.on_click = on_delete;
    c.exit.on_click = on_exit;
    c.mnuNew.on_click = on_new;
    c.mnuSave.on_click = on_save;
    c.mnuDel.on_click = on_delete;
}

}  // namespace editor_commands
