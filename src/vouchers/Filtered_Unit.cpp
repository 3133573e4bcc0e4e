/*
 * Shows the lines found by the filter dialog, with their totals, and prints them. The dialog fills
 * adoqFiltered and writes the two raw sums into hidden boxes; their change events run
 * totals_changed, which fills the visible totals, the difference and its side. Grid and report
 * share that one query, so no second search is built for printing.
 */
#include "vouchers/Filtered_Unit.h"

#include "platform/forms/display_format.h"
#include "program/Program.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/Filter_Unit.h"
#include "vouchers/BrowseTexts.h"

namespace tx = line_filter_texts;

TfrmFiltered::TfrmFiltered(Program& prog)
    : forms::Form(prog.services, "frmFiltered")
    , adoqFiltered(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::group);
    set_window_state(forms::WindowState::Maximized);
    DBGrid1.set_data_source(&adoqFiltered);
    DBGrid1.set_read_only(true);
    const std::pair<const char*, const char*> columns[] = {
        { "rno", tx::col_rno }, { "s#", tx::col_sno }, { "k#", tx::col_kol }, { "m#", tx::col_moein },
        { "t#1", tx::col_tafsil }, { "t#2", tx::col_riz },
    };
    for (const auto& [field, title] : columns) DBGrid1.add_column(field, title, 60);
    // The deeper levels are in the grid but start hidden. Their titles are numbered from 1, so t#3
    // gets 1 and t#8 gets 6.
    for (int level = 3; level <= 8; ++level)
        DBGrid1.add_column("t#" + std::to_string(level), tx::col_riz_n + std::to_string(level - 2), 60).set_visible(false);
    const std::pair<const char*, const char*> rest[] = {
        { "des", tx::col_des }, { "bed", tx::col_bed }, { "bes", tx::col_bes }, { "edate", tx::col_edate },
        { "sdate", tx::col_sdate }, { "satach", tx::col_atach }, { "ufix", tx::col_ufix }, { "tem", tx::col_tem },
        { "fix", tx::col_fix }, { "ch#", tx::col_chno },
    };
    for (const auto& [field, title] : rest) DBGrid1.add_column(field, title, 70);
    DBGrid1.find_column("des")->set_width(250);
    for (const char* amount : { "bed", "bes" }) DBGrid1.find_column(amount)->set_display_format("#,##0");
    // Hidden because they only carry the sums as plain digits; txtbd and txtbs show them grouped.
    txtBed_Sum.set_visible(false);
    txtBes_sum.set_visible(false);
    lblBd.set_caption(tx::col_bed);
    lblBs.set_caption(tx::col_bes);
    for (auto* box : { &txtbd, &txtbs, &txtsum }) box->set_read_only(true);
    btnFilter.set_caption(tx::filter);
    BitBtn2.set_caption(tx::print);
    BitBtn1.set_caption(tx::close);
    BitBtn1.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmFiltered::wire_events()
{
    // The dialog sets debit first and credit second, so the first event may pair a new debit with
    // the old credit, and the second settles the figures.
    txtBed_Sum.on_change = [this] { totals_changed(); };
    txtBes_sum.on_change = [this] { totals_changed(); };
    btnFilter.on_click = [this] { btnFilterClick(); };
    BitBtn2.on_click = [this] { BitBtn2Click(); };
    BitBtn1.on_click = [this] { close(); };
}

void TfrmFiltered::totals_changed()
{
    const auto total = [](const forms::Edit& box) {
        const std::string t = box.text();
        // An empty box counts as 0, since stoll throws on an empty string.
        return t.empty() ? std::int64_t { 0 } : std::stoll(t);
    };
    const std::int64_t bed = total(txtBed_Sum);
    const std::int64_t bes = total(txtBes_sum);
    txtbd.set_text(forms::group_digits(bed));
    txtbs.set_text(forms::group_digits(bes));
    // The difference is shown without a sign and the label names the side: debit 1500 against
    // credit 1200 gives 300 on the debit side. Equal sums give 0 and an empty label.
    txtsum.set_text(forms::group_digits(bed > bes ? bed - bes : bes - bed));
    lblSide.set_caption(bed > bes ? tx::debit_side : bes > bed ? tx::credit_side : "");
}

void TfrmFiltered::btnFilterClick()
{
    prog.frmFilter.show();
}

void TfrmFiltered::BitBtn2Click()
{
    // Passes the address of the query behind the grid, so the report draws on the current search.
    prog.frmReport.run_report({ tx::report, { { tx::title_param, prog.frmMain.RepTitle } }, false, true, &adoqFiltered, {} });
}

void TfrmFiltered::lay_out()
{
    using A = forms::Arrangement;
    Panel1.set_arrangement(A::row({ lblBd, txtbd, lblBs, txtbs, txtsum, lblSide, A::stretch() }));
    set_arrangement(A::column({ A::fill(DBGrid1), Panel1, A::buttons({ btnFilter, BitBtn2, BitBtn1 }) }));
}
