/*
 * Runs four printouts from one dialog: two chart listings, a voucher printout and a monthly
 * summary by general account. The show button's handler in each panel builds SQL from that panel's
 * fields, opens the rows in frmReport.adoqTemp and hands a layout name and heading values to
 * frmReport.run_report, so the dialog and the report window share that one query. The chart
 * listings only read; the other two fill a work table in two passes, debits then credits, read it
 * back sorted and empty it within a single transaction. The opener has to show a panel, since
 * construction and closing both leave all four hidden.
 */
#include "reports/OrderReport_Unit.h"

#include "reports/CodeZeroRows.h"
#include "reports/LevelReports.h"
#include "reports/OrderReportTexts.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/Search_Unit.h"
#include "session/ShamsiDate.h"

#include <iterator>

namespace {

// For statements without a result set. It closes q first, so rows still open on q are lost: a
// caller that needs them afterwards passes another query. The text goes in before the values,
// because the values are bound to parameter names found in it.
void exec(db::Query& q, const std::string& sql, const report_filter::Bindings& values = {})
{
    q.close();
    q.sql().clear();
    q.sql().add(sql);
    report_filter::bind(q, values);
    q.exec_sql();
}

// A table name can't be a bound parameter, so the level is joined into the SQL text: "1" gives t1
// in double quotes. Callers pass "1" or "2".
std::string copy_table(const std::string& level)
{
    level_reports::level_number(level);
    return "\"t" + level + "\"";
}

// A bound box that the user empties gets its starting text back at once.
void refill_when_emptied(forms::Edit& box, const char* text, bool selected)
{
    // The text is captured as a pointer, not copied, so it must live as long as the box;
    // wire_events passes literals.
    box.on_change = [&box, text, selected] {
        if (!box.text().empty())
            return;
        // If this raises on_change again, the nested call finds the box filled and returns at the
        // check above.
        box.set_text(text);
        if (selected)
            box.select_all();
    };
}

void enter_moves(forms::Edit& box, forms::Control& next)
{
    box.on_key_down = [&next](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter)
            return;
        // The Enter is used up here, before the focus moves to the next control.
        e.clear();
        next.set_focus();
    };
}

// The voucher state a pair of radios asks for, as a condition line with its value.
void add_state(db::Query& q, report_filter::Bindings& values, bool temporary, bool permanent)
{
    // The "both" radio isn't passed in: it shows as two false flags, and then vouchers in either
    // state pass. The added line starts with "and", so a caller must have its where clause in
    // place and add group by or order by afterwards.
    if (!temporary && !permanent)
        return;
    q.sql().add(temporary ? "and \"hs\".\"tem\" = :state" : "and \"hs\".\"fix\" = :state");
    values.emplace_back("state", std::string(report_texts::kYes));
}

}  // namespace

// The boxes get their starting texts before wire_events attaches the change handlers, so filling
// them here sets off no refill.
TfrmOR::TfrmOR(Program& prog)
    : forms::Form(prog.services, "frmOR")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    // Only its shortcut acts: a right click opens no menu.
    PopupMenu1.set_auto_popup(false);
    Search1.set_caption(report_texts::kSearch);
    Search1.set_shortcut("F5");
    set_popup_menu(&PopupMenu1);
    set_position(forms::Position::DesktopCenter);
    set_border_style(forms::BorderStyle::Single);

    lblFrom.set_caption(report_texts::kORFromKol);
    lblUntil.set_caption(report_texts::kORToKol);
    txtFrom.set_text("1");
    txtUntil.set_text("9999");
    btnShow.set_caption(report_texts::kShow);
    lblfT.set_caption(report_texts::kORFromTafsil);
    lbluT.set_caption(report_texts::kORToTafsil);
    txtfT.set_text("1");
    txtuT.set_text("9999");
    btnTshow.set_caption(report_texts::kShow);

    lblfS.set_caption(report_texts::kORFromSanad);
    lbluS.set_caption(report_texts::kORToSanad);
    txtfS.set_text("1");
    txtuS.set_text("1");
    rbtnStem.set_caption(report_texts::kTemp);
    rbtnSFix.set_caption(report_texts::kFix);
    rbtnSBoth.set_caption(report_texts::kBoth);
    rbtnSBoth.set_checked(true);
    chk4Level.set_caption(report_texts::k4Level);
    chkJoz.set_caption(report_texts::kORJoz);
    GroupBox1.set_caption(report_texts::kORShowGroup);
    rbSNo.set_caption(report_texts::kORSanadNo);
    rbAtf.set_caption(report_texts::kORAtf);
    btnsShow.set_caption(report_texts::kShow);

    lblMonth.set_caption(report_texts::kORMonth);
    // btnksShowClick finds the month number by comparing the chosen text with this same array, so
    // both must keep using one spelling.
    for (const char* month : report_texts::kSummaryMonths)
        cmbMonth.items().add(month);
    rbtnksTem.set_caption(report_texts::kTemp);
    rbtnksFix.set_caption(report_texts::kFix);
    rbtnksBoth.set_caption(report_texts::kBoth);
    rbtnksBoth.set_checked(true);
    btnksShow.set_caption(report_texts::kShow);

    btnExit.set_cancel(true);
    // It lies behind the panels: Escape reaches it, the eye does not.
    btnExit.set_visible(false);
    hide_panels();
    lay_out();
    wire_events();
}

void TfrmOR::wire_events()
{
    Search1.on_click = [this] { Search1Click(); };
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    btnExit.on_click = [this] { close(); };
    btnShow.on_click = [this] { btnShowClick(); };
    btnTshow.on_click = [this] { btnTshowClick(); };
    btnsShow.on_click = [this] { btnsShowClick(); };
    btnksShow.on_click = [this] { btnksShowClick(); };
    enter_moves(txtFrom, txtUntil);
    enter_moves(txtUntil, btnShow);
    enter_moves(txtfT, txtuT);
    enter_moves(txtuT, btnTshow);
    enter_moves(txtfS, txtuS);
    enter_moves(txtuS, btnsShow);
    for (auto* number : { &txtFrom, &txtUntil, &txtfT, &txtuT, &txtfS, &txtuS })
        number->set_max_length(forms::WholeNumber::Int);
    // The upper general bound comes back as 9999, not 1: a range of 1 to 1 lists nothing.
    refill_when_emptied(txtFrom, "1", true);
    refill_when_emptied(txtUntil, "9999", true);
    refill_when_emptied(txtfT, "1", false);
    refill_when_emptied(txtfS, "1", false);
    refill_when_emptied(txtuT, "9999", false);
    // This 9999 only stands in for a box emptied while the dialog is open; at each opening
    // FormShow puts in the number from calc_s_number.
    refill_when_emptied(txtuS, "9999", false);
}

void TfrmOR::hide_panels()
{
    // pnlksStates isn't listed because it lies inside pnlKS and is hidden with it.
    for (auto* p : { &pnlSanad, &pnlKS, &pnlKM, &pnlT })
        p->set_visible(false);
}

void TfrmOR::Search1Click()
{
    prog.frmSearch.show_modal();
}

void TfrmOR::FormShow()
{
    // Set at each opening, so an upper voucher number typed last time doesn't survive, while the
    // lower bound in txtfS keeps its text.
    txtuS.set_text(calc_s_number());
    set_width(300);
    set_height(270);
}

void TfrmOR::FormClose(forms::CloseAction&)
{
    // The form object outlives its closing, so the next opener must find no panel left over from
    // this one before it shows its own.
    hide_panels();
}

std::string TfrmOR::calc_s_number()
{
    // Uses the form's own query; the one in frmReport holds the rows of a report and is left
    // alone.
    return report_filter::calc_s_number(adoqTemp, prog.frmMain.strCurrentYear);
}

// Deleting and reinserting leaves t1 and t2 with a code 0 row whose texts are empty, whatever
// stood there before, so the call can be repeated. It opens its own transactions and therefore has
// to run outside a caller's. There is no false result.
bool TfrmOR::check_and_set_t1_or_t2_record_with_zero_value()
{
    auto& connection = prog.dmHoruf.ADOConnection;
    code_zero_rows::ensure(connection, 1);
    code_zero_rows::ensure(connection, 2);
    for (const char* level : { "1", "2" }) {
        db::Transaction t(connection);
        exec(adoqTemp, "delete from " + copy_table(level) + " where \"t#\" = 0");
        exec(adoqTemp, "insert into " + copy_table(level) + " (\"t#\", \"tname\", \"have\") values (0, '', '')");
        t.commit();
    }
    return true;
}

// Code 0 is spared here and skipped by insert_t1_or_t2_records;
// check_and_set_t1_or_t2_record_with_zero_value looks after that row.
void TfrmOR::delete_t1_or_t2_records(const std::string& level)
{
    exec(adoqTemp, "delete from " + copy_table(level) + " where \"t#\" <> 0");
}

// Tafsil holds the detail levels in one table, told apart by tl, so the copy takes only the rows
// of its own level. The copy isn't cleared here: call delete_t1_or_t2_records first, or accounts
// already in it are inserted again.
void TfrmOR::insert_t1_or_t2_records(const std::string& level)
{
    exec(adoqTemp,
         "insert into " + copy_table(level) + " (\"t#\", \"tname\", \"have\") select \"T#\", \"TName\", \"Have\""
             " from \"Tafsil\" where \"tl\" = :tl and \"T#\" <> 0 order by \"T#\"",
         { { "tl", std::int64_t { level_reports::level_number(level) } } });
}

void TfrmOR::btnShowClick()
{
    level_reports::with_button_disabled(btnShow, [&] {
        db::Query& q = prog.frmReport.adoqTemp;
        q.close();
        q.sql().clear();
        // The outer select lets one order by sort both halves of the union. Title rows carry M# 0
        // and so come before the subsidiary accounts with higher numbers: general account 10 with
        // subsidiaries 1 and 2 prints as 10/0, 10/1, 10/2.
        q.sql().add("select \"K#\", \"cname1\", \"M#\", \"cname2\" from (");
        q.sql().add("select \"Kol\".\"K#\" as \"K#\", \"Kol\".\"KName\" as \"cname1\", \"Moein\".\"M#\" as \"M#\","
                    " \"Moein\".\"MName\" as \"cname2\"");
        q.sql().add("from \"Kol\", \"Moein\" where \"Moein\".\"K#\" = \"Kol\".\"K#\" and \"Kol\".\"K#\" between :f and :u");
        // It must be union, not union all. The second half meets a title row once for each
        // subsidiary account of the other general accounts, and union folds these repeats into
        // one.
        q.sql().add("union");
        // A general account's title row, met through any subsidiary account of another one.
        q.sql().add("select \"Kol\".\"K#\", \"Kol\".\"KName\", 0, '' from \"Kol\", \"Moein\"");
        q.sql().add("where \"Moein\".\"K#\" <> \"Kol\".\"K#\" and \"Kol\".\"K#\" between :f and :u");
        q.sql().add(") as \"t\" order by \"K#\", \"M#\"");
        // Bound as integers, so codes compare as numbers: 9 comes before 10, which it would not as
        // text.
        q.param("f") = db::to_int64(db::Value(txtFrom.text()));
        q.param("u") = db::to_int64(db::Value(txtUntil.text()));
        q.open();
        const auto& year = prog.frmMain.strCurrentYear;
        prog.frmReport.run_report({ "Anavink", { { "title", prog.frmMain.RepTitle }, { "date", year }, { "year", year } },
                                    false, true, nullptr, [this] { txtFrom.set_focus(); } });
    });
}

void TfrmOR::btnTshowClick()
{
    level_reports::with_button_disabled(btnTshow, [&] {
        db::Query& q = prog.frmReport.adoqTemp;
        q.close();
        q.sql().clear();
        // The aliases set the field names of the result, so a changed alias also changes what the
        // layout AnavinT finds.
        q.sql().add("select \"T#\" as \"J#\", \"TName\" as \"Cname\", \"Have\" as \"sdesc2\" from \"Tafsil\"");
        q.sql().add("where \"tl\" = :tl and \"T#\" between :f and :u order by \"T#\"");
        // strTL is read here but not set by this class, so the level has to be in place before the
        // button is pressed.
        q.param("tl") = std::int64_t { level_reports::level_number(strTL) };
        q.param("f") = db::to_int64(db::Value(txtfT.text()));
        q.param("u") = db::to_int64(db::Value(txtuT.text()));
        q.open();
        const auto& year = prog.frmMain.strCurrentYear;
        prog.frmReport.run_report({ "AnavinT", { { "title", prog.frmMain.RepTitle }, { "date", year }, { "year", year } },
                                    false, true, nullptr, {} });
    });
}

void TfrmOR::btnsShowClick()
{
    level_reports::with_button_disabled(btnsShow, [&] {
        auto& connection = prog.dmHoruf.ADOConnection;
        // The copies are swapped whole, so a workstation never reads one half refilled.
        {
            db::Transaction t(connection);
            for (const char* level : { "1", "2" }) {
                delete_t1_or_t2_records(level);
                insert_t1_or_t2_records(level);
            }
            t.commit();
        }
        // This comes after the block above has ended its transaction, because the call opens its
        // own on the same connection. It also follows the refill, which leaves code 0 out.
        check_and_set_t1_or_t2_record_with_zero_value();
        code_zero_rows::blank(connection, 2);

        // With neither radio chosen, the voucher number is the default, and the dialog then shows
        // what was printed.
        if (!rbAtf.checked())
            rbSNo.set_checked(true);
        const bool four_levels = chk4Level.checked();
        report_filter::Bindings values {
            { "f", db::to_int64(db::Value(txtfS.text())) },
            { "u", db::to_int64(db::Value(txtuS.text())) },
            { "y", prog.frmMain.strCurrentYear },
        };
        db::Query& q = prog.frmReport.adoqTemp;
        // The printout's rows live only inside its own transaction: two workstations
        // printing at once each fill, read back and empty their own, unseen by the other.
        db::Transaction t(connection);
        // Starts the printout from an empty table, so rows already there can't mix with this
        // one's.
        exec(q, "delete from \"tempvusk\"");
        // Pass 1 takes the debits and pass 2 the credits. A line with debit 500 and credit 0 goes
        // into pass 1, one with 0 and 300 into pass 2, and one with 500 and 200 into pass 1 alone,
        // carrying both amounts.
        for (const int priority : { 1, 2 }) {
            q.close();
            q.sql().clear();
            // The select below must give its 17 values in exactly this order, since they are
            // matched by position. The names don't always tell the content: szam receives satach,
            // and kname receives the voucher's fix state.
            q.sql().add("insert into \"tempvusk\" (\"priority\", \"K#\", \"M#\", \"J#\", \"T#\", \"BDS\", \"BSS\", \"Scode\","
                        " \"Sdate\", \"sdesc1\", \"sdesc2\", \"cname1\", \"cname2\", \"cname3\", \"cname4\", \"szam\", \"kname\")");
            q.sql().add("select " + std::to_string(priority) + ", \"bs\".\"k#\", \"bs\".\"m#\", coalesce(\"bs\".\"t#1\", 0),");
            // Without the fourth level a constant 0 holds the place of T#, and further down an
            // empty text that of cname4, so the column count stays the same.
            q.sql().add(four_levels ? "coalesce(\"bs\".\"t#2\", 0)," : "0,");
            q.sql().add("\"bs\".\"bed\", \"bs\".\"bes\",");
            // This changes only the number printed in Scode; the range from :f to :u is still
            // tested against s#.
            q.sql().add(rbAtf.checked() ? "\"hs\".\"atf\"," : "\"hs\".\"s#\",");
            q.sql().add("\"hs\".\"sdate\", \"hs\".\"sdes\", \"bs\".\"des\",");
            q.sql().add("coalesce(\"Kol\".\"KName\", ''), coalesce(\"Moein\".\"MName\", ''), coalesce(\"tf\".\"TName\", ''),");
            q.sql().add(four_levels ? "coalesce(\"rt\".\"TName\", '')," : "'',");
            q.sql().add("\"hs\".\"satach\", \"hs\".\"fix\"");
            // A voucher is identified by number and year together; joined on the number alone, it
            // would also pick up lines of the same number from other years.
            q.sql().add("from \"hs\" join \"bs\" on \"hs\".\"s#\" = \"bs\".\"s#\" and \"hs\".\"syear\" = \"bs\".\"syear\"");
            // A line keeps its place when its code has no chart row: printed with an empty
            // title, and a detail code left empty reads as 0.
            q.sql().add("left join \"Kol\" on \"Kol\".\"K#\" = \"bs\".\"k#\"");
            q.sql().add("left join \"Moein\" on \"Moein\".\"K#\" = \"bs\".\"k#\" and \"Moein\".\"M#\" = \"bs\".\"m#\"");
            // The level test belongs to the join condition. In the where clause it would throw out
            // the lines without a matching account, which the left join is there to keep.
            q.sql().add("left join \"Tafsil\" \"tf\" on \"tf\".\"T#\" = coalesce(\"bs\".\"t#1\", 0) and \"tf\".\"tl\" = 1");
            if (four_levels)
                q.sql().add("left join \"Tafsil\" \"rt\" on \"rt\".\"T#\" = coalesce(\"bs\".\"t#2\", 0) and \"rt\".\"tl\" = 2");
            q.sql().add("where \"hs\".\"s#\" between :f and :u");
            q.sql().add("and " + report_filter::counted_lines() + " and \"hs\".\"syear\" = :y");
            // Each line once: a line with a debit (or with neither side) among the debits,
            // a line with only a credit among the credits.
            q.sql().add(priority == 1 ? "and (\"bs\".\"bed\" <> 0 or \"bs\".\"bes\" = 0)"
                                      : "and \"bs\".\"bed\" = 0 and \"bs\".\"bes\" <> 0");
            // A fresh copy for each pass, as add_state appends to it; a shared list would hold
            // "state" twice in the second pass.
            auto all = values;
            add_state(q, all, rbtnStem.checked(), rbtnSFix.checked());
            // This doesn't settle the printed order, which comes from the order by of the select
            // that reads the table back.
            q.sql().add("order by \"bs\".\"k#\", \"bs\".\"m#\", coalesce(\"bs\".\"t#1\", 0)");
            report_filter::bind(q, all);
            q.exec_sql();
        }
        q.close();
        q.sql().clear();
        q.sql().add("select * from \"tempvusk\"");
        q.sql().add("order by \"priority\", \"K#\", \"M#\", \"J#\", \"BSS\", \"BDS\", \"Scode\", \"sdesc2\"");
        q.open();
        // A second query does the emptying because exec closes the query it is given, and q must
        // stay open with the rows for run_report. The rows are read before the delete, and the
        // commit then leaves the table empty.
        db::Query empty(connection);
        exec(empty, "delete from \"tempvusk\"");
        t.commit();

        // The first index is chkJoz, the second the fourth level: chkJoz off with four levels
        // gives sanad2, chkJoz on without them gives sanad3.
        static const char* const files[2][2] = { { "sanad", "sanad2" }, { "sanad3", "sanad4" } };
        const char* file = files[chkJoz.checked() ? 1 : 0][four_levels ? 1 : 0];
        prog.frmReport.run_report({ file, { { "title", prog.frmMain.RepTitle } }, false, true, nullptr, {} });
    });
}

void TfrmOR::btnksShowClick()
{
    // Without a month there is nothing to filter by, so the click does nothing.
    if (cmbMonth.text().empty())
        return;
    std::string month;
    const auto& months = report_texts::kSummaryMonths;
    // The month becomes two digits to match the text cut from the voucher date: index 0 gives
    // "01", 8 gives "09" and 9 gives "10".
    for (std::size_t i = 0; i < std::size(months); ++i)
        if (cmbMonth.text() == months[i])
            month = (i < 9 ? "0" : "") + std::to_string(i + 1);
    level_reports::with_button_disabled(btnksShow, [&] {
        auto& connection = prog.dmHoruf.ADOConnection;
        db::Query& q = prog.frmReport.adoqTemp;
        // As the printout: the summary's rows never outlive its own transaction.
        db::Transaction t(connection);
        exec(q, "delete from \"tempvusk1\"");
        // Unlike the voucher printout, a line can count in both passes: debit 500 and credit 200
        // add 500 to the account's row of priority 1 and 200 to its row of priority 2.
        for (const int priority : { 1, 2 }) {
            q.close();
            q.sql().clear();
            q.sql().add("insert into \"tempvusk1\" (\"priority\", \"K#\", \"Cname\", \"BDS\", \"BSS\")");
            // Each side of a line counts once: its debit among the debits, its credit
            // among the credits, also when a line carries both.
            q.sql().add(priority == 1 ? "select 1, \"bs\".\"k#\", coalesce(\"Kol\".\"KName\", ''), sum(\"bs\".\"bed\"), 0"
                                      : "select 2, \"bs\".\"k#\", coalesce(\"Kol\".\"KName\", ''), 0, sum(\"bs\".\"bes\")");
            q.sql().add("from \"hs\" join \"bs\" on \"hs\".\"s#\" = \"bs\".\"s#\" and \"hs\".\"syear\" = \"bs\".\"syear\"");
            q.sql().add("left join \"Kol\" on \"Kol\".\"K#\" = \"bs\".\"k#\"");
            // Takes the fourth and fifth characters of the date, which are the month in a text of
            // the form yy/mm/dd. Another date format would need other positions.
            q.sql().add("where " + report_filter::counted_lines() + " and substr(\"hs\".\"sdate\", 4, 2) = :month");
            q.sql().add("and \"hs\".\"syear\" = :y");
            // An account without debit lines in the month gets no row among the debits, and
            // likewise for the credits, instead of a row of zeros.
            q.sql().add(priority == 1 ? "and \"bs\".\"bed\" <> 0" : "and \"bs\".\"bes\" <> 0");
            report_filter::Bindings values { { "month", month }, { "y", prog.frmMain.strCurrentYear } };
            add_state(q, values, rbtnksTem.checked(), rbtnksFix.checked());
            // KName is grouped too because the select uses it outside a sum. The state condition
            // had to be added before this line, as it extends the where clause.
            q.sql().add("group by \"bs\".\"k#\", \"Kol\".\"KName\"");
            report_filter::bind(q, values);
            q.exec_sql();
        }
        q.close();
        q.sql().clear();
        q.sql().add("select * from \"tempvusk1\" order by \"priority\", \"K#\"");
        q.open();
        // As in the voucher printout, q keeps the rows open for the report while another query
        // empties the table.
        db::Query empty(connection);
        exec(empty, "delete from \"tempvusk1\"");
        t.commit();

        // The heading shows the day of printing in the Shamsi calendar, while the chart listings
        // put the working year in their date field.
        const std::string today = prog.frmMain.MiladyToShamsi(date_value(services().now()));
        prog.frmReport.run_report({ "kholase",
                                    { { "title", prog.frmMain.RepTitle }, { "date", today },
                                      { "year", prog.frmMain.strCurrentYear }, { "moon", cmbMonth.text() } },
                                    false, true, nullptr, {} });
    });
}

// The four panels stand on the same spot: the opener shows one of them.
void TfrmOR::lay_out()
{
    using A = forms::Arrangement;
    pnlKM.set_arrangement(A::column({ A::fields({ { lblFrom, txtFrom }, { lblUntil, txtUntil } }), A::stretch(),
                                      A::buttons({ btnShow }) }));
    pnlT.set_arrangement(A::column({ A::fields({ { lblfT, txtfT }, { lbluT, txtuT } }), A::stretch(),
                                     A::buttons({ btnTshow }) }));
    GroupBox1.set_arrangement(A::row({ rbSNo, rbAtf, A::stretch() }));
    pnlSanad.set_arrangement(A::column({
        A::fields({ { lblfS, txtfS }, { lbluS, txtuS } }),
        A::row({ rbtnStem, rbtnSFix, rbtnSBoth, A::stretch() }),
        chk4Level,
        chkJoz,
        GroupBox1,
        A::stretch(),
        A::buttons({ btnsShow }),
    }));
    pnlksStates.set_arrangement(A::row({ rbtnksTem, rbtnksFix, rbtnksBoth, A::stretch() }));
    pnlKS.set_arrangement(A::column({ A::fields({ { lblMonth, cmbMonth } }), pnlksStates, A::stretch(),
                                      A::buttons({ btnksShow }) }));
    // Each panel is set to fill the form, so the layout depends on just one being visible at a
    // time.
    set_arrangement(A::column({ A::fill(pnlSanad), A::fill(pnlKS), A::fill(pnlKM), A::fill(pnlT) }));
}
