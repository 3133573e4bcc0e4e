/*
 * Keeps a table of texts, its column widths and one current cell consistent while the counts
 * change. The count setters correct their argument and then go through resize_cells, which fits
 * the storage and pulls the current cell back inside. Clicks and arrow keys both move the current
 * cell with select_cell and run on_click themselves, so selecting from code runs no handler.
 */
#include "platform/forms/string_grid.h"

#include "platform/forms/form.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

StringGrid::StringGrid(Container& parent, std::string name)
    : Control(parent, std::move(name))
{
    // The counts start at 5 by 5 but the vectors start empty; without this call cell(0, 0) would
    // pass its range test and index nothing.
    resize_cells();
}

void StringGrid::resize_cells()
{
    m_cells.resize(static_cast<std::size_t>(m_row_count));
    for (auto& line : m_cells)
        line.resize(static_cast<std::size_t>(m_col_count));
    // Only new columns get 64; existing widths and texts stay, and those cut off by a smaller
    // count are gone.
    m_widths.resize(static_cast<std::size_t>(m_col_count), 64);
    // std::clamp needs its low bound not above its high one. With 3 rows, all fixed, the low bound
    // becomes min(3, 2) = 2, so the row ends at 2.
    m_row = std::clamp(m_row, std::min(m_fixed_rows, m_row_count - 1), m_row_count - 1);
    m_col = std::clamp(m_col, 0, m_col_count - 1);
    changed(Property::Items);
}

void StringGrid::set_col_count(int n)
{
    m_col_count = std::max(1, n);
    resize_cells();
}

void StringGrid::set_row_count(int n)
{
    m_row_count = std::max({ 1, n, m_fixed_rows });
    resize_cells();
}

void StringGrid::set_fixed_rows(int n)
{
    m_fixed_rows = std::max(0, n);
    // The grid grows to hold the titles: 5 rows with 7 fixed becomes 7 rows.
    m_row_count = std::max(m_row_count, m_fixed_rows);
    resize_cells();
}

int StringGrid::col_width(int col) const
{
    return col >= 0 && col < m_col_count ? m_widths[static_cast<std::size_t>(col)] : 0;
}

void StringGrid::set_col_width(int col, int width)
{
    if (col < 0 || col >= m_col_count)
        throw std::out_of_range("Grid column out of range (" + std::to_string(col) + ")");
    m_widths[static_cast<std::size_t>(col)] = width;
    changed(Property::Columns);
}

std::string StringGrid::cell(int col, int row) const
{
    if (col < 0 || col >= m_col_count || row < 0 || row >= m_row_count)
        return {};
    return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void StringGrid::set_cell(int col, int row, std::string text)
{
    if (col < 0 || col >= m_col_count || row < 0 || row >= m_row_count)
        throw std::out_of_range("Grid index out of range (" + std::to_string(col) + ", " + std::to_string(row) + ")");
    m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
    changed(Property::Items);
}

void StringGrid::clear_rows()
{
    // Texts are emptied in place, so the row count and the current cell stay.
    for (int r = m_fixed_rows; r < m_row_count; ++r)
        for (auto& text : m_cells[static_cast<std::size_t>(r)])
            text.clear();
    changed(Property::Items);
}

void StringGrid::select_cell(int col, int row)
{
    if (col < 0 || col >= m_col_count || row < m_fixed_rows || row >= m_row_count)
        return;
    m_col = col;
    m_row = row;
    changed(Property::ItemIndex);
}

void StringGrid::click_cell(int col, int row)
{
    if (!is_showing() || !enabled())
        return;
    owner().run_guarded([&] {
        if (can_focus() && !focused())
            owner().set_focus(*this);
        // A title row is refused here without an error, and on_click then runs with the current
        // cell unchanged.
        select_cell(col, row);
        if (on_click)
            on_click();
    });
}

bool StringGrid::wants_key(Key key, Shift) const
{
    // The same four keys key_down_event handles; keep the two in step.
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

void StringGrid::key_down_event(KeyEvent& e)
{
    int row = m_row;
    int col = m_col;
    switch (e.key) {
    case Key::Up: row = std::max(m_fixed_rows, m_row - 1); break;
    case Key::Down: row = std::min(m_row_count - 1, m_row + 1); break;
    case Key::Left: col = std::max(0, m_col - 1); break;
    case Key::Right: col = std::min(m_col_count - 1, m_col + 1); break;
    default: return;
    }
    // At an edge the target equals the current cell, so on_click stays silent: Up from row 1 under
    // one title row gives max(1, 0) = 1.
    if (row == m_row && col == m_col)
        return;
    select_cell(col, row);
    if (on_click)
        on_click();
}

}  // namespace forms
