#pragma once

#include "accounts/EditorCommands.h"
#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>
#include <vector>

class Program;

// What the goods and the customer editors share: records keyed by a whole-number code
// typed in the code box, a list of their names, a read-only grid ordered by one of its
// columns, new / save / delete guarded by the invoices, and an activity log row for
// every change. The window keeps its controls and handlers; this does their work.
class CodedRecords final {
public:
    struct Column {
        const char* field;
        const char* title;
        int width;
    };
    // A box and the column of the table it shows and saves.
    struct Field {
        const char* column;
        forms::Edit* box;
    };
    struct Table {
        const char* name;
        const char* what;              // names the table in a programming error
        std::vector<Field> fields;     // in the table's order: the code, the name, ...; "t#" is the detail code
        std::vector<Column> columns;   // the grid's; their fields are the only texts an order by is built from
        const char* default_order;
        const char* invoice_table;     // a record named there cannot be deleted
        const char* invoice_column;
        const char* log_head;
        const char* used_in_invoices;
    };
    // One line of labels and boxes: the label's caption, the box's width in characters.
    struct Row {
        forms::Label* label;
        const char* caption;
        forms::Edit* box;
        int max_length;
    };

    // after_code is the box a new code moves to when no record has it.
    CodedRecords(Program& prog, forms::Form& form, db::Query& records, db::Query& temp, Table table,
                 forms::ComboBox& name_box, forms::Edit& after_code);
    CodedRecords(const CodedRecords&) = delete;
    CodedRecords& operator=(const CodedRecords&) = delete;

    // Each label with its caption beside its box, one row each, top to bottom.
    static forms::Arrangement lay_out_rows(const std::vector<Row>& rows);
    using Commands = editor_commands::Commands;
    // The command row, with Escape on Exit and the popup menu kept for its keys.
    static void set_up_commands(forms::Form& form, const Commands& c, const char* const (&captions)[4]);
    // The grid over the records with the table's columns; deleting goes through F7 alone.
    void set_up_grid(forms::DBGrid& grid) const;
    // Enter in box moves to next (only with a text in box when needs_text).
    static void walk(forms::Edit& box, forms::Edit& next, bool needs_text);

    void load_grid(const std::string& order_by);
    void load_names();
    void clear_boxes();
    void show_record(db::Query& query);

    void new_record();
    void save();
    void remove();
    // Enter in the code box shows the record of the code, or empties the boxes for a new one.
    void code_key_press(forms::KeyPressEvent& e);
    void name_selected();
    void grid_clicked();
    // The order follows the grid's selected column, not the title clicked.
    void title_clicked(const forms::DBGrid& grid);

private:
    std::string select_list() const;
    forms::Edit& code_box() const { return *m_table.fields.front().box; }
    forms::Edit* tafsil_box() const;
    void reload();
    // The activity log row of a change; one place to switch to the login window's writer.
    void save_log(const std::string& message);

    Program& m_prog;
    forms::Form& m_form;
    db::Query& m_records;
    db::Query& m_temp;
    Table m_table;
    forms::ComboBox& m_name_box;
    forms::Edit& m_after_code;
};
