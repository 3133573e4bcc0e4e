#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// The list of the year's vouchers coloured by state, with the two number boxes a click
// fills, shared by the windows that act on a range of vouchers.
class RangePicker final {
public:
    struct Behaviour {
        bool enter_fills = false;        // Enter in the list fills a box
        bool title_sorts = false;        // a click on a title reloads in that column's order
        bool select_on_enter = true;     // Enter in the first box selects the second's text
        bool swallow_ctrl_delete = true;
    };
    RangePicker(Program& prog, forms::DBGrid& grid, db::Query& query, forms::Edit& first, forms::Edit& second,
                forms::Control& action, forms::RadioButton& to_first, forms::RadioButton& to_last, Behaviour behaviour);
    RangePicker(const RangePicker&) = delete;
    RangePicker& operator=(const RangePicker&) = delete;

    // The year's headers ordered by a column of `hs`, the cursor on the last one.
    void load(const std::string& column = "s#");
    // In the database's own order.
    void load_unordered();
    // What the window does when shown: the list loaded and the last row chosen.
    void show();
    // True when both boxes hold a number; else the warning, and the focus on the box
    // still to fill.
    bool boxes_filled(const std::string& warning, const std::string& caption);

private:
    void wire_events();
    void open(const std::string& order_by);
    std::string current_number();
    void row_clicked();
    void row_entered();
    void row_double_clicked();

    Program& prog;
    forms::DBGrid& grid;
    db::Query& query;
    forms::Edit& first;
    forms::Edit& second;
    forms::Control& action;
    forms::RadioButton& to_first;
    forms::RadioButton& to_last;
    Behaviour behaviour;
};
