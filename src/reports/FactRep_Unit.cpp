#include "reports/FactRep_Unit.h"

#include "reports/LevelReports.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDateSql.h"
#include "session/Text.h"

TfrmFactRep::TfrmFactRep(Program& prog)
    : forms::Form(prog.services, "frmFactRep")
    , FilterPanel(*this, {})
    , prog(prog)
{
    set_caption(report_texts::kFactCaption);
    // Invoices have no voucher states: the filter's state radios stay hidden, last of all.
    report_filter::tab_order_from(static_cast<int>(children().size()) - 1, { &Panel2 });
    lay_out_filter(report_texts::kTabByFactor, report_texts::kTabByDate);
    chkFooter.set_caption(report_texts::kFooter);
    btnShow.set_caption(report_texts::kShow);
    btnclose.set_caption(report_texts::kClose);
    btnclose.set_cancel(true);
    rbBoth.set_checked(true);
    lay_out();
    wire_events();
}

void TfrmFactRep::wire_events()
{
    on_show = [this] { FormShow(); };
    on_activate = [this] { FormActivate(); };
    btnShow.on_click = [this] { btnShowClick(); };
    btnclose.on_click = [this] { close(); };
    TabControl1.on_change = [this] { report_filter::tab_changed(filter()); };
    auto enter_to = [](forms::Edit& box, std::function<void()> action) {
        box.on_key_down = [action](forms::KeyEvent& e) {
            if (e.key == forms::Key::Enter) {
                e.clear();
                action();
            }
        };
    };
    enter_to(txtSF, [this] { txtSU.set_focus(); });
    enter_to(txtDF, [this] { txtDU.set_focus(); });
    enter_to(txtSU, [this] { btnShow.click(); });
    enter_to(txtDU, [this] { btnShow.click(); });
    for (auto* box : { &txtDF, &txtDU })
        box->on_click = [box] { box->select_all(); };
    wire_year_keys();
}

void TfrmFactRep::FormShow()
{
    if (!report_filter::year_chosen(filter()))
        rbtnCurrentYear.set_checked(true);
    // Only the first bound is preset: the last invoice is the user's to name.
    txtSF.set_text("1");
    if (filter().by_date())
        set_active_control(&txtDF);
    else
        set_active_control(&txtSF);
}

void TfrmFactRep::FormActivate()
{
    // The year up-downs reach the year after the current one, as every report's do.
    report_filter::activate(filter(), prog.frmMain.strCurrentYear, services().now());
}

void TfrmFactRep::btnShowClick()
{
    if (const auto w = report_filter::range_warning(filter())) {
        level_reports::warn(*this, filter().by_date() ? *w : std::string(report_texts::kEnterFactors));
        return;
    }
    if (!report_filter::year_chosen(filter())) {
        level_reports::warn(*this, report_texts::kChooseYear);
        return;
    }
    // The header's year is a number: 13yy for 50 to 99, 14yy below.
    static const std::string invoice_year = four_digit_year_sql("\"hf\".\"syear\"", YearColumn::Number);
    level_reports::with_button_disabled(btnShow, [&] {
        db::Query& q = prog.frmReport.adoqTemp;
        q.close();
        q.sql().clear();
        q.sql().add("select \"hf\".\"f#\", \"hf\".\"fdate\", \"cust\".\"kh#\", \"cust\".\"khname\", \"cust\".\"tel\",");
        q.sql().add("\"cust\".\"fax\", \"cust\".\"addr\", \"bf\".\"r#\", \"bf\".\"kala#\", \"bf\".\"kname\", \"bf\".\"kcount\",");
        q.sql().add("\"bf\".\"vahed\", \"bf\".\"fi\", \"bf\".\"jam\", \"hf\".\"total\", \"hf\".\"dis\", \"hf\".\"pish\",");
        // The four-digit year comes last, so that the columns keep their places; the report
        // tells the invoices of different years apart by it.
        q.sql().add("\"hf\".\"pay\", \"hf\".\"horuf\", \"hf\".\"ecode\", " + invoice_year + " as \"fyear\"");
        // The year is a number in the headers and text in the lines. A customer missing from
        // its table drops neither the invoice nor a line: it prints without a name.
        q.sql().add("from \"hf\" join \"bf\" on \"hf\".\"s#\" = \"bf\".\"s#\" and \"hf\".\"f#\" = \"bf\".\"f#\"");
        q.sql().add("and \"hf\".\"syear\" = cast(\"bf\".\"syear\" as int)");
        q.sql().add("left join \"cust\" on \"cust\".\"kh#\" = \"hf\".\"kh#\"");
        if (rbtnCurrentYear.checked()) {
            q.sql().add("where \"hf\".\"syear\" = :year");
            q.param("year") = db::to_int64(db::Value(prog.frmMain.strCurrentYear));
        } else {
            q.sql().add("where " + invoice_year + " between :FYear and :UYear");
            q.param("FYear") = db::to_int64(db::Value(text::trim_blanks(txtFYear.text())));
            q.param("UYear") = db::to_int64(db::Value(text::trim_blanks(txtUYear.text())));
        }
        if (filter().by_date()) {
            q.sql().add("and \"hf\".\"fdate\" between :DF and :DU");
            q.param("DF") = txtDF.text();
            q.param("DU") = txtDU.text();
        } else {
            q.sql().add("and \"hf\".\"f#\" between :SF and :SU");
            q.param("SF") = db::to_int64(db::Value(txtSF.text()));
            q.param("SU") = db::to_int64(db::Value(txtSU.text()));
        }
        // Invoice numbers restart every year: a range of years prints year by year, 1399
        // before 1400.
        q.sql().add("order by \"fyear\", \"hf\".\"f#\", \"bf\".\"r#\"");
        q.open();
        const TfrmReport::Params params { { "title", prog.frmMain.RepTitle }, { "ecode", strEcode } };
        prog.frmReport.run_report({ chkFooter.checked() ? "factor1" : "factor", params, false, false, nullptr, {} });
    });
}

void TfrmFactRep::lay_out()
{
    using A = forms::Arrangement;
    Panel2.set_visible(false);
    set_arrangement(A::column({
        filter_arrangement(),
        chkFooter,
        A::stretch(),
        A::buttons({ btnShow, btnclose }),
    }));
    // The range boxes name invoices here, not vouchers.
    lblSF.set_caption(report_texts::kFromFactor);
    lblSU.set_caption(report_texts::kToFactor);
}
