#pragma once

#include "platform/forms/forms.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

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

inline void set_captions(std::initializer_list<std::pair<forms::Button*, const char*>> buttons)
{
    for (const auto& [button, caption] : buttons) button->set_caption(caption);
}

// New, Save and Delete from the right along the window's far edge, then the window's own
// buttons, Exit last.
inline forms::Arrangement row(const Commands& c, std::vector<forms::Arrangement> more = {})
{
    std::vector<forms::Arrangement> items { c.new_, c.save, c.del };
    for (auto& item : more) items.push_back(std::move(item));
    items.emplace_back(c.exit);
    return forms::Arrangement::buttons(std::move(items));
}

inline void set_shortcuts(forms::Form& form, const Commands& c)
{
    c.mnuNew.set_shortcut("F2");
    c.mnuSave.set_shortcut("F10");
    c.mnuDel.set_shortcut("F7");
    form.set_popup_menu(&c.menu);
}

// Captions in the order New, Save, Delete, Exit.
inline void set_up(forms::Form& form, const Commands& c, const char* const (&captions)[4])
{
    set_captions({ { &c.new_, captions[0] }, { &c.save, captions[1] }, { &c.del, captions[2] }, { &c.exit, captions[3] } });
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
