/*
 * Fills a grid with the current year's balances against nature and gives the name of a clicked
 * code as the grid's hint. The constructor sets up the seven columns and wires the events; each
 * showing then runs FormShow, which takes a fresh list from TfrmTeydorehProblems. Clicks look
 * names up through the program's frmSoodZiyan, which leaves the result in one of its own string
 * fields.
 */
#include "vouchers/TeyDorehProblemsShow_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "vouchers/SoodZiyan_Unit.h"
#include "vouchers/TeydorehProblems_Unit.h"
#include "vouchers/YearEndTexts.h"

namespace tx = yearend_texts;

TfrmTeyDorehProblemsShow::TfrmTeyDorehProblemsShow(Program& prog)
    : forms::Form(prog.services, "frmTeyDorehProblemsShow")
    , ADOQuery1(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::show_title);
    StringGrid1.set_col_count(7);
    StringGrid1.set_fixed_rows(1);
    StringGrid1.set_row_count(2);
    const char* titles[] = { tx::col_row, tx::col_kol, tx::col_moein, tx::col_tafsil, tx::col_riz, tx::col_balance, tx::col_side };
    const int widths[] = { 40, 80, 80, 80, 85, 130, 100 };
    for (int col = 0; col < 7; ++col) {
        StringGrid1.set_cell(col, 0, titles[col]);
        StringGrid1.set_col_width(col, widths[col]);
    }
    btnExit.set_caption(tx::exit);
    btnExit.set_cancel(true);
    on_show = [this] { FormShow(); };
    btnExit.on_click = [this] { close(); };
    // The cell under the mouse is the current one once the click lands.
    StringGrid1.on_click = [this] { StringGrid1MouseDown(); };
    using A = forms::Arrangement;
    set_arrangement(A::column({ A::fill(StringGrid1), A::buttons({ btnExit }) }));
}

void TfrmTeyDorehProblemsShow::FormShow()
{
    const auto list = prog.frmTeydorehProblems.against_nature(true);
    // Row 0 holds the titles, so three balances need four rows, and the balance at index i goes to
    // row i + 1.
    StringGrid1.set_row_count(static_cast<int>(list.size()) + 1);
    StringGrid1.clear_rows();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const auto& a = list[i];
        // The order must match the titles in the constructor. The row number comes first, which
        // puts the codes in columns 1 to 4.
        const std::string cells[] = { std::to_string(row), a.kol, a.moein, a.tafsil, a.riz,
                                      TfrmTeydorehProblems::Hundreds_Comma(std::to_string(a.amount)), a.side };
        for (int col = 0; col < 7; ++col) StringGrid1.set_cell(col, row, cells[col]);
    }
    set_active_control(&btnExit);
}

void TfrmTeyDorehProblemsShow::StringGrid1MouseDown()
{
    auto& sz = prog.frmSoodZiyan;
    const int row = StringGrid1.row();
    const std::string code = StringGrid1.cell(StringGrid1.col(), row);
    switch (StringGrid1.col()) {
    case 1: sz.init_Kol(code); StringGrid1.set_hint(sz.strKol); break;
    // A subsidiary code is looked up together with the general code in column 1 of the same row.
    case 2: sz.init_Moein(StringGrid1.cell(1, row), code); StringGrid1.set_hint(sz.strMoein); break;
    case 3: sz.init_Tafsil(code, 1); StringGrid1.set_hint(sz.strTafsil); break;
    case 4: sz.init_Tafsil(code, 2); StringGrid1.set_hint(sz.strTafsil); break;
    default: StringGrid1.set_hint(""); break;
    }
}
