#include "reports/TKol_Unit.h"

#include "reports/ReportTexts.h"
#include "session/Program.h"
#include "session/ShamsiDate.h"
#include "session/Text.h"

TfrmTKol::TfrmTKol(Program& prog)
    : forms::Form(prog.services, "frmTKol")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    report_filter::lay_out(filter(), TabSheet1, TabSheet2, report_texts::kTabBySanad, report_texts::kTabByDate);
    chkWithZero.set_caption(report_texts::kWithZero);
    btnShow.set_caption(report_texts::kShow);
    btnShowMoein.set_caption(report_texts::kShow);
    btnBackToTKol.set_caption(report_texts::kBackToTKol);
    Exitt.set_cancel(true);
    btnclose.set_cancel(true);
    btnclose.set_caption(report_texts::kClose);
    pnlK.set_visible(false);
    btnShowMoein.set_visible(false);
    btnBackToTKol.set_visible(false);
    set_popup_menu(&prog.frmOR.PopupMenu1);
    lay_out();
    wire_events();
}

void TfrmTKol::wire_events()
{
    on_show = [this] { FormShow(); };
    on_activate = [this] { FormActivate(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    btnShow.on_click = [this] { btnShowClick(); };
    btnShowMoein.on_click = [this] { btnShowMoeinClick(); };
    btnBackToTKol.on_click = [this] { btnBackToTKolClick(); };
    Exitt.on_click = [this] { close(); };
    btnclose.on_click = [this] { close(); };
    TabControl1.on_change = [this] { report_filter::tab_changed(filter()); };
    txtSF.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter) {
            e.clear();
            txtSU.set_focus();
        }
    };
    txtDF.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter) {
            e.clear();
            txtDU.set_focus();
        }
    };
    auto last_range_box = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter)
            return;
        e.clear();
        if (pnlK.visible()) {
            cmbKno.set_focus();
            cmbKno.select_all();
        } else {
            btnShow.click();
        }
    };
    txtSU.on_key_down = last_range_box;
    txtDU.on_key_down = last_range_box;
    for (auto* box : { &txtDF, &txtDU })
        box->on_click = [box] { box->select_all(); };
    txtFYear.on_key_down = [this](forms::KeyEvent& e) { report_filter::year_key(UpDown1, e); };
    txtUYear.on_key_down = [this](forms::KeyEvent& e) { report_filter::year_key(UpDown2, e); };
    cmbKno.on_key_down = [this](forms::KeyEvent& e) { cmbKnoKeyDown(e); };
    cmbKno.on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
    cmbKno.on_select = [this] { cmbKname.set_item_index(cmbKno.item_index()); };
    cmbKname.on_select = [this] { cmbKno.set_item_index(cmbKname.item_index()); };
}

FilterBoxes TfrmTKol::filter()
{
    return { TabControl1, pnlS, pnlD, txtSF, txtSU, txtDF, txtDU, rbTemp, rbFix, rbBoth, rbtnCurrentYear, rbtnYearsFU,
             txtFYear, txtUYear, UpDown1, UpDown2 };
}

void TfrmTKol::init_Kcombos()
{
    report_filter::init_Kcombos(adoqTemp, cmbKno, cmbKname);
}

std::string TfrmTKol::calc_s_number()
{
    return report_filter::calc_s_number(adoqTemp, prog.frmMain.strCurrentYear);
}

void TfrmTKol::FormShow()
{
    report_filter::defaults_on_show(filter(), calc_s_number());
}

void TfrmTKol::FormActivate()
{
    report_filter::activate(filter(), prog.frmMain.strCurrentYear);
}

void TfrmTKol::FormClose(forms::CloseAction&)
{
    btnBackToTKol.set_visible(false);
    general_level();
}

void TfrmTKol::general_level()
{
    pnlK.set_visible(false);
    btnShow.set_visible(true);
    btnShowMoein.set_visible(false);
}

void TfrmTKol::cmbKnoKeyDown(forms::KeyEvent& e)
{
    if (e.key != forms::Key::Enter)
        return;
    e.clear();
    if (const auto name = report_filter::kol_name(adoqTemp, cmbKno.text())) {
        cmbKname.set_text(*name);
        if (btnShowMoein.can_focus())
            btnShowMoein.set_focus();
    } else {
        cmbKname.set_text("");
        cmbKno.select_all();
    }
}

bool TfrmTKol::checks_pass(bool subsidiary)
{
    auto warn = [this](const std::string& text) {
        services().message_box(text, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        return false;
    };
    if (const auto w = report_filter::range_warning(filter()))
        return warn(*w);
    if (subsidiary && (!text::all_digits(cmbKno.text()) || cmbKname.text().empty()))
        return warn(report_texts::kChooseKol);
    if (!report_filter::year_chosen(filter()))
        return warn(report_texts::kChooseYear);
    return true;
}

void TfrmTKol::run(forms::Button& button, bool subsidiary)
{
    if (!checks_pass(subsidiary))
        return;
    button.set_enabled(false);
    try {
        db::Query& q = prog.frmReport.adoqTemp;
        q.close();
        q.sql().clear();
        report_filter::Bindings values;
        // The lines are summed per account before the chart is joined, headers first and each
        // one's lines found by its number (the unary plus keeps the filter's number range
        // off the lines): a planner without statistics otherwise takes that range for the
        // narrower path and walks every header of the range for each line.
        q.sql().add(subsidiary ? "select \"Moein\".\"M#\" as \"M#\", \"Moein\".\"MName\" as \"Cname\","
                               : "select \"Kol\".\"K#\" as \"K#\", \"Kol\".\"KName\" as \"Cname\",");
        q.sql().add("\"t\".\"BDS\" as \"BDS\", \"t\".\"BSS\" as \"BSS\"");
        q.sql().add(subsidiary ? "from (select \"bs\".\"k#\" as \"k\", \"bs\".\"m#\" as \"m\","
                               : "from (select \"bs\".\"k#\" as \"k\",");
        q.sql().add("sum(\"bs\".\"bed\") as \"BDS\", sum(\"bs\".\"bes\") as \"BSS\"");
        q.sql().add("from \"hs\" cross join \"bs\"");
        q.sql().add("where +\"hs\".\"s#\" = \"bs\".\"s#\"");
        if (subsidiary) {
            q.sql().add("and \"bs\".\"k#\" = :kc");
            values.emplace_back("kc", db::to_int64(db::Value(cmbKno.text())));
        }
        const auto filter_values = report_filter::add_conditions(q, filter(), prog.frmMain.strCurrentYear);
        values.insert(values.end(), filter_values.begin(), filter_values.end());
        q.sql().add(subsidiary ? "group by \"bs\".\"k#\", \"bs\".\"m#\") as \"t\", \"Moein\""
                               : "group by \"bs\".\"k#\") as \"t\", \"Kol\"");
        q.sql().add(subsidiary ? "where \"Moein\".\"K#\" = \"t\".\"k\" and \"Moein\".\"M#\" = \"t\".\"m\""
                               : "where \"Kol\".\"K#\" = \"t\".\"k\"");
        if (!chkWithZero.checked())
            q.sql().add("and \"t\".\"BDS\" <> \"t\".\"BSS\"");
        q.sql().add(subsidiary ? "order by \"Moein\".\"M#\", \"t\".\"BSS\"" : "order by \"Kol\".\"K#\", \"t\".\"BSS\"");
        report_filter::bind(q, values);
        q.open();

        const bool by_date = filter().by_date();
        TfrmReport::Params params { { "title", prog.frmMain.RepTitle } };
        if (subsidiary) {
            params.emplace_back("Name1", cmbKname.text());
            params.emplace_back("kc", cmbKno.text());
        }
        params.emplace_back("Date", prog.frmMain.MiladyToShamsi(date_value(services().now())));
        if (by_date) {
            params.emplace_back("Date1", txtDF.text());
            params.emplace_back("Date2", txtDU.text());
        } else {
            params.emplace_back("S1", txtSF.text());
            params.emplace_back("S2", txtSU.text());
        }
        params.emplace_back("year", prog.frmMain.strCurrentYear);
        const char* file = subsidiary ? (by_date ? "MoinD" : "MoinS") : (by_date ? "KolD" : "KolS");
        prog.frmReport.run_report({ file, params, true, false, nullptr, {} });
    } catch (...) {
        button.set_enabled(true);
        throw;
    }
    button.set_enabled(true);
}

void TfrmTKol::btnShowClick()
{
    run(btnShow, false);
}

void TfrmTKol::btnShowMoeinClick()
{
    run(btnShowMoein, true);
}

void TfrmTKol::btnBackToTKolClick()
{
    set_caption(report_texts::kCaptionTKol);
    btnBackToTKol.set_visible(false);
    general_level();
    btnShow.click();
}

// The back button over the filter, the general account under it, the run buttons along
// the bottom; both run buttons share the one spot, since only one shows at a time.
void TfrmTKol::lay_out()
{
    using A = forms::Arrangement;
    lblKno.set_caption(report_texts::kKolCode);
    lblKname.set_caption(report_texts::kKolName);
    pnlK.set_arrangement(A::fields({ { lblKno, cmbKno }, { lblKname, cmbKname } }, 2));
    // Escape's own button: nothing for a user to read or press.
    Exitt.set_visible(false);
    set_arrangement(A::column({
        A::row({ btnBackToTKol, A::stretch() }),
        report_filter::arrangement(filter(), { lblSF, lblSU, lblDF, lblDU, lblFYear, lblUYear }, Panel2, Panel3),
        pnlK,
        chkWithZero,
        A::stretch(),
        A::buttons({ btnShow, btnShowMoein, btnclose, Exitt }),
    }));
}
