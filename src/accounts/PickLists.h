#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "platform/text/letters.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// What the chart's list windows share: a read-only grid that Enter (or a double click)
// takes a row from, a name box over it that filters the rows, Show all on Ctrl+A, and
// Escape on a hidden cancel button.
namespace pick_lists {

// Ctrl+Delete does nothing, Enter takes the row, Up on the first row goes back to the box
// above the grid (when there is one).
inline void wire_grid_keys(forms::DBGrid& grid, db::Query& rows, const std::function<void()>& take,
                           forms::Control* above = nullptr)
{
    grid.on_key_down = [&rows, take, above](forms::KeyEvent& e) {
        if (e.key == forms::Key::Delete && e.shift.ctrl) e.clear();
        if (e.key == forms::Key::Enter) {
            e.clear();
            take();
        }
        if (above && e.key == forms::Key::Up && rows.active() && rows.recno() <= 0) {
            e.clear();
            above->set_focus();
        }
    };
}

struct Controls {
    forms::Edit& name_box;
    forms::DBGrid& grid;
    db::Query& rows;
    forms::Button& show_all;
    forms::MenuItem& mnuShowAll;
    forms::PopupMenu& menu;
    forms::Button& cancel;
};

// What stands over the list, the list taking the room left, and under it the buttons that
// move in the list with Show all and the hidden cancel button at the far end.
inline forms::Arrangement arrangement(forms::Arrangement above, forms::DBGrid& grid,
                                      std::vector<forms::Arrangement> movers, forms::Button& show_all,
                                      forms::Button& cancel)
{
    movers.push_back(forms::Arrangement::stretch());
    movers.emplace_back(show_all);
    movers.emplace_back(cancel);
    return forms::Arrangement::column({ std::move(above), forms::Arrangement::fill(grid),
                                        forms::Arrangement::row(std::move(movers)) });
}

inline void set_up(forms::Form& form, const Controls& c)
{
    c.grid.set_read_only(true);
    c.grid.set_data_source(&c.rows);
    c.cancel.set_visible(false);
    c.cancel.set_cancel(true);
    c.mnuShowAll.set_shortcut("Ctrl+A");
    form.set_popup_menu(&c.menu);
}

// Down in the name box goes to the grid; Enter there or in the grid, or a double click,
// chooses the current row.
inline void wire(forms::Form& form, const Controls& c, const std::function<void()>& show_all,
                 const std::function<void()>& choose)
{
    c.show_all.on_click = show_all;
    c.mnuShowAll.on_click = show_all;
    c.cancel.on_click = [&form] { form.close(); };
    c.name_box.on_key_down = [&grid = c.grid, choose](forms::KeyEvent& e) {
        if (e.key == forms::Key::Down) {
            e.clear();
            grid.set_focus();
        } else if (e.key == forms::Key::Enter) {
            e.clear();
            choose();
        }
    };
    c.grid.on_dbl_click = choose;
    wire_grid_keys(c.grid, c.rows, choose, &c.name_box);
}

// Keeps the rows whose text in column holds what was typed. An emptied box keeps the
// last filter.
inline void filter(db::Query& rows, int column, const std::string& typed)
{
    if (typed.empty() || !rows.active()) return;
    rows.set_filter([part = text::TypedText(typed), column](const std::vector<db::Value>& row) {
        return part.found_in(db::to_text(row[static_cast<std::size_t>(column)]));
    });
}

}  // namespace pick_lists
