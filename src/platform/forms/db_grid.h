#pragma once

#include "platform/forms/control.h"
#include "platform/forms/whole_number.h"

#include <memory>
#include <optional>
#include <vector>

namespace db {
class Query;
class Field;
}

namespace forms {

class DBGrid;

// One column of a grid, bound to a field of the data source by name.
class GridColumn final {
public:
    GridColumn(DBGrid& grid, std::string field_name);
    GridColumn(const GridColumn&) = delete;
    GridColumn& operator=(const GridColumn&) = delete;

    const std::string& field_name() const { return m_field_name; }
    void set_field_name(std::string name);
    // The field name when no title was given.
    const std::string& title() const { return m_title.empty() ? m_field_name : m_title; }
    void set_title(std::string title);
    int width() const { return m_width; }
    void set_width(int w);
    bool read_only() const { return m_read_only; }
    void set_read_only(bool on);
    bool visible() const { return m_visible; }
    void set_visible(bool on);
    std::optional<Color> color() const { return m_color; }   // the grid's colour when unset
    void set_color(Color c);
    Alignment alignment() const { return m_alignment; }
    void set_alignment(Alignment a);
    // How the cells show their values ("#,##0" groups the digits); empty shows them as stored.
    const std::string& display_format() const { return m_display_format; }
    void set_display_format(std::string format);
    // The characters a cell takes as it is typed: what its column holds (0: no limit).
    int max_length() const { return m_max_length; }
    void set_max_length(int n) { m_max_length = n > 0 ? n : 0; }
    void set_max_length(WholeNumber type) { set_max_length(digits_of(type)); }
    int index() const;

private:
    friend class DBGrid;
    DBGrid& m_grid;
    std::string m_field_name;
    std::string m_title;
    int m_width = 64;
    bool m_read_only = false;
    bool m_visible = true;
    std::optional<Color> m_color;
    Alignment m_alignment = Alignment::Left;
    std::string m_display_format;
    int m_max_length = 0;
};

struct GridOptions {
    bool editing = true;
    bool always_show_editor = false;
    bool titles = true;
    bool indicator = true;
    bool col_lines = true;
    bool row_lines = true;
    bool tabs = false;            // Tab moves between columns instead of leaving the grid
    bool row_select = false;
    bool confirm_delete = true;
    bool cancel_on_exit = true;   // an untouched new row is dropped when the grid loses focus
    bool multi_select = false;
    bool operator==(const GridOptions&) const = default;
};

// How a cell is drawn; the front end asks cell_style for every visible cell.
struct DrawCellEvent {
    int recno = 0;
    int column = 0;
    bool selected = false;   // the current row and column
    bool focused = false;
    Color color = clWindow;
    Color font_color = clWindowText;
    bool bold = false;
};

// A grid over a query's rows: the current row is the query's cursor, the current
// column selected_index(). Typing into a cell puts the query into edit (or insert on a
// new row) and writes the field; leaving the row posts it. Until columns are added the
// grid shows every field of the query. The front end follows the rows by subscribing to
// the query itself (data_source()).
class DBGrid final : public Control {
public:
    DBGrid(Container& parent, std::string name);
    ~DBGrid() override;
    ComponentKind kind() const override { return ComponentKind::DBGrid; }

    db::Query* data_source() const { return m_source; }
    void set_data_source(db::Query* query);

    // The declared columns; empty means one per field of the query.
    const std::vector<std::unique_ptr<GridColumn>>& columns() const { return m_columns; }
    GridColumn& add_column(std::string field_name, std::string title = {}, int width = 64);
    GridColumn& column(int index) const;   // std::out_of_range outside
    GridColumn* find_column(const std::string& field_name) const;
    void clear_columns();
    int column_count() const;   // declared, or the query's field count
    std::string column_field(int index) const;

    int selected_index() const { return m_selected_index; }
    // Moves to another column: on_col_exit, then on_col_enter.
    void set_selected_index(int index);
    const GridOptions& options() const { return m_options; }
    void set_options(GridOptions options);
    bool read_only() const { return m_read_only; }
    void set_read_only(bool on);
    bool takes_typed_text() const override { return true; }

    // The row the cursor is on (0-based), -1 without rows.
    int row() const;
    // Text of a cell as shown (the field's text); "" outside the rows.
    std::string cell_text(int recno, int column) const;
    // The cell as the user sees it, in its column's display format.
    std::string display_text(int recno, int column) const;
    // The in-place editor: open while a cell is being typed into.
    bool editing() const { return m_editor_open; }
    const std::string& editor_text() const { return m_editor_text; }
    // An open editor or a row changed in edit or insert: what Escape would cancel.
    bool has_pending_edit() const;
    // What the front end draws for a cell: the column or grid colour, then row_color,
    // then on_draw_column_cell may change it.
    DrawCellEvent cell_style(int recno, int column) const;

    // The user: a click on a cell (moves there, then on_cell_click) or on a title.
    void click_cell(int recno, int column);
    void click_title(int column);

    std::function<void(GridColumn*)> on_cell_click;   // null column without declared columns
    std::function<void(GridColumn*)> on_title_click;
    std::function<void()> on_col_enter;
    std::function<void()> on_col_exit;
    std::function<std::optional<Color>(int recno)> row_color;
    std::function<void(DrawCellEvent&)> on_draw_column_cell;

protected:
    bool wants_key(Key key, Shift shift) const override;
    void key_down_event(KeyEvent& e) override;
    void key_press_event(KeyPressEvent& e) override;
    void exit_event() override;

private:
    friend class GridColumn;
    void column_changed();
    bool cell_editable() const;
    db::Field* current_field() const;
    void begin_edit();
    void write_editor();
    void close_editor();
    void move_row(int delta);
    void post_if_editing();

    db::Query* m_source = nullptr;
    std::vector<std::unique_ptr<GridColumn>> m_columns;
    int m_selected_index = 0;
    GridOptions m_options;
    bool m_read_only = false;
    bool m_editor_open = false;
    std::string m_editor_text;
};

}  // namespace forms
