/*
 * Prints the vouchers of a number range as debit and credit rows per general account. FormShow
 * proposes a range starting at 1, and btnShowClick checks it, writes the whole statement into the
 * query of frmReport, opens it and only then runs the layout over it. The form's own adoqTemp is
 * used just for the proposed upper number.
 */
#include "reports/TarazAmaliyat_Unit.h"

#include "reports/LevelReports.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"
#include "session/Text.h"

TfrmRuzname::TfrmRuzname(Program& prog)
    : forms::Form(prog.services, "frmRuzname")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_help_context(158);
    GroupBox1.set_caption(report_texts::kRuznameGroup);
    lblSF.set_caption(report_texts::kRuzFromSanad);
    lblSU.set_caption(report_texts::kRuzToSanad);
    rbTemp.set_caption(report_texts::kTemp);
    rbFix.set_caption(report_texts::kFix);
    rbBoth.set_caption(report_texts::kBoth);
    btnShow.set_caption(report_texts::kShow);
    btnclose.set_caption(report_texts::kClose);
    Exitt.set_cancel(true);
    btnclose.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmRuzname::wire_events()
{
    on_show = [this] { FormShow(); };
    btnShow.on_click = [this] { btnShowClick(); };
    Exitt.on_click = [this] { close(); };
    btnclose.on_click = [this] { close(); };
    for (auto* box : { &txtSF, &txtSU }) {
        box->on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
        box->set_max_length(forms::WholeNumber::Int);
    }
    txtSF.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter)
            return;
        e.clear();
        txtSU.set_focus();
        txtSU.select_all();
    };
    txtSU.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter)
            return;
        e.clear();
        // Enter in the last box presses the run button, so the keyboard route passes the same
        // checks as a click.
        btnShow.click();
    };
}

std::string TfrmRuzname::calc_s_number()
{
    return report_filter::calc_s_number(adoqTemp, prog.frmMain.strCurrentYear);
}

void TfrmRuzname::FormShow()
{
    txtSU.set_text(calc_s_number());
    txtSF.set_text("1");
    rbBoth.set_checked(true);
}

void TfrmRuzname::btnShowClick()
{
    // Both texts are turned into integers further down, so anything but digits is stopped here,
    // before the shared report query is touched.
    if (!text::all_digits(txtSF.text()) || !text::all_digits(txtSU.text())) {
        level_reports::warn(*this, report_texts::kEnterSanads);
        return;
    }
    level_reports::with_button_disabled(btnShow, [&] {
        // The query belongs to the report host, because the layout reads its rows from there. It
        // is closed and emptied first, since the statement is built by appending lines.
        db::Query& q = prog.frmReport.adoqTemp;
        q.close();
        q.sql().clear();
        std::string state;
        if (rbTemp.checked())
            state = " and \"hs\".\"tem\" = :state";
        else if (rbFix.checked())
            state = " and \"hs\".\"fix\" = :state";
        // A row stands on the debit side for its debit and on the credit side for its
        // credit, so a row that carries both is printed on both and a row of two zeros once.
        // The lines are summed per voucher and account before the chart names them, and the
        // range is asked of the lines as well, so that their own index finds them: the
        // planner carries no range from one table to another.
        auto side = [&](const char* sums, const char* which) {
            // Date and description are not grouped by, so SQL demands an aggregate around them;
            // max yields one value for each voucher.
            q.sql().add("select \"bs\".\"k#\" as \"k\", " + std::string(sums)
                        + ", \"hs\".\"s#\" as \"Scode\", max(\"hs\".\"sdate\") as \"Sdate\", max(\"hs\".\"sdes\") as \"cname2\"");
            q.sql().add("from \"hs\" cross join \"bs\"");
            q.sql().add("where \"hs\".\"s#\" = \"bs\".\"s#\"");
            // Header and lines are matched on year as well as number; by number alone, lines of an
            // equally numbered voucher from another year would join in.
            q.sql().add("and " + report_filter::counted_lines() + " and \"hs\".\"syear\" = :year and \"hs\".\"syear\" = \"bs\".\"syear\"");
            q.sql().add("and \"hs\".\"s#\" between :SF and :SU and \"bs\".\"s#\" between :SF and :SU and " + std::string(which) + state);
            q.sql().add("group by \"hs\".\"s#\", \"bs\".\"k#\"");
        };
        q.sql().add("select \"Kol\".\"K#\" as \"K#\", \"Kol\".\"KName\" as \"cname1\", \"j\".\"BDS\" as \"BDS\", \"j\".\"BSS\" as \"BSS\","
                    " \"j\".\"Scode\" as \"Scode\", \"j\".\"Sdate\" as \"Sdate\", \"j\".\"cname2\" as \"cname2\" from (");
        // Three lines of one account in one voucher, with debit/credit of 100/0, 0/40 and 30/20,
        // give a debit row of 130 and a credit row of 60. A 0/0 line passes only this first
        // condition, through its second half.
        side("sum(\"bs\".\"bed\") as \"BDS\", 0 as \"BSS\"", "(\"bs\".\"bed\" <> 0 or \"bs\".\"bes\" = 0)");
        q.sql().add("union all");
        side("0 as \"BDS\", sum(\"bs\".\"bes\") as \"BSS\"", "\"bs\".\"bes\" <> 0");
        // Debit rows carry a BSS of 0, so within a voucher they sort ahead of rows with a positive
        // credit; equal amounts follow the account code. The join is an inner one, so sums whose
        // account has no row in Kol are left out.
        q.sql().add(") as \"j\", \"Kol\" where \"Kol\".\"K#\" = \"j\".\"k\" order by \"j\".\"Scode\", \"j\".\"BSS\", \"Kol\".\"K#\"");
        q.param("year") = prog.frmMain.strCurrentYear;
        q.param("SF") = db::to_int64(db::Value(txtSF.text()));
        q.param("SU") = db::to_int64(db::Value(txtSU.text()));
        // The statement contains :state only when one of the two states was chosen, so the
        // parameter is set only then.
        if (!state.empty())
            q.param("state") = std::string(report_texts::kYes);
        q.open();
        const TfrmReport::Params params {
            { "title", prog.frmMain.RepTitle },
            { "date", prog.frmMain.MiladyToShamsi(date_value(services().now())) },
            { "S1", txtSF.text() },
            { "S2", txtSU.text() },
            { "year", prog.frmMain.strCurrentYear },
        };
        prog.frmReport.run_report({ "Ruz", params, false, true, nullptr, [this] { txtSF.set_text("1"); } });
    });
}

void TfrmRuzname::lay_out()
{
    using A = forms::Arrangement;
    // Escape's own button: nothing for a user to read or press.
    Exitt.set_visible(false);
    GroupBox1.set_arrangement(A::column({
        A::fields({ { lblSF, txtSF }, { lblSU, txtSU } }, 2),
        A::row({ rbTemp, rbFix, rbBoth, A::stretch() }),
    }));
    set_arrangement(A::column({ GroupBox1, A::stretch(), A::buttons({ btnShow, btnclose, Exitt }) }));
}
