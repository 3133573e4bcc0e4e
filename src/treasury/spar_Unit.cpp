/*
 * Collects the conditions for a cheque report and runs it through the shared report window. The
 * active tab decides the range: voucher numbers, one of two dates, or a single cheque number asked
 * for in an input box. Both btnShowMoeinClick and show_rep_by_chNo hand run a function that writes
 * and opens the query in prog.frmReport.adoqTemp, and run starts the report only if that function
 * succeeds. The boolpar flag selects which of two accounts is reported and the heading that goes
 * with it.
 */
#include "treasury/spar_Unit.h"

#include "reports/LevelReports.h"
#include "reports/ReportFilter.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/OrderReport_Unit.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"
#include "session/ShamsiDateSql.h"
#include "session/Text.h"
#include "treasury/ChequeReport.h"
#include "treasury/TreasuryTexts.h"

namespace tx = treasury_texts;
namespace rt = report_texts;

namespace {

// The window may not be on show yet: the focus then waits for it.
void focus(forms::Control& control)
{
    if (control.can_focus())
        control.set_focus();
    else
        control.owner().set_active_control(&control);
}

}  // namespace

TfrmSPar::TfrmSPar(Program& prog)
    : forms::Form(prog.services, "frmSPar")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_help_context(152);
    TabSheet1.set_caption(rt::kTabBySanad);
    TabSheet2.set_caption(rt::kTabByDate);
    TabSheet3.set_caption(tx::tabByEDate);
    TabSheet4.set_caption(tx::tabByChNo);
    TabControl1.set_active_page(&TabSheet1);
    lblSF.set_caption(rt::kFromSanad);
    lblSU.set_caption(rt::kToSanad);
    lblDF.set_caption(rt::kFromDate);
    lblDU.set_caption(rt::kToDate);
    // The first tab works with pnlS, so pnlD starts hidden; TabControl1Change keeps tab and panel
    // in step from then on.
    pnlD.set_visible(false);
    // These masks serve until the first activation, when FormActivate replaces them with masks
    // made for the year in use.
    txtDF.set_edit_mask(rt::kDesignDateMask);
    txtDU.set_edit_mask(rt::kDesignDateMask);
    chkTafsil.set_caption(tx::chkTafsilCap);
    lblTno.set_caption(tx::lblTnoCap);
    lblTname.set_caption(tx::lblTnameCap);
    cmbTno.set_font_color(forms::clRed);
    // The detail boxes start disabled and follow chkTafsil from then on.
    disable_Tafsil_objects();
    chkWithZero.set_caption(rt::kWithZero);
    GroupBox1.set_caption(tx::orderGroup);
    rbSNo.set_caption(tx::rbSNoCap);
    rbCHNo.set_caption(tx::rbCHNoCap);
    rbEDate.set_caption(tx::rbEDateCap);
    rbEPrice.set_caption(tx::rbEPriceCap);
    chkSYear.set_caption(tx::chkSYearCap);
    chkBargashti.set_caption(tx::chkBargashtiCap);
    rbTemp.set_caption(rt::kTemp);
    rbFix.set_caption(rt::kFix);
    rbBoth.set_caption(rt::kBoth);
    btnShowMoein.set_caption(rt::kShow);
    btnclose.set_caption(rt::kClose);
    btnclose.set_cancel(true);
    // This is the menu object of frmOR itself, not a copy, so a change to it there shows here as
    // well.
    set_popup_menu(&prog.frmOR.PopupMenu1);
    lay_out();
    wire_events();
}

void TfrmSPar::wire_events()
{
    on_show = [this] { FormShow(); };
    on_activate = [this] { FormActivate(); };
    TabControl1.on_change = [this] { TabControl1Change(); };
    btnShowMoein.on_click = [this] { btnShowMoeinClick(); };
    btnclose.on_click = [this] { close(); };
    // Each pair is a box and the control that Enter leads to: from the start of a range to its
    // end, and from there to the show button.
    const std::pair<forms::Edit*, forms::Control*> walk[] = {
        { &txtSF, &txtSU }, { &txtSU, &btnShowMoein }, { &txtDF, &txtDU }, { &txtDU, &btnShowMoein } };
    for (const auto& [box, next] : walk) {
        // The handler keeps its own copy of the pointer, because the array it was read from is
        // gone once this method returns.
        box->on_key_down = [next](forms::KeyEvent& e) {
            if (e.key != forms::Key::Enter)
                return;
            e.clear();
            next->set_focus();
        };
        // Selecting the whole text on entry or click lets typing replace the old value.
        box->on_enter = [box] { box->select_all(); };
        box->on_click = [box] { box->select_all(); };
    }
    for (auto* box : { &txtSF, &txtSU })
        box->on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
    chkTafsil.on_click = [this] {
        if (chkTafsil.checked())
            enable_Tafsil_objects();
        else
            disable_Tafsil_objects();
    };
    cmbTno.on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
    // A typed code has no list selection to follow, so Enter looks its name up in the database.
    cmbTno.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter)
            init_cmbTname();
    };
    // The same index in both lists means the same account, because init_Tafsil_comboes adds to
    // both in one pass. Sorting or filtering one list alone would pair codes with wrong names.
    cmbTno.on_select = [this] { cmbTname.set_item_index(cmbTno.item_index()); };
    cmbTname.on_select = [this] { cmbTno.set_item_index(cmbTname.item_index()); };
}

// Each showing resets the number range to run from 1 to the value calc_s_number gives for the
// year, and reloads the detail lists. With rbBoth checked, no state condition is added to the
// query.
void TfrmSPar::FormShow()
{
    txtSU.set_text(report_filter::calc_s_number(adoqTemp, prog.frmMain.strCurrentYear));
    txtSF.set_text("1");
    rbBoth.set_checked(true);
    init_Tafsil_comboes();
    // The active tab is not reset here, so the focus goes to whichever panel is visible.
    if (pnlS.visible())
        focus(txtSF);
    else
        focus(txtDF);
}

// The year in use is read again on each activation, so the date masks follow it if it has changed
// since.
void TfrmSPar::FormActivate()
{
    const auto mask = year_date_mask(prog.frmMain.strCurrentYear);
    txtDF.set_edit_mask(mask);
    txtDU.set_edit_mask(mask);
}

// Pages 1 and 2 share the same two date boxes; build_query decides by the page which date column
// they limit. The last page has no panel and asks for the cheque number at once.
void TfrmSPar::TabControl1Change()
{
    switch (TabControl1.active_page_index()) {
    case 0:
        pnlS.set_visible(true);
        pnlD.set_visible(false);
        focus(txtSF);
        break;
    case 1:
    case 2:
        pnlD.set_visible(true);
        pnlS.set_visible(false);
        focus(txtDF);
        break;
    default:
        ask_cheque_number();
        break;
    }
}

void TfrmSPar::ask_cheque_number()
{
    const auto answer = services().input_box(tx::askChNo, "", "");
    // A cancelled or empty answer ends here without a report or a message.
    if (answer && !answer->empty())
        show_rep_by_chNo(*answer);
}

void TfrmSPar::enable_Tafsil_objects()
{
    for (forms::Control* c : std::initializer_list<forms::Control*> { &lblTno, &lblTname, &cmbTno, &cmbTname })
        c->set_enabled(true);
}

// A code left in the disabled box does no harm, since detail_given also requires chkTafsil to be
// ticked.
void TfrmSPar::disable_Tafsil_objects()
{
    for (forms::Control* c : std::initializer_list<forms::Control*> { &lblTno, &lblTname, &cmbTno, &cmbTname })
        c->set_enabled(false);
}

// The filter compares the rows' first detail code, so the lists offer the detail accounts
// of level 1 whatever the number of levels in use.
void TfrmSPar::init_Tafsil_comboes()
{
    cmbTno.items().clear();
    cmbTname.items().clear();
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"T#\", \"TName\" from \"Tafsil\" where \"tl\" = 1 and \"T#\" <> 0 order by \"T#\"");
    adoqTemp.open();
    for (; !adoqTemp.eof(); adoqTemp.next()) {
        cmbTno.items().add(adoqTemp.field(0).as_string());
        cmbTname.items().add(adoqTemp.field(1).as_string());
    }
    adoqTemp.close();
}

// Finds the name for a typed code. The limit of nine digits keeps the conversion to a number
// within range, and a code that is not found leaves cmbTname as it was.
void TfrmSPar::init_cmbTname()
{
    const std::string code = text::trim_blanks(cmbTno.text());
    if (!text::all_digits(code) || code.size() > 9)
        return;
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"TName\" from \"Tafsil\" where \"tl\" = 1 and \"T#\" = :code");
    adoqTemp.param("code") = std::stoll(code);
    adoqTemp.open();
    if (!adoqTemp.is_empty())
        cmbTname.set_text(adoqTemp.field(0).as_string());
    adoqTemp.close();
}

// An empty result means there is no account to report on; both query builders then return false
// and run stops before the report.
std::optional<std::int64_t> TfrmSPar::account()
{
    const TfrmMain& m = prog.frmMain;
    return cheque_report::account_code(*this, boolpar ? m.strPardakhtaniCode : m.strDaryaftaniCode, boolpar);
}

std::string TfrmSPar::heading() const
{
    return boolpar ? tx::asnadPar : tx::asnadDar;
}

// Ticking the box with a blank code counts as no detail, so the report then covers all detail
// accounts.
bool TfrmSPar::detail_given() const
{
    return chkTafsil.checked() && !text::trim_blanks(cmbTno.text()).empty();
}

// Each line begins with "and", so it must be added after the where clause has begun and before any
// "order by". The code is converted without a check here because run has already refused anything
// but digits.
void TfrmSPar::add_state_and_detail(db::Query& q)
{
    if (rbTemp.checked() || rbFix.checked()) {
        q.sql().add(rbTemp.checked() ? "and \"hs\".\"tem\" = :state" : "and \"hs\".\"fix\" = :state");
        q.param("state") = std::string(rt::kYes);
    }
    if (detail_given()) {
        q.sql().add("and \"bs\".\"t#1\" = :tno");
        q.param("tno") = std::stoll(text::trim_blanks(cmbTno.text()));
    }
}

bool TfrmSPar::build_normal_query()
{
    return build_query(false);
}

bool TfrmSPar::build_bargashti_query()
{
    return build_query(true);
}

// Assembles the query in the order SQL needs: rows of the account, then the optional conditions,
// then the sort, and opens it last. False means the account was not available, in which case the
// report's query has not been touched.
bool TfrmSPar::build_query(bool returned_only)
{
    const auto kol = account();
    if (!kol)
        return false;
    db::Query& q = prog.frmReport.adoqTemp;
    cheque_report::select_rows(q, *kol, returned_only);
    if (chkSYear.checked())
        q.sql().add("and \"hs\".\"syear\" = :year");
    if (!chkWithZero.checked())
        cheque_report::add_not_settled(q, { !returned_only, chkSYear.checked(), returned_only });
    // A returned cheque is listed whether or not its rows carry a due date.
    if (!returned_only)
        q.sql().add(std::string("and \"bs\".\"edate\" <> '") + rt::kEmptyDate + "'");
    if (chkSYear.checked())
        q.param("year") = prog.frmMain.strCurrentYear;
    switch (TabControl1.active_page_index()) {
    case 0:
        // Both ends are included, so 1 to 40 lists vouchers 1 and 40 as well. The conversions rely
        // on btnShowMoeinClick having checked both boxes.
        q.sql().add("and \"hs\".\"s#\" between :SF and :SU");
        q.param("SF") = std::stoll(txtSF.text());
        q.param("SU") = std::stoll(txtSU.text());
        break;
    case 1:
        cheque_report::add_date_range(q, "\"hs\".\"sdate\"", "DF", txtDF.text(), "DU", txtDU.text());
        break;
    case 2:
        cheque_report::add_date_range(q, "\"bs\".\"edate\"", "DF", txtDF.text(), "DU", txtDU.text());
        break;
    default:
        break;
    }
    add_state_and_detail(q);
    // Due dates are sorted by the expression from four_digit_year_sql and not by the raw text, in
    // which a two-digit year 00 would come before 99. With no option checked the query has no
    // sort.
    if (rbSNo.checked())
        q.sql().add("order by \"hs\".\"s#\"");
    else if (rbCHNo.checked())
        q.sql().add("order by \"bs\".\"ch#\"");
    else if (rbEDate.checked())
        q.sql().add("order by " + four_digit_year_sql("\"bs\".\"edate\"", YearColumn::Text));
    else if (rbEPrice.checked())
        q.sql().add("order by \"bs\".\"bed\", \"bs\".\"bes\"");
    q.open();
    return true;
}

// Reports one cheque by its number. The tab ranges, the sort options, chkSYear and chkBargashti
// play no part here; the settled, state and detail choices still do. The number fills both ends of
// the printed range.
void TfrmSPar::show_rep_by_chNo(const std::string& number)
{
    run(
        [&] {
            const auto kol = account();
            if (!kol)
                return false;
            db::Query& q = prog.frmReport.adoqTemp;
            cheque_report::select_rows(q, *kol);
            // A cheque's rows of every year count: its number is looked for in all of them.
            if (!chkWithZero.checked())
                cheque_report::add_not_settled(q, {});
            q.sql().add("and \"bs\".\"ch#\" = :chno");
            // The number is bound as text just as it was typed, without a conversion that could
            // fail or drop leading zeros.
            q.param("chno") = number;
            add_state_and_detail(q);
            q.sql().add("order by \"hs\".\"s#\"");
            q.open();
            return true;
        },
        tx::colChNo, number, number);
}

// Checks the range of the active tab before anything is built, as build_query converts the boxes
// without testing them.
void TfrmSPar::btnShowMoeinClick()
{
    const int tab = TabControl1.active_page_index();
    // The cheque-number tab has no range of its own: the button asks for the number.
    if (tab == 3) {
        ask_cheque_number();
        return;
    }
    if (tab == 0) {
        // Nine digits at most keep the later conversion to a number from overflowing.
        if (!text::all_digits(txtSF.text()) || !text::all_digits(txtSU.text()) || txtSF.text().size() > 9
            || txtSU.text().size() > 9) {
            level_reports::warn(*this, rt::kEnterSanads);
            return;
        }
    } else if (txtDF.is_blank() || txtDU.is_blank()) {
        level_reports::warn(*this, rt::kEnterDate);
        return;
    }
    const bool returned_only = chkBargashti.checked();
    // Pages 1 and 2 read the same boxes and differ here in the word alone. These three texts are
    // for the printed heading; build_query reads the boxes itself.
    const std::string word = tab == 0 ? tx::bSanad : tab == 1 ? tx::bDate : tx::bEDate;
    const std::string from = tab == 0 ? txtSF.text() : txtDF.text();
    const std::string to = tab == 0 ? txtSU.text() : txtDU.text();
    run([&] { return returned_only ? build_bargashti_query() : build_normal_query(); }, word, from, to);
}

// The common path of both kinds of report. A detail code that is not all digits is refused first,
// since the build functions convert it to a number.
void TfrmSPar::run(const std::function<bool()>& build, const std::string& word, const std::string& from,
                   const std::string& to)
{
    if (detail_given() && !text::all_digits(text::trim_blanks(cmbTno.text()))) {
        level_reports::warn(*this, tx::badTafsil);
        return;
    }
    // The show button stays disabled while the work runs, so a second click cannot start another
    // report over the same query.
    level_reports::with_button_disabled(btnShowMoein, [&] {
        if (!build())
            return;
        const std::string today = MiladyToShamsi(date_value(services().now()));
        // The word is given twice, once for each end of the range: voucher numbers 1 to 40 arrive
        // as a1 = 1 and a2 = 40, with the same word in b1 and b2.
        const TfrmReport::Params params {
            { "title", prog.frmMain.RepTitle },
            { "asnad", heading() },
            { "b1", word },
            { "b2", word },
            { "a1", from },
            { "a2", to },
            { "Date", today },
            { "year", four_digit_year(prog.frmMain.strCurrentYear) },
        };
        // By now build has opened the rows in frmReport's own query, which is why the report
        // cannot be started earlier.
        prog.frmReport.run_report({ cheque_report::kLayout, params, false, true, nullptr, {} });
    });
}

void TfrmSPar::lay_out()
{
    using A = forms::Arrangement;
    // Escape's own button: nothing for a user to read or press.
    btnclose.set_visible(false);
    // Wide enough for the four tabs side by side.
    TabControl1.set_width(520);
    pnlS.set_arrangement(A::fields({ { lblSF, txtSF }, { lblSU, txtSU } }, 2));
    pnlD.set_arrangement(A::fields({ { lblDF, txtDF }, { lblDU, txtDU } }, 2));
    GroupBox1.set_arrangement(A::row({ rbSNo, rbCHNo, rbEDate, rbEPrice, A::stretch() }));
    Panel2.set_arrangement(A::row({ rbTemp, rbFix, rbBoth, A::stretch() }));
    // Both range panels have a place in the column, and TabControl1Change shows one of them at a
    // time.
    set_arrangement(A::column({
        TabControl1,
        pnlS,
        pnlD,
        A::row({ chkTafsil, A::stretch() }),
        A::fields({ { lblTno, cmbTno }, { lblTname, cmbTname } }, 2),
        A::row({ chkWithZero, chkSYear, chkBargashti, A::stretch() }),
        GroupBox1,
        Panel2,
        A::stretch(),
        A::buttons({ btnShowMoein, btnclose }),
    }));
}
