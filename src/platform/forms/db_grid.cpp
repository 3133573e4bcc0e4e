/*
 * Shows a query's rows as cells and turns keys and clicks into cursor moves and field edits.
 * Typing opens the editor, puts the query into edit or append, and writes the field on every key,
 * so closing the editor loses nothing and needs no write. Moving to another row posts the pending
 * one first. The row position lives in the query and only the column index is kept here, so both
 * are read afresh whenever a cell or field is looked up. Declared columns, when there are any,
 * replace the query's own field list throughout.
 */
#include "platform/forms/db_grid.h"

#include "platform/db/query.h"
#include "platform/forms/display_format.h"
#include "platform/forms/form.h"
#include "platform/forms/utf8.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

GridColumn::GridColumn(DBGrid& grid, std::string field_name) : m_grid(grid), m_field_name(std::move(field_name)) {}

void GridColumn::set_field_name(std::string name)
{
    m_field_name = std::move(name);
    m_grid.column_changed();
}

void GridColumn::set_title(std::string title)
{
    m_title = std::move(title);
    m_grid.column_changed();
}

void GridColumn::set_width(int w)
{
    m_width = w;
    m_grid.column_changed();
}

void GridColumn::set_read_only(bool on)
{
    m_read_only = on;
    m_grid.column_changed();
}

void GridColumn::set_visible(bool on)
{
    m_visible = on;
    m_grid.column_changed();
}

void GridColumn::set_color(Color c)
{
    m_color = c;
    m_grid.column_changed();
}

void GridColumn::set_alignment(Alignment a)
{
    m_alignment = a;
    m_grid.column_changed();
}

void GridColumn::set_display_format(std::string format)
{
    m_display_format = std::move(format);
    m_grid.column_changed();
}

// Found by address, so the answer follows the column's present place in the grid; -1 when the grid
// does not hold it.
int GridColumn::index() const
{
    const auto& all = m_grid.columns();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == this) return static_cast<int>(i);
    return -1;
}

DBGrid::DBGrid(Container& parent, std::string name) : Control(parent, std::move(name)) {}

DBGrid::~DBGrid() = default;

void DBGrid::column_changed() { changed(Property::Columns); }

void DBGrid::set_data_source(db::Query* query)
{
    m_source = query;
    // The editor is closed by hand, not through close_editor(), so observers get the single
    // DataSource notice after all three members are set.
    m_editor_open = false;
    m_selected_index = 0;
    changed(Property::DataSource);
}

GridColumn& DBGrid::add_column(std::string field_name, std::string title, int width)
{
    auto column = std::make_unique<GridColumn>(*this, std::move(field_name));
    // Title and width are set directly because the setters would report a column that is not in
    // the list yet.
    column->m_title = std::move(title);
    column->m_width = width;
    m_columns.push_back(std::move(column));
    changed(Property::Columns);
    // The columns are held by pointer, so this reference survives later additions; clear_columns()
    // ends it.
    return *m_columns.back();
}

GridColumn& DBGrid::column(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_columns.size()))
        throw std::out_of_range("Grid index out of range (" + std::to_string(index) + ")");
    return *m_columns[static_cast<std::size_t>(index)];
}

GridColumn* DBGrid::find_column(const std::string& field_name) const
{
    for (const auto& c : m_columns)
        if (c->field_name() == field_name) return c.get();
    return nullptr;
}

void DBGrid::clear_columns()
{
    m_columns.clear();
    m_selected_index = 0;
    changed(Property::Columns);
}

int DBGrid::column_count() const
{
    // Hidden columns count too, so indexes stay the same when a column is shown or hidden.
    if (!m_columns.empty()) return static_cast<int>(m_columns.size());
    return m_source && m_source->active() ? m_source->field_count() : 0;
}

std::string DBGrid::column_field(int index) const
{
    // With declared columns a bad index throws from column(); without them it gives an empty name.
    if (!m_columns.empty()) return column(index).field_name();
    if (!m_source || !m_source->active()) return {};
    auto names = m_source->field_names();
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : std::string();
}

void DBGrid::set_selected_index(int index)
{
    const int n = column_count();
    if (n == 0) return;
    // With 5 columns, 9 becomes 4 and -1 becomes 0. Landing on the current column then returns
    // early, so no exit or enter handler runs and an open editor stays open.
    index = std::clamp(index, 0, n - 1);
    if (index == m_selected_index) return;
    owner().run_guarded([&] {
        // The index changes between the two handlers: on_col_exit still sees the old column as
        // selected, on_col_enter the new one.
        close_editor();
        if (on_col_exit) on_col_exit();
        m_selected_index = index;
        changed(Property::SelectedIndex);
        if (on_col_enter) on_col_enter();
    });
}

void DBGrid::set_options(GridOptions options)
{
    m_options = options;
    changed(Property::Options);
}

void DBGrid::set_read_only(bool on)
{
    m_read_only = on;
    changed(Property::ReadOnly);
}

int DBGrid::row() const
{
    if (!m_source || !m_source->active()) return -1;
    return m_source->recno();
}

std::string DBGrid::cell_text(int recno, int column) const
{
    if (!m_source || !m_source->active() || recno < 0 || recno >= m_source->record_count()) return {};
    db::Field* field = m_source->find_field(column_field(column));
    // A column whose field name the query does not know shows blank cells instead of failing.
    if (!field) return {};
    return db::to_text(m_source->value_at(recno, field->index()));
}

std::string DBGrid::display_text(int recno, int column) const
{
    const std::string text = cell_text(recno, column);
    if (column < 0 || column >= static_cast<int>(m_columns.size())) return text;
    return format_display(text, m_columns[static_cast<std::size_t>(column)]->display_format());
}

DrawCellEvent DBGrid::cell_style(int recno, int column) const
{
    DrawCellEvent e;
    e.recno = recno;
    e.column = column;
    e.selected = recno == row() && column == m_selected_index;
    e.focused = focused();
    e.color = this->color();
    e.font_color = font_color();
    // Later colours overwrite earlier ones: the column's replaces the grid's, row_color replaces
    // both, and the draw handler has the last word.
    if (column >= 0 && column < static_cast<int>(m_columns.size()))
        if (auto c = m_columns[static_cast<std::size_t>(column)]->color()) e.color = *c;
    owner().run_guarded([&] {
        if (row_color)
            if (auto c = row_color(recno)) e.color = *c;
        if (on_draw_column_cell) on_draw_column_cell(e);
    });
    return e;
}

db::Field* DBGrid::current_field() const
{
    if (!m_source || !m_source->active()) return nullptr;
    return m_source->find_field(column_field(m_selected_index));
}

bool DBGrid::cell_editable() const
{
    // current_field() is null without an active query, so a true result also means that
    // begin_edit() may use the query and the field. The empty test below keeps column() from
    // throwing on a grid without declared columns.
    if (m_read_only || !m_options.editing || !current_field()) return false;
    if (!m_columns.empty() && column(m_selected_index).read_only()) return false;
    return true;
}

void DBGrid::begin_edit()
{
    // Call only when cell_editable() holds. An empty query has no row to edit, so one is appended;
    // a query already in edit or insert is left as it is.
    if (m_source->state() == db::DatasetState::Browse) {
        if (m_source->is_empty()) m_source->append();
        else m_source->edit();
    }
    if (!m_editor_open) {
        m_editor_open = true;
        // Read after the query has changed state, so on an appended row the editor starts from the
        // new row's value.
        m_editor_text = current_field()->as_string();
        changed(Property::Editor);
    }
}

void DBGrid::write_editor()
{
    db::Field* field = current_field();
    if (!field) return;
    // Emptying a cell keeps its kind: text becomes an empty string, anything else a default Value.
    // A stored number 7 erased with one backspace is therefore not written as "".
    const bool was_text = std::holds_alternative<std::string>(field->value());
    if (m_editor_text.empty()) field->set_value(was_text ? db::Value(std::string()) : db::Value());
    else field->set_value(m_editor_text);
    changed(Property::Editor);
}

void DBGrid::close_editor()
{
    if (!m_editor_open) return;
    m_editor_open = false;
    changed(Property::Editor);
}

void DBGrid::post_if_editing()
{
    if (!m_source) return;
    auto state = m_source->state();
    if (state == db::DatasetState::Edit || state == db::DatasetState::Insert) m_source->post();
}

void DBGrid::move_row(int delta)
{
    if (!m_source || !m_source->active()) return;
    close_editor();
    const bool inserting = m_source->state() == db::DatasetState::Insert;
    if (inserting && !m_source->modified()) {
        // An untouched new row: Up drops it, Down stays on it.
        if (delta < 0) m_source->cancel();
        changed(Property::Data);
        return;
    }
    // The post comes before the position is read, so the step starts from wherever the cursor
    // stands after it.
    post_if_editing();
    const int before = m_source->recno();
    const int last = m_source->record_count() - 1;
    // With 20 rows, PageDown from row 15 asks for 25 and gets 19. On an empty query last is -1,
    // and the max keeps the clamp's upper bound from falling below its lower one.
    int target = std::clamp(before + delta, 0, std::max(0, last));
    // A downward move that cannot advance, from the last row or on an empty query, opens a new row
    // if the grid may be edited. An upward one does nothing.
    if (target != before && last >= 0) m_source->move_to(target);
    else if (delta > 0 && !m_read_only && m_options.editing) m_source->append();
    changed(Property::Data);
}

bool DBGrid::wants_key(Key key, Shift shift) const
{
    // Ctrl+Tab is left to the form even when Tab steps through the columns.
    if (key == Key::Tab) return m_options.tabs && !shift.ctrl;
    // Escape is the grid's only while there is an edit to cancel; otherwise the window's.
    if (key == Key::Escape) return has_pending_edit();
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

bool DBGrid::has_pending_edit() const
{
    if (m_editor_open) return true;
    // A row begun by the window that nobody has typed in is no edit in progress.
    return m_source && m_source->active() && m_source->state() != db::DatasetState::Browse && m_source->modified();
}

void DBGrid::key_down_event(KeyEvent& e)
{
    const bool rtl = bidi_mode() == BidiMode::RightToLeft;
    // Right to left the first column is on the right: Left moves to the next one.
    auto step_column = [&](int step) {
        const int n = column_count();
        // Hidden columns are stepped over: from 0 with column 1 hidden, a step of 1 selects 2.
        // False means the edge was reached with nothing to select, which Tab uses to change rows.
        int i = m_selected_index;
        for (int k = 0; k < n; ++k) {
            i += step;
            if (i < 0 || i >= n) return false;
            if (m_columns.empty() || m_columns[static_cast<std::size_t>(i)]->visible()) {
                set_selected_index(i);
                return true;
            }
        }
        return false;
    };
    switch (e.key) {
    case Key::Up: move_row(-1); break;
    case Key::Down: move_row(1); break;
    case Key::PageUp: move_row(-10); break;
    case Key::PageDown: move_row(10); break;
    case Key::Left: step_column(rtl ? 1 : -1); break;
    case Key::Right: step_column(rtl ? -1 : 1); break;
    case Key::Home:
        // From row 7 the delta is -8, which move_row() clamps to row 0.
        if (e.shift.ctrl) move_row(-(row() + 1));
        else set_selected_index(0);
        break;
    case Key::End:
        if (e.shift.ctrl && m_source && m_source->active()) move_row(m_source->record_count());
        else set_selected_index(column_count() - 1);
        break;
    case Key::Tab:
        // Tab goes by column order, whatever the reading direction. With 3 columns, Tab on column
        // 2 moves down a row and selects column 0; Shift+Tab on column 0 moves up and selects
        // column 2.
        if (!step_column(e.shift.shift ? -1 : 1)) {
            move_row(e.shift.shift ? -1 : 1);
            set_selected_index(e.shift.shift ? column_count() - 1 : 0);
        }
        break;
    case Key::Escape:
        // Without an edit to cancel the event is not cleared, so Escape remains for the window.
        // Otherwise the whole row's changes are cancelled, not just the open cell's.
        if (!has_pending_edit()) break;
        close_editor();
        if (m_source && m_source->active() && m_source->state() != db::DatasetState::Browse) {
            m_source->cancel();
            changed(Property::Data);
        }
        e.clear();
        break;
    case Key::Insert:
        if (e.shift.none() && m_source && m_source->active() && !m_read_only && m_options.editing) {
            // The row in progress is posted before the query opens another.
            post_if_editing();
            m_source->insert();
            changed(Property::Data);
        }
        break;
    case Key::F2:
        if (cell_editable()) begin_edit();
        break;
    default: break;
    }
}

void DBGrid::key_press_event(KeyPressEvent& e)
{
    if (e.ch == "\r") {
        // Enter ends the typing in the cell but does not post; the query stays in edit until the
        // row is left.
        close_editor();
        return;
    }
    if (!cell_editable()) return;
    if (e.ch == "\b") {
        begin_edit();
        // The text is cut into characters, not bytes, so a letter of several bytes is removed
        // whole. On a closed editor this shortens the stored text, unlike a typed character, which
        // replaces it.
        auto chars = utf8::split(m_editor_text);
        if (!chars.empty()) chars.pop_back();
        m_editor_text = utf8::join(chars);
        write_editor();
        return;
    }
    if (is_control_char(e.ch)) return;
    // Must be read before begin_edit(), which opens the editor.
    const bool fresh = !m_editor_open;
    const int limit = m_columns.empty() ? 0 : column(m_selected_index).max_length();
    // With a limit of 5, "1234" still takes a "5" and the next key is dropped. A fresh character
    // replaces the text, so it is not measured against the old length.
    if (!fresh && limit > 0 && utf8::length(m_editor_text) + utf8::length(e.ch) > limit) return;
    begin_edit();
    // The first character typed replaces the cell, as the editor opens with all selected.
    m_editor_text = fresh ? e.ch : m_editor_text + e.ch;
    write_editor();
}

void DBGrid::exit_event()
{
    // A row with changes is neither posted nor cancelled on leaving the grid; only an untouched
    // new one is dropped, and only if the option says so.
    close_editor();
    if (m_options.cancel_on_exit && m_source && m_source->active() &&
        m_source->state() == db::DatasetState::Insert && !m_source->modified())
        m_source->cancel();
}

void DBGrid::click_cell(int recno, int column)
{
    if (!is_showing() || !enabled()) return;
    owner().run_guarded([&] {
        if (can_focus() && !focused()) owner().set_focus(*this);
        // A click on the current row or outside the rows skips this block, so the row's edit goes
        // on unposted.
        if (m_source && m_source->active() && recno != row() && recno >= 0 && recno < m_source->record_count()) {
            close_editor();
            post_if_editing();
            m_source->move_to(recno);
            changed(Property::Data);
        }
        // The row moves first, so the column handlers already see the new one. The index is
        // clamped inside, but on_cell_click goes by the raw column and gets null when that is out
        // of range.
        set_selected_index(column);
        if (on_cell_click)
            on_cell_click(column >= 0 && column < static_cast<int>(m_columns.size()) ? m_columns[static_cast<std::size_t>(column)].get() : nullptr);
    });
}

void DBGrid::click_title(int column)
{
    if (!is_showing() || !enabled()) return;
    // A title click changes neither the focus nor the current cell; it only runs the handler.
    owner().run_guarded([&] {
        if (on_title_click)
            on_title_click(column >= 0 && column < static_cast<int>(m_columns.size()) ? m_columns[static_cast<std::size_t>(column)].get() : nullptr);
    });
}

}  // namespace forms
