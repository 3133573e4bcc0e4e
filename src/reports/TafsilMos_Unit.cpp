/*
 * Offers four trial balances on one form, each with its own button, all built by the shared
 * level_reports code. The opener sets strTafLevel and shows a special run button before showing
 * the form, because FormShow reads both to load the account list and to decide whether
 * btnShowMoein appears. Each click handler validates with checks_pass and then calls run with its
 * grouping, account bounds and layout. The statement goes into the query of frmReport, from which
 * the layout prints, while the form's own adoqTemp serves the lists and the lookups on Enter.
 */
#include "reports/TafsilMos_Unit.h"

#include "reports/BalanceTexts.h"
#include "reports/LedgerFamily.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/OrderReport_Unit.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/Text.h"

namespace {

// Takes over the key-down handler of the box, so a second call for the same box would replace the
// first. The key is cleared before the action runs, since the action usually moves the focus
// elsewhere.
void on_enter(forms::Edit& box, std::function<void()> action)
{
    box.on_key_down = [action](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter) {
            e.clear();
            action();
        }
    };
}

}  // namespace

TfrmTafMos::TfrmTafMos(Program& prog)
    : forms::Form(prog.services, "frmTafMos")
    , RangePanel(*this, { .states = "pnlStates" })
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    TabSheet1.set_caption(report_texts::kTabBySanad);
    TabSheet2.set_caption(report_texts::kTabByDate);
    TabControl1.set_active_page(&TabSheet1);
    // Matches the voucher tab made active just above; from then on TabControl1.on_change keeps the
    // panels in step with the tab.
    pnlD.set_visible(false);
    // The design mask is a placeholder until FormActivate sets the one for the current year.
    txtDF.set_edit_mask(report_texts::kDesignDateMask);
    txtDU.set_edit_mask(report_texts::kDesignDateMask);
    rbTemp.set_caption(report_texts::kTemp);
    rbFix.set_caption(report_texts::kFix);
    rbBoth.set_caption(report_texts::kBoth);
    for (auto* b : { &btnShowMoein, &btnShowMande, &btnShowRizTafMos })
        b->set_caption(report_texts::kShow);
    btnShowMande.set_visible(false);
    btnShowRizTafMos.set_visible(false);
    BitBtn1.set_caption(report_texts::kMoeinMos);
    btnClose.set_caption(report_texts::kClose);
    btnClose.set_cancel(true);
    cmbMname.set_auto_complete(true);
    cmbTname.set_auto_complete(true);
    set_popup_menu(&prog.frmOR.PopupMenu1);
    set_position(forms::Position::DesktopCenter);
    lay_out();
    wire_events();
}

void TfrmTafMos::wire_events()
{
    on_show = [this] { FormShow(); };
    on_activate = [this] { FormActivate(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    TabControl1.on_change = [this] {
        // The panel shown follows by_date(), the same answer that FormShow uses for the first
        // focus and btnShowMoeinClick for the layout name.
        const bool by_date = range().by_date();
        pnlD.set_visible(by_date);
        pnlS.set_visible(!by_date);
    };
    btnShowMoein.on_click = [this] { btnShowMoeinClick(); };
    btnShowMande.on_click = [this] { btnShowMandeClick(); };
    btnShowRizTafMos.on_click = [this] { btnShowRizTafMosClick(); };
    BitBtn1.on_click = [this] { BitBtn1Click(); };
    btnClose.on_click = [this] { close(); };

    for (auto* box : { &txtSF, &txtSU })
        box->on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
    on_enter(txtSF, [this] { txtSU.set_focus(); });
    on_enter(txtDF, [this] { txtDU.set_focus(); });
    auto last_range_box = [this] {
        cmbTno.select_all();
        // With pnlT hidden there is no account to ask for, so the focus goes straight to the
        // turnover button. The cast is needed because a combo box and a button share only the base
        // type Control, and the conditional must yield one type.
        focus_if_shown(pnlT.visible() ? static_cast<forms::Control&>(cmbTno) : btnShowMande);
    };
    on_enter(txtSU, last_range_box);
    on_enter(txtDU, last_range_box);
    for (auto* box : { &txtDF, &txtDU }) {
        // The loop variable is captured by value; it points to a member, so the handler can use it
        // as long as the form lives.
        box->on_click = [box] { box->select_all(); };
        box->on_enter = [box] { box->select_all(); };
    }

    cmbTno.on_enter = [this] { cmbTno.select_all(); };
    cmbTno.on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
    cmbTno.on_key_down = [this](forms::KeyEvent& e) { cmbTnoKeyDown(e); };
    // Code and name are matched by list position, so both lists must hold the same rows in the
    // same order. That is why each pair is filled from a single query.
    cmbTno.on_select = [this] { cmbTname.set_item_index(cmbTno.item_index()); };
    cmbTname.on_select = [this] { cmbTno.set_item_index(cmbTname.item_index()); };
    cmbMno.on_enter = [this] { cmbMno.select_all(); };
    cmbMno.on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
    for (auto* code : { &cmbTno, &cmbMno })
        code->set_max_length(forms::WholeNumber::Int);
    cmbMno.on_key_down = [this](forms::KeyEvent& e) { cmbMnoKeyDown(e); };
    cmbMno.on_select = [this] { cmbMname.set_item_index(cmbMno.item_index()); };
    cmbMname.on_select = [this] { cmbMno.set_item_index(cmbMname.item_index()); };
}

int TfrmTafMos::level() const
{
    return level_reports::level_number(strTafLevel);
}

std::string TfrmTafMos::calc_s_number()
{
    return report_filter::calc_s_number(adoqTemp, prog.frmMain.strCurrentYear);
}

// Sorted by name, so the code list is in name order too and the positions of the two lists agree.
// The level comes from the argument, not from strTafLevel; passing a different one would offer
// accounts of a level the runs do not read.
void TfrmTafMos::init_level_TComboes(const std::string& level)
{
    ledger_family::clear_texts({ &cmbTno, &cmbTname });
    ledger_family::fill_lists(adoqTemp, "select \"T#\", \"TName\" from \"Tafsil\" where \"tl\" = :tl order by \"TName\"",
                              { { "tl", std::int64_t { level_reports::level_number(level) } } }, { &cmbTno },
                              { &cmbTname });
}

// Every subsidiary code with each name it has under the general accounts, in code order.
void TfrmTafMos::init_MComboes()
{
    // Only identical pairs of code and name collapse. If code 5 is called Bank under one general
    // account and Cash under two others, the lists get two entries, 5 Bank and 5 Cash.
    ledger_family::fill_lists(adoqTemp,
                              "select distinct \"M#\", \"MName\" from \"Moein\" order by \"M#\", \"MName\"", {},
                              { &cmbMno }, { &cmbMname });
}

void TfrmTafMos::FormShow()
{
    txtSU.set_text(calc_s_number());
    txtSF.set_text("1");
    rbBoth.set_checked(true);
    if (range().by_date())
        set_active_control(&txtDF);
    else
        set_active_control(&txtSF);
    init_level_TComboes(strTafLevel);
    init_MComboes();
    // The opener's run button lies where the designed one stands.
    btnShowMoein.set_visible(!btnShowMande.visible() && !btnShowRizTafMos.visible());
}

void TfrmTafMos::FormActivate()
{
    // The same mask again keeps what the user typed, so a warning's return empties nothing.
    const auto mask = year_date_mask(prog.frmMain.strCurrentYear);
    txtDF.set_edit_mask(mask);
    txtDU.set_edit_mask(mask);
}

// Undoes what an opener may have switched for one showing: the special buttons go, the default
// button and the account panel come back. strTafLevel is not reset, so it keeps its last value
// until it is set again.
void TfrmTafMos::FormClose(forms::CloseAction&)
{
    btnShowMande.set_visible(false);
    btnShowRizTafMos.set_visible(false);
    btnShowMoein.set_visible(true);
    pnlT.set_visible(true);
}

// The target may be a button or a box in a panel that is hidden for the current kind of report, so
// the focus moves only when the control can take it.
void TfrmTafMos::focus_if_shown(forms::Control& control)
{
    if (control.can_focus())
        control.set_focus();
}

void TfrmTafMos::cmbTnoKeyDown(forms::KeyEvent& e)
{
    if (e.key != forms::Key::Enter)
        return;
    e.clear();
    // The turnover run covers a whole level and needs no account, so an empty code is accepted
    // here, ahead of the digit test.
    if (btnShowMande.visible() && cmbTno.text().empty()) {
        focus_if_shown(btnShowMande);
        return;
    }
    std::optional<std::string> name;
    const auto code = text::trim_blanks(cmbTno.text());
    if (!text::all_digits(code)) {
        // A code that is no number names no account: say so rather than let the lookup fail.
        cmbTname.set_text("");
        level_reports::warn(*this, report_texts::kChooseTafMos);
        ledger_family::focus_selected(cmbTno);
        return;
    }
    adoqTemp.close();
    adoqTemp.sql().clear();
    // The level belongs to the search: a code that exists only at another level counts as not
    // found.
    adoqTemp.sql().add("select \"TName\" from \"Tafsil\" where \"T#\" = :t and \"tl\" = :tl");
    adoqTemp.param("t") = db::to_int64(db::Value(code));
    adoqTemp.param("tl") = std::int64_t { level() };
    adoqTemp.open();
    if (!adoqTemp.is_empty())
        name = adoqTemp.field(0).as_string();
    if (name) {
        cmbTname.set_text(*name);
        focus_if_shown(btnShowMande.visible() ? btnShowMande : btnShowMoein);
    } else {
        cmbTname.set_text("");
        ledger_family::focus_selected(cmbTno);
    }
    // Comes last so that this button, when shown, gets the focus instead of the one chosen above.
    if (btnShowRizTafMos.visible())
        focus_if_shown(btnShowRizTafMos);
}

void TfrmTafMos::cmbMnoKeyDown(forms::KeyEvent& e)
{
    if (e.key != forms::Key::Enter)
        return;
    e.clear();
    // The old name goes before any check, so every early return leaves the name empty. checks_pass
    // refuses an empty name, which keeps a failed code from being run under the name of the
    // previous one.
    cmbMname.set_text("");
    const auto code = text::trim_blanks(cmbMno.text());
    if (!text::all_digits(code)) {
        level_reports::warn(*this, report_texts::kChooseMoein);
        ledger_family::focus_selected(cmbMno);
        return;
    }
    adoqTemp.close();
    adoqTemp.sql().clear();
    // A subsidiary code can stand under several general accounts, and only the first row is read.
    // With code 5 named A under general account 12 and B under 30, the box shows A, though the
    // report covers the code under both.
    adoqTemp.sql().add("select \"MName\" from \"Moein\" where \"M#\" = :m order by \"K#\"");
    adoqTemp.param("m") = db::to_int64(db::Value(code));
    adoqTemp.open();
    if (adoqTemp.is_empty()) {
        ledger_family::focus_selected(cmbMno);
        return;
    }
    cmbMname.set_text(adoqTemp.field(0).as_string());
    focus_if_shown(BitBtn1);
}

// Stops at the first failure, range before accounts, so the user gets one warning at a time. The
// two flags say which account boxes the chosen report depends on.
bool TfrmTafMos::checks_pass(bool detail_pair, bool subsidiary)
{
    if (const auto w = report_filter::range_warning(range()))
        return level_reports::warn(*this, *w);
    // Digits alone are not enough: the name is filled by the lookup on Enter or by a pick from the
    // list, so a code typed without either is refused while the name is still empty.
    if (detail_pair && (!text::all_digits(text::trim_blanks(cmbTno.text())) || cmbTname.text().empty()))
        return level_reports::warn(*this, report_texts::kChooseTafMos);
    if (subsidiary && (!text::all_digits(text::trim_blanks(cmbMno.text())) || cmbMname.text().empty()))
        return level_reports::warn(*this, report_texts::kChooseMoein);
    return true;
}

void TfrmTafMos::run(forms::Button& button, const level_reports::Level& level,
                     const std::vector<level_reports::AccountBound>& accounts, const std::string& file,
                     const TfrmReport::Params& own, const std::string& date_name, bool drill)
{
    level_reports::with_button_disabled(button, [&] {
        // Has to come before run_report, which prints from the query prepared here. Both steps run
        // while the button is disabled, so the same run cannot be started again from it in
        // between.
        level_reports::trial_balance(prog.frmReport.adoqTemp, level, accounts, range(), prog.frmMain.strCurrentYear,
                                     level_reports::Zeros::DropEmpty);
        prog.frmReport.run_report({ file, level_reports::trial_params(prog, range(), own, date_name), drill, true,
                                    nullptr, [this] { txtSF.set_text("1"); } });
    });
}

namespace {

// The subsidiary accounts under their general accounts, both codes printed.
level_reports::Level subsidiaries_under_generals()
{
    auto level = level_reports::subsidiary_level();
    // The same subsidiary code can occur under several general accounts; without the general code
    // such rows could not be told apart.
    level.upper_aliases = { "K#" };
    return level;
}

}  // namespace

void TfrmTafMos::btnShowMoeinClick()
{
    if (!checks_pass(true, false))
        return;
    // Level 1 prints MosS or MosD, level 2 MosS1 or MosD1, each further level the next number.
    const int n = level();
    const std::string file = std::string(range().by_date() ? "MosD" : "MosS") + (n > 1 ? std::to_string(n - 1) : "");
    // The level number also names the column to bound. With strTafLevel "3" and a date range, n is
    // 3, the bound is on t#3 and the layout is MosD2.
    run(btnShowMoein, subsidiaries_under_generals(), { { "t#" + std::to_string(n), text::trim_blanks(cmbTno.text()), {} } },
        file, { { "t#", cmbTname.text() }, { "kod", cmbTno.text() } }, "Date", true);
}

void TfrmTafMos::btnShowRizTafMosClick()
{
    if (!checks_pass(true, false))
        return;
    auto level = subsidiaries_under_generals();
    // The bound is on the column of the form's level, while t#1 stays unbounded and splits the
    // rows. At level 2 this lists the chosen level-2 account once more per level-1 account it
    // stands with.
    level.free_key = "t#1";
    level.free_alias = "T#";
    run(btnShowRizTafMos, level, { { "t#" + strTafLevel, text::trim_blanks(cmbTno.text()), {} } }, "RizTafMos",
        { { "t#", cmbTname.text() }, { "kod", cmbTno.text() } }, "date", true);
}

void TfrmTafMos::btnShowMandeClick()
{
    if (!checks_pass(false, false))
        return;
    // No bounds are passed, so the whole level is reported and whatever stands in the account
    // boxes is ignored; checks_pass is told the same by its two false flags.
    run(btnShowMande, level_reports::detail_level(level(), "J#"), {}, "MandeTaf", {}, "date", false);
}

void TfrmTafMos::BitBtn1Click()
{
    if (!checks_pass(false, true))
        return;
    // The layout gets its heading through the same parameter names, t# and kod, as the detail
    // reports, but here they carry the subsidiary account.
    run(BitBtn1, subsidiaries_under_generals(), { { "m#", text::trim_blanks(cmbMno.text()), {} } }, "MoeinMos",
        { { "t#", cmbMname.text() }, { "kod", cmbMno.text() } }, "date", true);
}

// The filter over the detail account, the subsidiary code under it, the run buttons along
// the bottom; the three show buttons share one spot, since only one shows at a time.
void TfrmTafMos::lay_out()
{
    using A = forms::Arrangement;
    lblTno.set_caption(report_texts::kTafMosCode);
    lblTname.set_caption(report_texts::kTafMosName);
    lblMno.set_caption(report_texts::kTTMoeinCode);
    lblMname.set_caption(report_texts::kTTMoeinName);
    arrange_range();
    pnlT.set_arrangement(A::fields({ { lblTno, cmbTno }, { lblTname, cmbTname } }, 1));
    pnlM.set_arrangement(A::fields({ { lblMno, cmbMno }, { lblMname, cmbMname } }, 1));
    set_arrangement(A::column({
        TabControl1,
        pnlS,
        pnlD,
        Panel2,
        pnlT,
        pnlM,
        A::stretch(),
        A::buttons({ btnShowMoein, btnShowMande, btnShowRizTafMos, BitBtn1, btnClose }),
    }));
}
