/*
 * Picks one of four trial balances by how far down the account chain the user has filled in codes:
 * general, subsidiary, detail. Typing in a code box blanks the boxes below it, and Enter looks the
 * code up, loads the next list and moves on, so a lower code is chosen in the context of the upper
 * ones. btnShowClick finds the first blank code box and calls run with the matching level. run
 * validates, gathers the account bounds and prints through frmReport, while the lookups and lists
 * share adoqTemp.
 */
#include "reports/TarazEntekhabi_Unit.h"

#include "reports/BalanceTexts.h"
#include "reports/LedgerFamily.h"
#include "reports/LevelReports.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/Text.h"

namespace {

// Blanks count as empty, so a code box holding only spaces does not push the report one level
// deeper.
bool empty_box(const forms::ComboBox& box)
{
    return text::trim_blanks(box.text()).empty();
}

// The name has to be there as well: a successful lookup or a pick from the list fills it, so a
// code typed without either does not count while the name is empty.
bool filled(const forms::ComboBox& code, const forms::ComboBox& name)
{
    return text::all_digits(text::trim_blanks(code.text())) && !name.text().empty();
}

}  // namespace

TfrmTarazEntekhabi::TfrmTarazEntekhabi(Program& prog)
    : forms::Form(prog.services, "frmTarazEntekhabi")
    , FilterPanel(*this, { .lblSF = "label1", .lblSU = "Label2", .lblDF = "Label3", .lblDU = "Label4",
                           .lblFYear = "Label11", .lblUYear = "Label12" })
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(report_texts::kCaptionEntekhabi);
    // The close button comes after the tabs, the run button after the states, the year
    // choice after the zero-balance box; the year boxes come before the year radios.
    report_filter::tab_order_from(TabControl1.tab_order() + 1, { &btnclose });
    report_filter::tab_order_from(Panel2.tab_order() + 1, { &btnShow, &pnlK, &pnlT, &chkWithZero });
    report_filter::tab_order_from(0, { &txtFYear, &txtUYear });
    lay_out_filter(report_texts::kTabBySanad, report_texts::kTabByDate);
    chkWithZero.set_caption(report_texts::kWithZero);
    btnShow.set_caption(report_texts::kShow);
    btnclose.set_caption(report_texts::kClose);
    btnclose.set_cancel(true);
    Exitt.set_cancel(true);
    cmbKname.set_auto_complete(true);
    cmbMname.set_auto_complete(true);
    cmbTname.set_auto_complete(true);
    lay_out();
    wire_events();
}

void TfrmTarazEntekhabi::wire_events()
{
    on_show = [this] { FormShow(); };
    btnShow.on_click = [this] { btnShowClick(); };
    Exitt.on_click = [this] { close(); };
    btnclose.on_click = [this] { close(); };
    TabControl1.on_change = [this] { report_filter::tab_changed(filter()); };
    wire_year_keys();

    // Whatever is typed in a code box makes the boxes below it stale.
    cmbKno.on_key_press = [this](forms::KeyPressEvent& e) {
        forms::refuse_non_digit(e);
        ledger_family::clear_texts({ &cmbMno, &cmbMname, &cmbTno, &cmbTname });
    };
    cmbMno.on_key_press = [this](forms::KeyPressEvent& e) {
        forms::refuse_non_digit(e);
        ledger_family::clear_texts({ &cmbTno, &cmbTname });
    };
    cmbTno.on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
    for (auto* code : { &cmbKno, &cmbMno, &cmbTno })
        code->set_max_length(forms::WholeNumber::Int);
    cmbKno.on_key_down = [this, enter = report_filter::general_code_enter(
                                    adoqTemp, cmbKno, cmbKname,
                                    [this] {
                                        // A general code that was found loads its own subsidiaries
                                        // before the focus moves there, so the list opened next
                                        // belongs to that code.
                                        init_MComboes(cmbKno.text());
                                        cmbMno.set_focus();
                                    },
                                    [this] { return !refused(cmbKno, cmbKname, report_texts::kChooseKol); })](
                             forms::KeyEvent& e) {
        enter(e);
        // Runs on every key, not just Enter, so keys that edit the code without producing a
        // character also blank the boxes below. Only the texts go; the subsidiary list that
        // enter(e) may just have loaded stays.
        ledger_family::clear_texts({ &cmbMno, &cmbMname, &cmbTno, &cmbTname });
    };
    cmbMno.on_key_down = [this](forms::KeyEvent& e) {
        cmbMnoKeyDown(e);
        ledger_family::clear_texts({ &cmbTno, &cmbTname });
    };
    cmbTno.on_key_down = [this](forms::KeyEvent& e) { cmbTnoKeyDown(e); };
    ledger_family::wire_chain_picks(cmbKno, cmbKname, cmbMno, cmbMname, cmbTno, cmbTname,
                                    [this] { init_MComboes(cmbKno.text()); });
}

void TfrmTarazEntekhabi::init_Kcombos()
{
    report_filter::init_Kcombos(adoqTemp, cmbKno, cmbKname, " order by \"K#\"");
    // Leaves the general code blank after filling the list, and a blank general code is what makes
    // btnShowClick run the balance of all general accounts.
    ledger_family::clear_texts({ &cmbKno, &cmbKname });
}

void TfrmTarazEntekhabi::init_MComboes(const std::string& kol)
{
    // The lists are emptied before the code is examined, so a code that is no number leaves no
    // subsidiaries of the previous general account behind.
    ledger_family::clear(cmbMno);
    ledger_family::clear(cmbMname);
    const auto code = text::trim_blanks(kol);
    if (!text::all_digits(code))
        return;
    ledger_family::fill_lists(adoqTemp, "select \"M#\", \"MName\" from \"Moein\" where \"K#\" = :k order by \"M#\"",
                              { { "k", db::to_int64(db::Value(code)) } }, { &cmbMno }, { &cmbMname });
}

// Offers the level-1 accounts regardless of the chosen subsidiary. Code 0 is kept out here and in
// the lookup of cmbTnoKeyDown, so that it can be neither picked nor confirmed by typing.
void TfrmTarazEntekhabi::init_TComboes()
{
    clear_TComboes();
    ledger_family::fill_lists(adoqTemp,
                              "select \"T#\", \"TName\" from \"Tafsil\" where \"tl\" = 1 and \"T#\" <> 0 order by \"T#\"",
                              {}, { &cmbTno }, { &cmbTname });
}

void TfrmTarazEntekhabi::clear_TComboes()
{
    ledger_family::clear(cmbTno);
    ledger_family::clear(cmbTname);
}

std::string TfrmTarazEntekhabi::calc_s_number()
{
    return report_filter::calc_s_number(adoqTemp, prog.frmMain.strCurrentYear);
}

void TfrmTarazEntekhabi::FormShow()
{
    // The date boxes keep their design mask: any year's dates can be typed.
    for (auto* updown : { &UpDown1, &UpDown2 })
        updown->set_range(report_filter::first_year(), report_filter::last_year(prog.frmMain.strCurrentYear, services().now()));
    report_filter::defaults_on_show(filter(), calc_s_number());
    init_Kcombos();
    // With a single detail level there is no second one to break an account down into, so the
    // detail boxes are hidden. cmbMnoKeyDown tests the same visibility and then goes straight to
    // the run button.
    pnlT.set_visible(prog.frmMain.intLevels != 1);
}

// True tells the caller to stop: the code is not a number, the name has been blanked and the
// warning shown. False only means the code can be converted, not that the account exists.
bool TfrmTarazEntekhabi::refused(forms::ComboBox& code, forms::ComboBox& name, const char* warning)
{
    if (text::all_digits(text::trim_blanks(code.text())))
        return false;
    // A code that is no number names no account: said at once, and nothing runs.
    name.set_text("");
    level_reports::warn(*this, warning);
    code.select_all();
    return true;
}

void TfrmTarazEntekhabi::cmbMnoKeyDown(forms::KeyEvent& e)
{
    if (e.key != forms::Key::Enter)
        return;
    e.clear();
    if (refused(cmbMno, cmbMname, report_texts::kChooseMoein)) {
        clear_TComboes();
        return;
    }
    // Stays unset when no account is found, which is a different case from an account that is
    // found but has no detail accounts.
    std::optional<std::string> has;
    const auto kol = text::trim_blanks(cmbKno.text());
    // A subsidiary is identified by general and subsidiary code together, so without a numeric
    // general code the search is skipped and the entry is treated as not found.
    if (text::all_digits(kol)) {
        adoqTemp.close();
        adoqTemp.sql().clear();
        adoqTemp.sql().add("select \"MName\", \"Have\" from \"Moein\" where \"K#\" = :k and \"M#\" = :m");
        adoqTemp.param("k") = db::to_int64(db::Value(kol));
        adoqTemp.param("m") = db::to_int64(db::Value(text::trim_blanks(cmbMno.text())));
        adoqTemp.open();
        if (!adoqTemp.is_empty()) {
            cmbMname.set_text(adoqTemp.field(0).as_string());
            has = adoqTemp.field(1).as_string();
        }
    }
    if (!has) {
        cmbMname.set_text("");
        clear_TComboes();
        cmbMno.select_all();
        return;
    }
    // The detail list is offered only if the subsidiary is marked as having details and the boxes
    // are on screen. Otherwise the lists are emptied, which leaves the detail code blank and makes
    // the next run stop at the detail level.
    if (*has == report_texts::kHas && pnlT.visible()) {
        init_TComboes();
        ledger_family::focus_selected(cmbTno);
        return;
    }
    clear_TComboes();
    btnShow.set_focus();
}

void TfrmTarazEntekhabi::cmbTnoKeyDown(forms::KeyEvent& e)
{
    if (e.key != forms::Key::Enter)
        return;
    e.clear();
    if (refused(cmbTno, cmbTname, report_texts::kChooseTafsil))
        return;
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"TName\" from \"Tafsil\" where \"tl\" = 1 and \"T#\" = :t and \"T#\" <> 0");
    adoqTemp.param("t") = db::to_int64(db::Value(text::trim_blanks(cmbTno.text())));
    adoqTemp.open();
    if (adoqTemp.is_empty()) {
        cmbTname.set_text("");
        cmbTno.select_all();
        return;
    }
    cmbTname.set_text(adoqTemp.field(0).as_string());
    btnShow.set_focus();
}

// The boxes are tested from the top, and the first blank one decides. With general code 11 and no
// subsidiary, the subsidiaries of 11 are run, even if a detail code were still filled in.
void TfrmTarazEntekhabi::btnShowClick()
{
    if (empty_box(cmbKno))
        Taraze_Kol();
    else if (empty_box(cmbMno))
        Taraze_Moein();
    else if (empty_box(cmbTno))
        Taraze_Tafsili();
    else
        Taraze_Riz_Tafsili();
}

void TfrmTarazEntekhabi::Taraze_Kol()
{
    run(Level::General);
}

void TfrmTarazEntekhabi::Taraze_Moein()
{
    run(Level::Subsidiary);
}

void TfrmTarazEntekhabi::Taraze_Tafsili()
{
    run(Level::Detail);
}

void TfrmTarazEntekhabi::Taraze_Riz_Tafsili()
{
    run(Level::SubDetail);
}

// The demands add up with depth: a deeper level needs valid codes in the boxes above it too.
// btnShowClick has only established that those boxes are not blank, so digits and names are
// verified here before anything is converted or bound.
bool TfrmTarazEntekhabi::checks_pass(Level level)
{
    if (const auto w = report_filter::range_warning(filter()))
        return level_reports::warn(*this, *w);
    if (level != Level::General && !filled(cmbKno, cmbKname))
        return level_reports::warn(*this, report_texts::kChooseKol);
    if ((level == Level::Detail || level == Level::SubDetail) && !filled(cmbMno, cmbMname))
        return level_reports::warn(*this, report_texts::kChooseMoein);
    if (level == Level::SubDetail && !filled(cmbTno, cmbTname))
        return level_reports::warn(*this, report_texts::kChooseTafsil);
    if (!report_filter::year_chosen(filter()))
        return level_reports::warn(*this, report_texts::kChooseYear);
    return true;
}

// Works by refinement: each deeper level adds its bound and heading to those above and overwrites
// the row grouping and the layout, so the blocks must stay in this order. Codes 11, 2 and 5 with a
// date range bind k# to 11, m# to 2 and t#1 to 5, group by detail level 2 and print RizD.
void TfrmTarazEntekhabi::run(Level level)
{
    if (!checks_pass(level))
        return;
    const auto kol = text::trim_blanks(cmbKno.text());
    const auto moein = text::trim_blanks(cmbMno.text());
    const auto tafsil = text::trim_blanks(cmbTno.text());
    level_reports::Level rows = level_reports::general_level();
    std::vector<level_reports::AccountBound> accounts;
    TfrmReport::Params own;
    const bool by_date = filter().by_date();
    std::string file = by_date ? "KolD" : "KolS";
    if (level != Level::General) {
        // The bounds use the trimmed codes, while the headings take the box texts as they stand.
        accounts.push_back({ "k#", kol, {} });
        own = { { "Name1", cmbKname.text() }, { "kc", cmbKno.text() } };
        rows = level_reports::subsidiary_level();
        file = by_date ? "MoinD" : "MoinS";
    }
    if (level == Level::Detail || level == Level::SubDetail) {
        accounts.push_back({ "m#", moein, {} });
        own.emplace_back("Name2", cmbMname.text());
        own.emplace_back("mc", cmbMno.text());
        rows = level_reports::detail_level(1, "J#");
        file = by_date ? "TafD" : "TafS";
    }
    if (level == Level::SubDetail) {
        accounts.push_back({ "t#1", tafsil, {} });
        own.emplace_back("Name3", cmbTname.text());
        own.emplace_back("jc", cmbTno.text());
        rows = level_reports::detail_level(2, "T#");
        file = by_date ? "RizD" : "RizS";
    }
    const bool detail = level == Level::Detail || level == Level::SubDetail;
    level_reports::with_button_disabled(btnShow, [&] {
        // Prepares the host's query with the collected bounds and must precede run_report, which
        // prints from it.
        level_reports::trial_balance(prog.frmReport.adoqTemp, rows, accounts, filter(), prog.frmMain.strCurrentYear,
                                     chkWithZero.checked());
        prog.frmReport.run_report({ file, level_reports::trial_params(prog, filter(), own), true, true, nullptr,
                                    [this, detail] {
                                        // Only the two detail reports put the from-voucher box
                                        // back to 1; after the general and subsidiary ones the
                                        // user's number stays. The flag is captured by value, so
                                        // the callback does not depend on this function's locals.
                                        if (detail)
                                            txtSF.set_text("1");
                                    } });
    });
}

// The filter over the accounts, the zero-balance box under them, the run button along the
// bottom.
void TfrmTarazEntekhabi::lay_out()
{
    using A = forms::Arrangement;
    Label5.set_caption(report_texts::kTTKolCode);
    Label6.set_caption(report_texts::kTTKolName);
    Label7.set_caption(report_texts::kTTMoeinCode);
    Label8.set_caption(report_texts::kTTMoeinName);
    Label9.set_caption(report_texts::kTTTafsilCode);
    Label10.set_caption(report_texts::kTTTafsilName);
    pnlK.set_arrangement(A::fields({ { Label5, cmbKno }, { Label6, cmbKname }, { Label7, cmbMno }, { Label8, cmbMname } }, 2));
    // The detail boxes have a panel of their own so that FormShow can hide them, labels included,
    // with one call.
    pnlT.set_arrangement(A::fields({ { Label9, cmbTno }, { Label10, cmbTname } }, 2));
    // Escape's own button: nothing for a user to read or press.
    Exitt.set_visible(false);
    set_arrangement(A::column({
        filter_arrangement(),
        pnlK,
        pnlT,
        chkWithZero,
        A::stretch(),
        A::buttons({ btnShow, btnclose, Exitt }),
    }));
}
