/*
 * Sizes a grid to seven columns with a fixed heading row, and writes the weekday names into that
 * row when the create event fires.
 */
#include "session/Calender_Unit.h"

#include "program/Program.h"
#include "session/ShamsiDate.h"

namespace {

constexpr int kDaysInWeek = 7;
constexpr int kSaturday = 6;   // numbering of std::tm
// A 31-day month starting in the last column needs 6 + 31 = 37 cells, more than the 35 of five
// rows.
constexpr int kWeeksShown = 6;  // enough rows for any month starting on any day

}  // namespace

TfrmCalender::TfrmCalender(Program& prog)
    : forms::Form(prog.services, "frmCalender")
{
    grdDays.set_col_count(kDaysInWeek);
    grdDays.set_fixed_rows(1);
    grdDays.set_row_count(1 + kWeeksShown);
    on_create = [this] { FormCreate(); };
    lay_out();
}

void TfrmCalender::FormCreate()
{
    // Column 0 gives 6, Saturday; column 1 wraps to 0, Sunday; column 6 gives 5, Friday.
    for (int col = 0; col < kDaysInWeek; ++col)
        grdDays.set_cell(col, 0, weekday_name((kSaturday + col) % kDaysInWeek));
}

void TfrmCalender::lay_out()
{
    set_arrangement(forms::Arrangement::column({ forms::Arrangement::fill(grdDays) }));
}
