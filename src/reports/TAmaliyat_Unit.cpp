/*
 * Sums debit and credit per general and subsidiary account for the current year, once for the
 * months before the chosen one and once for that month itself, and prints the result. The user
 * picks a month, btnShowClick turns its list position into two-digit month texts, and one query is
 * built in the report form's own adoqTemp. That query must be open before run_report is called,
 * and closing the form forgets the chosen month.
 */
#include "reports/TAmaliyat_Unit.h"

#include "reports/LevelReports.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/OrderReport_Unit.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"

namespace {

// Pads 0 to 9 with a leading zero, so 7 gives "07" and 12 gives "12"; negative numbers get no
// padding.
std::string two_digits(int n)
{
    return (n < 10 && n >= 0 ? "0" : "") + std::to_string(n);
}

std::string blanked(const std::string& name)
{
    return "  " + name + "  ";
}

}  // namespace

TfrmTAmaliyat::TfrmTAmaliyat(Program& prog)
    : forms::Form(prog.services, "frmTAmaliyat")
    , prog(prog)
{
    GroupBox1.set_caption(report_texts::kAmalGroup);
    lblMonth.set_caption(report_texts::kAmalMonth);
    cmbMonth.set_style(forms::ComboStyle::DropDownList);
    for (const char* month : report_texts::kMonths)
        cmbMonth.items().add(month);
    btnShow.set_caption(report_texts::kShow);
    btnclose.set_caption(report_texts::kClose);
    btnclose.set_cancel(true);
    set_popup_menu(&prog.frmOR.PopupMenu1);
    lay_out();
    wire_events();
}

void TfrmTAmaliyat::wire_events()
{
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    btnShow.on_click = [this] { btnShowClick(); };
    btnclose.on_click = [this] { close(); };
    cmbMonth.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter)
            return;
        e.clear();
        btnShow.set_focus();
    };
}

void TfrmTAmaliyat::FormClose(forms::CloseAction&)
{
    // Clears the choice, so the next showing starts without a month and the run asks for one.
    cmbMonth.set_item_index(-1);
    cmbMonth.set_text("");
}

void TfrmTAmaliyat::btnShowClick()
{
    if (cmbMonth.text().empty()) {
        level_reports::warn(*this, report_texts::kChooseMonth);
        return;
    }
    // The month's place in the list, counted from 0; it stays -1 when the text matches no item.
    int position = -1;
    for (int i = 0; i < cmbMonth.items().count(); ++i)
        if (cmbMonth.items()[i] == cmbMonth.text())
            position = i;
    // A text that names no month selects no month: nothing is summed and no name printed.
    const std::string before = position < 0 ? "-1" : two_digits(position);
    const std::string month = position < 0 ? "-1" : two_digits(position + 1);
    const std::string name = position < 0 ? "" : cmbMonth.items()[position];
    // The first month has no predecessor in the list, so its previous name stays empty.
    const std::string previous_name = position < 1 ? "" : cmbMonth.items()[position - 1];

    level_reports::with_button_disabled(btnShow, [&] {
        db::Query& q = prog.frmReport.adoqTemp;
        q.close();
        q.sql().clear();
        // Each part sums its lines per account before the chart names them: joined first,
        // every line would carry both names into a grouping under the text collation.
        auto part = [&](const char* sums, const char* month_test) {
            q.sql().add("select \"bs\".\"k#\" as \"K#\", \"bs\".\"m#\" as \"M#\", " + std::string(sums));
            q.sql().add("from \"hs\" cross join \"bs\"");
            q.sql().add("where \"hs\".\"s#\" = \"bs\".\"s#\"");
            q.sql().add("and \"hs\".\"syear\" = :year and \"hs\".\"syear\" = \"bs\".\"syear\" and " + report_filter::counted_lines());
            // The month is taken as the two characters from the fourth on and compared as text,
            // which is why the parameters need their leading zero: as text "2" would sort after
            // "10".
            q.sql().add("and substr(\"hs\".\"sdate\", 4, 2) " + std::string(month_test));
            q.sql().add("group by \"bs\".\"k#\", \"bs\".\"m#\"");
        };
        q.sql().add("select \"s\".\"K#\", \"s\".\"M#\", sum(\"s\".\"bds1\") as \"bds1\", sum(\"s\".\"bss1\") as \"bss1\",");
        q.sql().add("sum(\"s\".\"bds2\") as \"bds2\", sum(\"s\".\"bss2\") as \"bss2\", \"Moein\".\"MName\" as \"cname1\","
                    " \"Kol\".\"KName\" as \"cname2\" from (");
        // Each half fills its own two columns and puts zeros in the other two, so the outer sum
        // merges them into one row. An account with a debit of 100 before the month and 40 within
        // it gives (100, 0, 0, 0) and (0, 0, 40, 0), together 100 and 40.
        part("sum(\"bs\".\"bed\") as \"bds1\", sum(\"bs\".\"bes\") as \"bss1\", 0 as \"bds2\", 0 as \"bss2\"", "<= :before");
        q.sql().add("union all");
        part("0 as \"bds1\", 0 as \"bss1\", sum(\"bs\".\"bed\") as \"bds2\", sum(\"bs\".\"bes\") as \"bss2\"", "= :month");
        q.sql().add(") as \"s\", \"Kol\", \"Moein\"");
        // The names are matched by inner joins: an account without a row in both Kol and Moein
        // drops out of the result.
        q.sql().add("where \"Kol\".\"K#\" = \"s\".\"K#\" and \"Moein\".\"K#\" = \"s\".\"K#\" and \"Moein\".\"M#\" = \"s\".\"M#\"");
        q.sql().add("group by \"s\".\"K#\", \"s\".\"M#\", \"Moein\".\"MName\", \"Kol\".\"KName\"");
        // In account order on every engine.
        q.sql().add("order by \"s\".\"K#\", \"s\".\"M#\"");
        q.param("year") = prog.frmMain.strCurrentYear;
        q.param("before") = before;
        q.param("month") = month;
        q.open();
        const TfrmReport::Params params {
            { "title", prog.frmMain.RepTitle },
            { "mah1", blanked(name) },
            { "mah2", blanked(previous_name) },
            { "date", prog.frmMain.MiladyToShamsi(date_value(services().now())) },
            { "year", prog.frmMain.strCurrentYear },
        };
        prog.frmReport.run_report({ "Amal", params, false, true, nullptr, {} });
    });
}

void TfrmTAmaliyat::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::fields({ { lblMonth, cmbMonth } }));
    set_arrangement(A::column({ GroupBox1, A::stretch(), A::buttons({ btnShow, btnclose }) }));
}
