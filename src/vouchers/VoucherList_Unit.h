#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>
#include <optional>
#include <string>

class Program;

namespace vouchers {

// Opens a stored voucher of the year in voucher entry for a user who may issue vouchers;
// for anyone else it does nothing. The date box is emptied first, so that the loaded
// voucher's own date is what the user sees.
void open_in_voucher_entry(Program& prog, std::int64_t sno);

}  // namespace vouchers

// The year's voucher headers coloured by state, with the buttons that go to the first or
// the last row, the exit button and the double click that opens the row's voucher; shared
// by the status, secondary-number and reference-number lists.
class VoucherList final {
public:
    enum class TitleClick {
        Reload,      // reloads in the column's order, the last row chosen
        Alternate,   // sorts the loaded rows, ascending and descending in turn
    };
    VoucherList(Program& prog, forms::Form& form, forms::DBGrid& grid, db::Query& query, forms::GroupBox& go_to,
                forms::RadioButton& to_first, forms::RadioButton& to_last, forms::Button& exit, TitleClick title_click,
                bool with_atf = false);
    VoucherList(const VoucherList&) = delete;
    VoucherList& operator=(const VoucherList&) = delete;

    // The year's headers, or those whose column holds the number, in the order of a
    // column of the list; the last row chosen.
    void load(const std::string& order = "s#", const char* column = nullptr, std::int64_t value = 0);
    // What every list does when shown: all the year's headers, the last row chosen and
    // its button checked.
    void show();
    // The voucher of the current row in voucher entry (see open_in_voucher_entry).
    void open_current();

private:
    void wire_events();
    void title_clicked(forms::GridColumn* column);

    Program& prog;
    forms::DBGrid& grid;
    db::Query& query;
    forms::RadioButton& to_last;
    TitleClick title_click;
    // The next client sort goes up; one alternation for the window, whatever the column.
    bool m_next_ascending = true;
    bool m_sorted = false;
};
