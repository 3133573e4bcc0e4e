#pragma once

#include "platform/forms/forms.h"

#include <functional>
#include <initializer_list>
#include <utility>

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

// Buttons with their captions in a row from the right, each step pixels left of the one before.
inline void lay_out_row(std::initializer_list<std::pair<forms::Button*, const char*>> buttons, forms::Bounds first,
                        int step)
{
    int left = first.left;
    for (const auto& [button, caption] : buttons) {
        button->set_caption(caption);
        button->set_bounds({ left, first.top, first.width, first.height });
        left -= step;
    }
}

inline void set_shortcuts(forms::Form& form, const Commands& c)
{
    c.mnuNew.set_shortcut("F2");
    c.mnuSave.set_shortcut("F10");
    c.mnuDel.set_shortcut("F7");
    form.set_popup_menu(&c.menu);
}

// Captions in the order New, Save, Delete, Exit.
inline void set_up(forms::Form& form, const Commands& c, const char* const (&captions)[4], forms::Bounds first,
                   int step)
{
    lay_out_row({ { &c.new_, captions[0] }, { &c.save, captions[1] }, { &c.del, captions[2] }, { &c.exit, captions[3] } },
                first, step);
    set_shortcuts(form, c);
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
