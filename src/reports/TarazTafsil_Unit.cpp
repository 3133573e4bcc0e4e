/*
 * Runs the two-column trial balance for the detail accounts under one general and one subsidiary
 * account, at level 1 or level 2. The level is not stored in a field: it is the visibility of pnlT
 * and btnShowTafsil, which the report window's drill buttons set and the back button and closing
 * reset. Pressing Enter in an account box looks its code up, shows the name beside it and moves on
 * to the next box or a run button. Both run buttons go through run(), which checks the boxes,
 * fills the report window's own query and then has that window show it.
 */
#include "reports/TarazTafsil_Unit.h"

#include "reports/LedgerFamily.h"
#include "reports/LevelReports.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/TKol_Unit.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"
#include "session/Text.h"

TfrmTTafsil::TfrmTTafsil(Program& prog)
    : TwoColumnBalance(prog, "frmTTafsil")
{
    report_filter::tab_order_from(0, { &btnBackToMoein, &btnBackToTafsil });
    report_filter::tab_order_from(cmbKname.tab_order() + 1, { &cmbMno, &cmbMname });
    report_filter::tab_order_from(pnlK.tab_order() + 1, { &pnlT });
    report_filter::tab_order_from(btnShow.tab_order() + 1, { &btnShowTafsil });
    btnShowTafsil.set_caption(report_texts::kShow);
    btnBackToMoein.set_caption(report_texts::kBackToMoein);
    btnBackToTafsil.set_caption(report_texts::kBackToTafsil);
    // The window starts at level 1, with the level-2 panel and its run button hidden. FormClose
    // restores the same state.
    pnlT.set_visible(false);
    btnShowTafsil.set_visible(false);
    lay_out();
    wire_events();
}

void TfrmTTafsil::wire_events()
{
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    btnShow.on_click = [this] { btnShowClick(); };
    btnShowTafsil.on_click = [this] { btnShowTafsilClick(); };
    btnBackToMoein.on_click = [this] { btnBackToMoeinClick(); };
    btnBackToTafsil.on_click = [this] { btnBackToTafsilClick(); };
    // The base class leads Enter from txtSF to txtSU. Where it goes from there is set here,
    // because the next box is an account code.
    txtSU.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter) {
            e.clear();
            ledger_family::focus_selected(cmbKno);
        }
    };
    // Arriving by keyboard selects the whole date, so typing replaces it. The base class does the
    // same for a mouse click.
    for (auto* box : { &txtDF, &txtDU })
        box->on_enter = [box] { box->select_all(); };

    // A key in a box makes what the boxes below it hold stale.
    cmbKno.on_key_press = [this](forms::KeyPressEvent& e) {
        // The clearing comes before the digit check, so even a key that is then refused empties
        // the lower boxes.
        ledger_family::clear_texts({ &cmbMno, &cmbMname, &cmbTno, &cmbTname });
        forms::refuse_non_digit(e);
    };
    cmbMno.on_key_press = [this](forms::KeyPressEvent& e) {
        ledger_family::clear_texts({ &cmbTno, &cmbTname });
        forms::refuse_non_digit(e);
    };
    cmbTno.on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
    // The general code box gets the same limit in the base class.
    for (auto* code : { &cmbMno, &cmbTno })
        code->set_max_length(forms::WholeNumber::Int);
    // The subsidiary lists are filled from the general code before the focus moves to them.
    cmbKno.on_key_down = report_filter::general_code_enter(
        adoqTemp, cmbKno, cmbKname,
        [this] {
            init_MComboes(cmbKno.text());
            cmbMno.set_focus();
        },
        [this] {
            ledger_family::clear_texts({ &cmbMno, &cmbMname, &cmbTno, &cmbTname });
            return true;
        });
    cmbMno.on_key_down = [this](forms::KeyEvent& e) { cmbMnoKeyDown(e); };
    cmbTno.on_key_down = [this](forms::KeyEvent& e) { cmbTnoKeyDown(e); };
    // The callback reads cmbKno when it runs, so a newly picked general account gets its own
    // subsidiary list.
    ledger_family::wire_chain_picks(cmbKno, cmbKname, cmbMno, cmbMname, cmbTno, cmbTname,
                                    [this] { init_MComboes(cmbKno.text()); });
}

void TfrmTTafsil::init_MComboes(const std::string& kol)
{
    ledger_family::subsidiary_lists(adoqTemp, kol, { &cmbMno }, { &cmbMname });
}

// Offers every level-1 detail account except code 0, whatever subsidiary account is chosen. The
// texts are emptied after the fill, so no account counts as chosen until the user names one.
void TfrmTTafsil::load_level1_detail_lists()
{
    ledger_family::fill_lists(adoqTemp,
                              "select \"T#\", \"TName\" from \"Tafsil\" where \"tl\" = 1 and \"T#\" <> 0", {},
                              { &cmbTno }, { &cmbTname });
    ledger_family::clear_texts({ &cmbTno, &cmbTname });
}

void TfrmTTafsil::clear_detail_lists()
{
    ledger_family::clear(cmbTno);
    ledger_family::clear(cmbTname);
}

// Each show resets the filter and empties the general account, but leaves pnlT and btnShowTafsil
// alone: the caller has already set the level before calling show().
void TfrmTTafsil::FormShow()
{
    // The date boxes keep their design mask here: the year is typed as well.
    for (auto* updown : { &UpDown1, &UpDown2 })
        updown->set_range(report_filter::first_year(), report_filter::last_year(prog.frmMain.strCurrentYear, services().now()));
    report_filter::defaults_on_show(filter(), calc_s_number());
    report_filter::init_Kcombos(adoqTemp, cmbKno, cmbKname);
    ledger_family::clear_texts({ &cmbKno, &cmbKname });
}

// Puts the window back to level 1 and empties the account boxes. Code that still needs the chosen
// accounts must read them before it calls close().
void TfrmTTafsil::FormClose(forms::CloseAction&)
{
    pnlT.set_visible(false);
    btnShowTafsil.set_visible(false);
    for (auto* box : { &cmbKno, &cmbKname, &cmbMno, &cmbMname, &cmbTno, &cmbTname })
        ledger_family::clear(*box);
}

// Enter on a subsidiary code finds the account by general and subsidiary code together, since the
// same subsidiary code can stand under several general accounts. A miss empties the name, selects
// the code for retyping and keeps the focus here. A hit shows the name and moves on, to the detail
// code or to a run button.
void TfrmTTafsil::cmbMnoKeyDown(forms::KeyEvent& e)
{
    if (e.key != forms::Key::Enter)
        return;
    e.clear();
    ledger_family::clear_texts({ &cmbTno, &cmbTname });
    bool found = false;
    std::string has;
    // The codes become numbers only after both prove to be digits. Any other text takes the same
    // path as an unknown account.
    if (text::all_digits(cmbKno.text()) && text::all_digits(cmbMno.text())) {
        adoqTemp.close();
        adoqTemp.sql().clear();
        adoqTemp.sql().add("select \"MName\", \"Have\" from \"Moein\" where \"K#\" = :k and \"M#\" = :m");
        adoqTemp.param("k") = db::to_int64(db::Value(cmbKno.text()));
        adoqTemp.param("m") = db::to_int64(db::Value(cmbMno.text()));
        adoqTemp.open();
        if (!adoqTemp.is_empty()) {
            found = true;
            cmbMname.set_text(adoqTemp.field(0).as_string());
            has = adoqTemp.field(1).as_string();
        }
    }
    if (!found) {
        cmbMname.set_text("");
        cmbMno.select_all();
        clear_detail_lists();
        return;
    }
    // The detail boxes matter only at level 2, so the lists load only when the account has details
    // and pnlT is showing. Otherwise the focus goes straight to whichever run button belongs to
    // the current level.
    if (has == report_texts::kHas && pnlT.visible()) {
        load_level1_detail_lists();
        ledger_family::focus_selected(cmbTno);
        return;
    }
    clear_detail_lists();
    (pnlT.visible() ? btnShowTafsil : btnShow).set_focus();
}

// Works like the subsidiary lookup, but for a level-1 detail code, and refuses code 0 just as the
// list leaves it out. A miss empties the name, which later makes checks_pass refuse a level-2 run.
void TfrmTTafsil::cmbTnoKeyDown(forms::KeyEvent& e)
{
    if (e.key != forms::Key::Enter)
        return;
    e.clear();
    bool found = false;
    if (text::all_digits(cmbTno.text())) {
        adoqTemp.close();
        adoqTemp.sql().clear();
        adoqTemp.sql().add("select \"TName\" from \"Tafsil\" where \"tl\" = 1 and \"T#\" = :t and \"T#\" <> 0");
        adoqTemp.param("t") = db::to_int64(db::Value(cmbTno.text()));
        adoqTemp.open();
        if (!adoqTemp.is_empty()) {
            found = true;
            cmbTname.set_text(adoqTemp.field(0).as_string());
        }
    }
    if (found) {
        btnShowTafsil.set_focus();
    } else {
        cmbTname.set_text("");
        cmbTno.select_all();
    }
}

// Stops at the first check that fails, so the user sees one warning at a time. An account needs
// both a numeric code and a name beside it: a failed lookup empties the name, so an unknown code
// is caught here. The detail account is asked for only at level 2.
bool TfrmTTafsil::checks_pass(bool sub_detail)
{
    if (const auto w = report_filter::range_warning(filter()))
        return level_reports::warn(*this, *w);
    if (!text::all_digits(cmbKno.text()) || cmbKname.text().empty())
        return level_reports::warn(*this, report_texts::kChooseKol);
    if (!text::all_digits(cmbMno.text()) || cmbMname.text().empty())
        return level_reports::warn(*this, report_texts::kChooseMoein);
    if (sub_detail && (!text::all_digits(cmbTno.text()) || cmbTname.text().empty()))
        return level_reports::warn(*this, report_texts::kChooseTafsil);
    if (!report_filter::year_chosen(filter()))
        return level_reports::warn(*this, report_texts::kChooseYear);
    return true;
}

// Builds one trial balance for either level. At level 1 the bounds are the general and subsidiary
// codes; level 2 adds the level-1 detail code as a third bound, with its name and code as extra
// report parameters.
void TfrmTTafsil::run(forms::Button& button, bool sub_detail)
{
    if (!checks_pass(sub_detail))
        return;
    level_reports::with_button_disabled(button, [&] {
        std::vector<level_reports::AccountBound> accounts { { "k#", cmbKno.text(), {} }, { "m#", cmbMno.text(), {} } };
        TfrmReport::Params own { { "Name1", cmbKname.text() }, { "kc", cmbKno.text() }, { "Name2", cmbMname.text() },
                                 { "mc", cmbMno.text() } };
        if (sub_detail) {
            accounts.push_back({ "t#1", cmbTno.text(), {} });
            own.emplace_back("Name3", cmbTname.text());
            own.emplace_back("jc", cmbTno.text());
        }
        // The rows go into the report window's own query, which run_report uses when it is given a
        // null query, as below.
        level_reports::trial_balance(prog.frmReport.adoqTemp,
                                     sub_detail ? level_reports::detail_level(2, "T#") : level_reports::detail_level(1, "J#"),
                                     accounts, filter(), prog.frmMain.strCurrentYear, chkWithZero.checked());
        const bool by_date = filter().by_date();
        // The layout name joins level and range kind: level 2 by date gives RizD, level 1 by
        // voucher number gives TafS.
        const char* file = sub_detail ? (by_date ? "RizD" : "RizS") : (by_date ? "TafD" : "TafS");
        prog.frmReport.run_report({ file, level_reports::trial_params(prog, filter(), own), true, false, nullptr,
                                    [this] { txtSF.set_text("1"); } });
    });
}

void TfrmTTafsil::btnShowClick()
{
    run(btnShow, false);
}

void TfrmTTafsil::btnShowTafsilClick()
{
    run(btnShowTafsil, true);
}

// Goes up one level: sets the general window to its subsidiary state, hands over the general
// account and presses its run button. Does nothing at level 2, where the way back is
// btnBackToTafsilClick.
void TfrmTTafsil::btnBackToMoeinClick()
{
    if (btnShowTafsil.visible())
        return;
    TfrmTKol& up = prog.frmTKol;
    up.pnlK.set_visible(true);
    up.btnShow.set_visible(false);
    up.btnShowMoein.set_visible(true);
    up.init_Kcombos();
    up.set_caption(report_texts::kCaptionMoeinTaraz);
    // Copied before close(), because FormClose clears these boxes, and after init_Kcombos() has
    // filled the lists.
    up.cmbKno.set_text(cmbKno.text());
    up.cmbKname.set_text(cmbKname.text());
    close();
    up.show();
    up.btnShowMoein.click();
}

// Drops from level 2 to level 1 in the same window and runs again. The window is not closed, so
// the general and subsidiary accounts stay as chosen.
void TfrmTTafsil::btnBackToTafsilClick()
{
    if (!btnShowTafsil.visible())
        return;
    set_caption(report_texts::kCaptionTafsilTaraz);
    btnBackToMoein.set_visible(true);
    btnBackToTafsil.set_visible(false);
    pnlT.set_visible(false);
    btnShowTafsil.set_visible(false);
    btnShow.click();
}

void TfrmTTafsil::lay_out()
{
    using A = forms::Arrangement;
    lblKno.set_caption(report_texts::kTTKolCode);
    lblKname.set_caption(report_texts::kTTKolName);
    lblMno.set_caption(report_texts::kTTMoeinCode);
    lblMname.set_caption(report_texts::kTTMoeinName);
    lblTno.set_caption(report_texts::kTTTafsilCode);
    lblTname.set_caption(report_texts::kTTTafsilName);
    pnlK.set_arrangement(A::fields({ { lblKno, cmbKno }, { lblKname, cmbKname }, { lblMno, cmbMno }, { lblMname, cmbMname } }, 2));
    pnlT.set_arrangement(A::fields({ { lblTno, cmbTno }, { lblTname, cmbTname } }, 2));
    arrange({ btnBackToMoein, btnBackToTafsil }, { pnlK, pnlT }, btnShowTafsil);
}
