#pragma once

#include "accounts/ChartEditors.h"
#include "accounts/EditorCommands.h"
#include "platform/forms/forms.h"

#include <functional>
#include <memory>
#include <string>

class Program;

// What the two group editors share: made for one use, New / Save / Delete on F2, F10 and
// F7, Escape on a hidden cancel button, a read-only grid whose Enter loads the row, and
// the guard that wants a code and a title before a save. The grid's keys are the pick
// lists' (PickLists.h).
namespace group_editors {

// The menu item: creates the editor, shows it modally and frees it.
template <class Editor>
void open_for_one_use(Program& prog)
{
    auto frm = std::make_unique<Editor>(prog);
    frm->create();
    frm->show_modal();
    frm->destroy();
}

struct Commands {
    editor_commands::Commands row;
    forms::Button& cancel;
};

// The command row, and Escape on the hidden cancel button.
inline void set_up(forms::Form& form, const Commands& c, const char* const (&captions)[4])
{
    editor_commands::set_up(form, c.row, captions);
    c.cancel.set_visible(false);
    c.cancel.set_cancel(true);
}

// The hidden cancel button stands in the row too, taking no room.
inline forms::Arrangement row(const Commands& c) { return editor_commands::row(c.row, { c.cancel }); }

// Exit and Escape close the editor.
inline void wire(forms::Form& form, const Commands& c, const std::function<void()>& on_new,
                 const std::function<void()>& on_save, const std::function<void()>& on_delete)
{
    editor_commands::wire(c.row, on_new, on_save, on_delete, [&form] { form.close(); });
    c.cancel.on_click = [&form] { form.close(); };
}

struct NeedTexts {
    const char* both;
    const char* code;
    const char* title;
};

// Both typed, or the warning for what is missing with the focus where it is missing.
inline bool code_and_title_given(forms::Form& form, const std::string& code, const std::string& title,
                                 forms::Control& code_box, forms::Control& title_box, const NeedTexts& need)
{
    if (code.empty() && title.empty()) {
        chart_editors::warn(form, need.both);
        code_box.set_focus();
        return false;
    }
    if (code.empty()) {
        chart_editors::warn(form, need.code);
        code_box.set_focus();
        return false;
    }
    if (title.empty()) {
        chart_editors::warn(form, need.title);
        title_box.set_focus();
        return false;
    }
    return true;
}

}  // namespace group_editors
