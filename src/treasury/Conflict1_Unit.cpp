/*
 * Shows two read-only grids for one amount: rows of bs above and rows of blist below, both matched
 * on year, debit, credit and two account codes. The opener passes these values as text to
 * init_DBGrid and init_DBGrid2; each hands its own SELECT to open_rows, which binds the same
 * parameters and opens the query its grid is already attached to. The two fills do not depend on
 * each other and may run in either order. Only the upper grid reacts to a double click.
 */
#include "treasury/Conflict1_Unit.h"

#include "accounts/ChartEditors.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/Sanad_Unit.h"
#include "treasury/StatementAccounts.h"
#include "treasury/TreasuryTexts.h"

namespace ce = chart_editors;
namespace tx = treasury_texts;

namespace {

// Both grids share these columns, so each SELECT has to return its fields under these names; that
// is why the voucher query renames rno to r#.
void add_columns(forms::DBGrid& grid)
{
    grid.add_column("s#", tx::colSanad, 60);
    grid.add_column("r#", tx::colRow, 50);
    grid.add_column("k#", tx::colKolShort, 60);
    grid.add_column("m#", tx::colMoeinShort, 60);
    grid.add_column("des", tx::colLineDes, 260);
    grid.add_column("bed", tx::colBed, 110).set_display_format("#,##0");
    grid.add_column("bes", tx::colBes, 110).set_display_format("#,##0");
    grid.set_read_only(true);
}

}  // namespace

TfrmConflict1::TfrmConflict1(Program& prog)
    : forms::Form(prog.services, "frmConflict1")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , adoqTemp1(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::conflictCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    lblVouchers.set_caption(tx::lblInVouchers);
    lblStatement.set_caption(tx::lblInStatement);
    DBGrid1.set_data_source(&adoqTemp);
    DBGrid2.set_data_source(&adoqTemp1);
    add_columns(DBGrid1);
    add_columns(DBGrid2);
    btnEscape.set_visible(false);
    btnEscape.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmConflict1::wire_events()
{
    DBGrid1.on_dbl_click = [this] { DBGrid1DblClick(); };
    treasury::keep_rows(DBGrid1);
    treasury::keep_rows(DBGrid2);
    btnEscape.on_click = [this] { close(); };
}

void TfrmConflict1::open_rows(db::Query& query, const std::string& select, const std::string& bed,
                              const std::string& bes, const std::string& kol, const std::string& moein)
{
    // The same query object serves every call. Without the clear, add would append the new SELECT
    // to the text of the last one.
    query.close();
    query.sql().clear();
    query.sql().add(select);
    query.param("y") = prog.frmMain.strCurrentYear;
    // An amount that is no whole number matches no row.
    auto amount = [](const std::string& text) {
        // A failed parse binds an empty Value, so the equality tests on bed and bes hold for no
        // row and the grid comes up empty.
        const auto v = treasury::whole_amount(text);
        return v ? db::Value(*v) : db::Value();
    };
    query.param("bed") = amount(bed);
    query.param("bes") = amount(bes);
    query.param("k") = ce::lookup_code(kol);
    query.param("m") = ce::lookup_code(moein);
    query.open();
}

void TfrmConflict1::init_DBGrid(const std::string& bed, const std::string& bes, const std::string& kol,
                                const std::string& moein)
{
    // Debit and credit must both agree: a row with debit 500 and credit 0 is found by the pair 500
    // and 0, not by 0 and 500.
    open_rows(adoqTemp,
              "select \"s#\", \"k#\", \"m#\", \"des\", \"bed\", \"bes\", \"rno\" as \"r#\" from \"bs\""
              " where \"syear\" = :y and \"bes\" = :bes and \"bed\" = :bed and \"k#\" = :k and \"m#\" = :m"
              " order by \"s#\", \"rno\"",
              bed, bes, kol, moein);
}

void TfrmConflict1::init_DBGrid2(const std::string& bed, const std::string& bes, const std::string& kol,
                                 const std::string& moein)
{
    // Statement lines belong to no voucher.
    open_rows(adoqTemp1,
              "select '" + std::string(tx::noVoucher) + "' as \"s#\", \"k#\", \"m#\", \"des\", \"bed\", \"bes\", \"r#\""
              " from \"blist\" where \"syear\" = :y and \"bes\" = :bes and \"bed\" = :bed and \"k#\" = :k and \"m#\" = :m"
              " order by \"r#\"",
              bed, bes, kol, moein);
}

void TfrmConflict1::DBGrid1DblClick()
{
    // A double click can come before the first fill or on an empty result, when there is no
    // voucher number to read.
    if (!adoqTemp.active() || adoqTemp.is_empty()) return;
    prog.frmSanad.open_sanad(adoqTemp.field("s#").as_integer());
}

// The voucher rows over the statement lines.
void TfrmConflict1::lay_out()
{
    using A = forms::Arrangement;
    for (auto* grid : { &DBGrid1, &DBGrid2 }) {
        grid->set_width(700);
        grid->set_height(180);
    }
    set_arrangement(A::column({ lblVouchers, A::fill(DBGrid1), lblStatement, A::fill(DBGrid2), btnEscape }));
}
