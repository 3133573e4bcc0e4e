/*
 * Looks through voucher headers and lines of all years for missing or contradictory values and
 * lists what it finds in a grid. One click first fills the empty lower account levels and
 * descriptions, then runs a series of read-only checks that leave their findings as they are. Each
 * finding goes through add, which numbers it and writes its row, and the checks on single lines
 * share check. They also share one query object, so each must be done with it before the next
 * begins.
 */
#include "vouchers/DbOptimizer_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/MaintenanceTexts.h"

namespace {

// Shown where a finding has no place to give; kNoRow stands in the line column of a voucher that
// has no lines.
constexpr const char* kNoPlace = "-----";
constexpr const char* kNoRow = "----";

}  // namespace

TfrmDbOptimizer::TfrmDbOptimizer(Program& prog)
    : forms::Form(prog.services, "frmDbOptimizer")
    , adoqOptimizer(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(maint_tx::kOptCaption);
    btnOptimizer.set_caption(maint_tx::kOptButton);
    btnExit.set_caption(maint_tx::kOptExit);
    btnExit.set_cancel(true);
    // Seven columns match the seven titles in FormShow and the seven cells in add; a new column
    // has to be added in all three.
    StringGrid1.set_col_count(7);
    StringGrid1.set_fixed_rows(1);
    StringGrid1.set_row_count(2);
    lay_out();
    wire_events();
}

void TfrmDbOptimizer::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({ A::fill(StringGrid1), A::buttons({ btnOptimizer, btnExit }) }));
}

void TfrmDbOptimizer::wire_events()
{
    on_show = [this] { FormShow(); };
    btnOptimizer.on_click = [this] { btnOptimizerClick(); };
    btnExit.on_click = [this] { btnExitClick(); };
}

void TfrmDbOptimizer::FormShow()
{
    // Columns 4 and 6 are not in the list and keep the width the grid gives them.
    const std::pair<int, int> widths[] = { { 0, 50 }, { 1, 80 }, { 2, 450 }, { 3, 80 }, { 5, 81 } };
    for (const auto& [col, width] : widths) StringGrid1.set_col_width(col, width);
    const char* titles[] = { maint_tx::kOptRow, maint_tx::kOptCode, maint_tx::kOptText, maint_tx::kOptStatus,
                             maint_tx::kOptSno, maint_tx::kOptRno, maint_tx::kOptYear };
    for (int col = 0; col < 7; ++col) StringGrid1.set_cell(col, 0, titles[col]);
}

void TfrmDbOptimizer::btnExitClick()
{
    close();
}

void TfrmDbOptimizer::add(const Finding& f)
{
    ++m_found;
    // Row 0 holds the titles, so finding n goes to row n and needs n + 1 rows. The first fits the
    // two rows the grid starts with; the second makes it grow to three.
    if (StringGrid1.row_count() < m_found + 1) StringGrid1.set_row_count(m_found + 1);
    const std::string cells[] = { std::to_string(m_found), f.code, f.text, f.status, f.sno, f.rno, f.year };
    for (int col = 0; col < 7; ++col) StringGrid1.set_cell(col, m_found, cells[col]);
}

// Lines of `bs` that a condition finds, each listed with its place.
void TfrmDbOptimizer::check(const char* code, const char* text, const std::string& where, bool with_rno)
{
    adoqOptimizer.close();
    adoqOptimizer.sql().clear();
    // The condition is put into the statement as it stands and has to call the line's table b.
    adoqOptimizer.sql().add("select b.\"s#\", b.\"rno\", b.\"syear\" from \"bs\" b where " + where);
    adoqOptimizer.open();
    for (adoqOptimizer.first(); !adoqOptimizer.eof(); adoqOptimizer.next())
        add({ code, text, maint_tx::kOptLeft, adoqOptimizer.field(0).as_string(),
              with_rno ? adoqOptimizer.field(1).as_string() : kNoPlace, adoqOptimizer.field(2).as_string() });
    adoqOptimizer.close();
}

void TfrmDbOptimizer::btnOptimizerClick()
{
    m_found = 0;
    StringGrid1.clear_rows();
    StringGrid1.set_row_count(2);
    auto& c = prog.dmHoruf.ADOConnection;
    auto exec = [&](const std::string& sql) {
        db::Query q(c);
        q.sql().add(sql);
        q.exec_sql();
    };

    const std::string nulls = "b.\"t#3\" is null or b.\"t#4\" is null or b.\"t#5\" is null or b.\"t#6\" is null"
                              " or b.\"t#7\" is null or b.\"t#8\" is null";
    adoqOptimizer.close();
    adoqOptimizer.sql().clear();
    adoqOptimizer.sql().add("select count(*) from \"bs\" b where " + nulls);
    adoqOptimizer.open();
    // Counted before the updates below, which leave nothing to count. A line counts once however
    // many levels are empty: nulls in both t#3 and t#5 give a single entry.
    const std::int64_t missing = adoqOptimizer.field(0).as_integer();
    adoqOptimizer.close();
    for (std::int64_t i = 0; i < missing; ++i)
        add({ "307", maint_tx::kOptEntry, maint_tx::kOptSolved, kNoPlace, kNoPlace, kNoPlace });
    // The same levels 3 to 8 that the count looks at. Empty levels 1 and 2 are not filled; they
    // are listed further down as 305 and 306.
    for (int level = 3; level <= 8; ++level) {
        const std::string column = "\"t#" + std::to_string(level) + "\"";
        exec("update \"bs\" set " + column + " = 0 where " + column + " is null");
    }
    // Filled without an entry in the list.
    exec("update \"bs\" set \"des\" = '' where \"des\" is null");

    adoqOptimizer.close();
    adoqOptimizer.sql().clear();
    // Headers without a single line. Number and year are compared together, because the same
    // number can occur in several years.
    adoqOptimizer.sql().add("select h.\"s#\", h.\"syear\" from \"hs\" h where not exists");
    adoqOptimizer.sql().add("(select 1 from \"bs\" b where b.\"s#\" = h.\"s#\" and b.\"syear\" = h.\"syear\")");
    adoqOptimizer.open();
    for (adoqOptimizer.first(); !adoqOptimizer.eof(); adoqOptimizer.next())
        add({ "301", maint_tx::kOptEntry, maint_tx::kOptLeft, adoqOptimizer.field(0).as_string(), kNoRow,
              adoqOptimizer.field(1).as_string() });
    adoqOptimizer.close();

    // The reverse case: lines whose number and year have no header.
    check("302", maint_tx::kOptEntry,
          "not exists (select 1 from \"hs\" h where h.\"s#\" = b.\"s#\" and h.\"syear\" = b.\"syear\")");
    // An amount on both sides of a line, then an amount on neither. A null amount meets neither
    // condition, since a comparison with null is not true.
    check("315", maint_tx::kOpt315, "b.\"bed\" <> 0 and b.\"bes\" <> 0");
    check("314", maint_tx::kOpt314, "b.\"bed\" = 0 and b.\"bes\" = 0");
    check("303", maint_tx::kOpt303, "b.\"k#\" is null");
    check("304", maint_tx::kOpt304, "b.\"m#\" is null");
    check("305", maint_tx::kOpt305, "b.\"t#1\" is null");
    check("306", maint_tx::kOpt306, "b.\"t#2\" is null");
    // The line number is the very thing missing, so dashes are shown in its place.
    check("309", maint_tx::kOpt309, "b.\"rno\" is null", false);
    // Without the null test a line with no code would be listed here too, after already being
    // listed under 303.
    check("310", maint_tx::kOpt310, "b.\"k#\" is not null and not exists (select 1 from \"Kol\" k where k.\"K#\" = b.\"k#\")");
    // Reports a moein code only when its kol has moein accounts at all; a line under a kol that
    // has none is passed over.
    check("311", maint_tx::kOpt311,
          "b.\"m#\" is not null and exists (select 1 from \"Moein\" m where m.\"K#\" = b.\"k#\")"
          " and not exists (select 1 from \"Moein\" m where m.\"K#\" = b.\"k#\" and m.\"M#\" = b.\"m#\")");
    // A code of 0 is passed over. The code has to exist at the level it is used on: one known only
    // with tl = 2 is still reported when it stands in t#1.
    check("312", maint_tx::kOpt312,
          "b.\"t#1\" is not null and b.\"t#1\" <> 0"
          " and not exists (select 1 from \"Tafsil\" t where t.\"T#\" = b.\"t#1\" and t.\"tl\" = 1)");
    check("313", maint_tx::kOpt313,
          "b.\"t#2\" is not null and b.\"t#2\" <> 0"
          " and not exists (select 1 from \"Tafsil\" t where t.\"T#\" = b.\"t#2\" and t.\"tl\" = 2)");

    prog.frmPass.save_log_file(maint_tx::kOptLog, 0);
    // Cuts the grid to the titles and the findings; with none found the empty second row goes as
    // well.
    StringGrid1.set_row_count(m_found + 1);
}
