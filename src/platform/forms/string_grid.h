#pragma once

#include "platform/forms/control.h"

#include <string>
#include <vector>

namespace forms {

// A grid of texts held by the grid itself; the first fixed_rows rows are titles.
class StringGrid final : public Control {
public:
    StringGrid(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::StringGrid; }

    int col_count() const { return m_col_count; }
    void set_col_count(int n);
    int row_count() const { return m_row_count; }
    void set_row_count(int n);   // at least the fixed rows
    int fixed_rows() const { return m_fixed_rows; }
    void set_fixed_rows(int n);
    int col_width(int col) const;
    void set_col_width(int col, int width);

    // Outside the grid a read gives "" and a write throws std::out_of_range.
    std::string cell(int col, int row) const;
    void set_cell(int col, int row, std::string text);
    // Every cell below the titles emptied.
    void clear_rows();

    int col() const { return m_col; }
    int row() const { return m_row; }
    // Without handlers; a fixed row cannot be selected.
    void select_cell(int col, int row);

    // The user clicks a cell: it becomes current, then on_click.
    void click_cell(int col, int row);

protected:
    bool wants_key(Key key, Shift shift) const override;
    void key_down_event(KeyEvent& e) override;   // Up/Down move the row, then on_click

private:
    void resize_cells();
    int m_col_count = 5;
    int m_row_count = 5;
    int m_fixed_rows = 1;
    int m_col = 0;
    int m_row = 1;
    std::vector<int> m_widths;
    std::vector<std::vector<std::string>> m_cells;   // [row][col]
};

}  // namespace forms
