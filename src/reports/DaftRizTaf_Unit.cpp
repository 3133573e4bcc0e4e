/*
 * Prints the ledger of one detail account, narrowed to a range of sub-detail accounts. The boxes
 * form a chain: the general code fills the subsidiary lists, both codes together fill the detail
 * lists, and the detail code fills both ends of the sub-detail range. The Show handler checks the
 * codes from the top of that chain down and builds the name of the range's column from
 * strTafLevel. The boxes are emptied on showing rather than on closing. The back button carries
 * the accounts to the detail ledger and runs it for the one detail account.
 */
#include "reports/DaftRizTaf_Unit.h"

#include "reports/LedgerFamily.h"
#include "reports/LevelReports.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/DaftTaf_Unit.h"
#include "session/main_Unit.h"
#include "session/Text.h"

// The window starts at level 2; strTafLevel is public and keeps its value between showings, so a
// caller that needs another level sets it before the run.
TfrmDaftRizTaf::TfrmDaftRizTaf(Program& prog)
    : ledger_family::LowerLedger(prog, "frmDaftRizTaf", report_texts::kBackToDaftarTafsil)
    , strTafLevel("2")
{
    own_controls({ &cmbTafsil, &cmbTafsilname, &cmbRizTafsil, &cmbRiztafsilname, &cmbRiztafsil2, &cmbRiztafsilname2 },
                 { &btnExit, &btnClose });
    for (auto* box : { &cmbMno, &cmbTafsil, &cmbRizTafsil, &cmbRiztafsil2 })
        box->set_auto_complete(false);
    lay_out();
    wire_events();
}

void TfrmDaftRizTaf::wire_events()
{
    // The first two account levels share their wiring with the detail ledger; this window supplies
    // its own list loaders, the detail box that follows them and the click of Show.
    ledger_family::wire_general_and_subsidiary(cmbKno, cmbKname, cmbMno, cmbMname, cmbTafsil,
                                               [this] { init_moein_lists(); }, [this] { init_tafsil_lists(); },
                                               [this] { btnShow.click(); }, m_in_enter);
    auto riz_lists = [this] { init_riztafsil_lists(); };
    auto riz_missed = [this] {
        ledger_family::clear(cmbRizTafsil);
        ledger_family::clear(cmbRiztafsilname);
    };
    auto to_riz = [this] { cmbRizTafsil.set_focus(); };
    // Both boxes reload the sub-detail lists when the detail account is found or picked, since
    // those lists depend on it. Only the name box switches leave_runs_found off.
    ledger_family::wire_pair(cmbTafsil, cmbTafsilname,
                             { .empty_enter = [this] { cmbTafsilname.set_focus(); }, .found = riz_lists, .next = to_riz,
                               .missed = riz_missed, .picked = riz_lists },
                             { .empty_enter = [this] { cmbTafsil.set_focus(); }, .found = riz_lists, .next = to_riz,
                               .missed = riz_missed, .picked = riz_lists, .leave_runs_found = false },
                             m_in_enter);
    ledger_family::wire_pair(cmbRizTafsil, cmbRiztafsilname,
                             { .empty_enter = [this] { cmbRiztafsilname.set_focus(); }, .found = riz_lists,
                               .next = [this] { cmbRiztafsil2.set_focus(); }, .leave_runs_found = false,
                               .leave_runs_missed = false },
                             { .empty_enter = [this] { cmbRizTafsil.set_focus(); } }, m_in_enter);
    auto to_range = [this] { ledger_family::focus_range(filter()); };
    // The chain of accounts ends here: from either box the next stop is the range boxes of the
    // filter.
    ledger_family::wire_pair(cmbRiztafsil2, cmbRiztafsilname2,
                             { .empty_enter = [this] { cmbRiztafsilname2.set_focus(); }, .next = to_range },
                             { .empty_enter = [this] { cmbRiztafsil2.set_focus(); }, .next = to_range }, m_in_enter);
}

void TfrmDaftRizTaf::init_moein_lists()
{
    ledger_family::subsidiary_lists(adoqTemp, cmbKno.text(), { &cmbMno }, { &cmbMname });
}

void TfrmDaftRizTaf::init_tafsil_lists()
{
    ledger_family::allowed_detail_lists(adoqTemp, cmbKno.text(), cmbMno.text(), { &cmbTafsil }, { &cmbTafsilname });
}

void TfrmDaftRizTaf::init_riztafsil_lists()
{
    const std::vector<forms::ComboBox*> codes { &cmbRizTafsil, &cmbRiztafsil2 };
    const std::vector<forms::ComboBox*> names { &cmbRiztafsilname, &cmbRiztafsilname2 };
    // The lists are emptied before the code is tested, so a detail code that is not a number
    // leaves them empty instead of showing the accounts of the previous one.
    for (auto* box : { &cmbRizTafsil, &cmbRiztafsil2, &cmbRiztafsilname, &cmbRiztafsilname2 })
        box->items().clear();
    if (!text::all_digits(cmbTafsil.text()))
        return;
    // A sub-detail account is offered when it shares a group with the detail account: tgr2 gives
    // the groups of the level-1 code, and tgr the level-2 accounts with the same id. The grouping
    // folds repeats: if detail 7 is in groups 3 and 4 and account 12 is in both, the join yields
    // 12 twice and the list shows it once. Code 0 is left out because it stands for no account.
    ledger_family::fill_lists(adoqTemp,
                              "select \"Tafsil\".\"T#\", \"Tafsil\".\"TName\" from \"Tafsil\", \"tgr\", \"tgr2\""
                              " where \"Tafsil\".\"tl\" = 2 and \"Tafsil\".\"T#\" <> 0"
                              " and \"tgr\".\"T#\" = \"Tafsil\".\"T#\" and \"tgr\".\"tl\" = \"Tafsil\".\"tl\""
                              " and \"tgr\".\"id\" = \"tgr2\".\"id\" and \"tgr2\".\"T#\" = :t and \"tgr2\".\"tl\" = 1"
                              " group by \"Tafsil\".\"T#\", \"Tafsil\".\"TName\" order by \"Tafsil\".\"T#\"",
                              { { "t", db::to_int64(db::Value(cmbTafsil.text())) } }, codes, names);
}

void TfrmDaftRizTaf::FormShow()
{
    // The general lists are loaded before the texts are cleared, so no text that the loading might
    // leave remains. This pair goes through clear_texts, the boxes below it through clear.
    ledger_family::general_lists(adoqTemp, cmbKno, cmbKname);
    ledger_family::clear_texts({ &cmbKno, &cmbKname });
    for (auto* box : { &cmbMno, &cmbMname, &cmbTafsil, &cmbTafsilname, &cmbRizTafsil, &cmbRiztafsilname, &cmbRiztafsil2,
                       &cmbRiztafsilname2 })
        ledger_family::clear(*box);
    ledger_family::shown(filter(), adoqTemp, prog.frmMain.strCurrentYear, cmbKno);
}

void TfrmDaftRizTaf::FormClose(forms::CloseAction&)
{
    // Every box stays as it is: the next showing empties them.
}

void TfrmDaftRizTaf::btnShowClick()
{
    using text::all_digits;
    // Both ends of the sub-detail range must be numbers, but they share one message, and the box
    // given with it is the lower end.
    if (!ledger_family::checks_pass(*this, filter(),
                                    { { all_digits(cmbKno.text()), report_texts::kLedgerChooseKol, cmbKno },
                                      { all_digits(cmbMno.text()), report_texts::kLedgerChooseMoein, cmbMno },
                                      { all_digits(cmbTafsil.text()), report_texts::kLedgerChooseTafsil, cmbTafsil },
                                      { all_digits(cmbRizTafsil.text()) && all_digits(cmbRiztafsil2.text()),
                                        report_texts::kLedgerChooseRiz, cmbRizTafsil } }))
        return;
    // The level serves twice: as a number it selects the detail columns, and as text it completes
    // the name of the filtered column, so "2" gives t#2. The condition on t#1 is fixed. With
    // detail 7 and the range 10 to 20, a row needs t#1 = 7 and t#2 from 10 to 20.
    const int level = level_reports::level_number(strTafLevel);
    // The printout states the range of sub-detail accounts it covers.
    level_reports::run_ledger(prog, btnShow, filter(), level_reports::detail_level(level, "T#"),
                              { { "k#", cmbKno.text(), {} },
                                { "m#", cmbMno.text(), {} },
                                { "t#1", cmbTafsil.text(), {} },
                                { "t#" + strTafLevel, cmbRizTafsil.text(), cmbRiztafsil2.text() } },
                              "DaftRizTaf",
                              { { "kc", cmbKno.text() }, { "name1", cmbKname.text() }, { "mc", cmbMno.text() },
                                { "name2", cmbMname.text() }, { "jc", cmbTafsil.text() }, { "name3", cmbTafsilname.text() },
                                { "riz1", cmbRizTafsil.text() }, { "riz2", cmbRiztafsil2.text() } },
                              false, "kname");
}

void TfrmDaftRizTaf::BitBtn1Click()
{
    TfrmDaftTaf& up = prog.frmDaftTaf;
    up.set_caption(report_texts::kCaptionTafsilDaftar);
    // The other window keeps its level between showings, so it is set back each time: the code
    // handed over is a level-1 code and must be looked for in t#1.
    up.strTafLevel = std::string("1");   // not the bare literal: GCC 12 takes its copy for an overlap (-Wrestrict)
    up.show();
    // The boxes are filled after show(), so nothing the showing does to them can replace these
    // values.
    up.cmbKno.set_text(cmbKno.text());
    up.cmbKname.set_text(cmbKname.text());
    up.cmbMno.set_text(cmbMno.text());
    up.cmbMname.set_text(cmbMname.text());
    // The single detail account becomes both ends of the range: 7 here is 7 to 7 there.
    for (auto* box : { &up.cmbTafsil, &up.cmbTafsil2 })
        box->set_text(cmbTafsil.text());
    for (auto* box : { &up.cmbTafsilname, &up.cmbTafsilname2 })
        box->set_text(cmbTafsilname.text());
    close();
    // The click comes last because the handler behind it checks and reads the boxes filled above.
    up.btnShow.click();
}

void TfrmDaftRizTaf::lay_out()
{
    using A = forms::Arrangement;
    // The detail account takes one row and the sub-detail range two, lower end first, in the order
    // the boxes are wired.
    lblTafsil.set_caption(report_texts::kDRTafsil);
    lblRizTafsil.set_caption(report_texts::kDRFromRiz);
    lblRiztafsil2.set_caption(report_texts::kDRToRiz);
    arrange(report_texts::kDRKol, report_texts::kDRMoein,
            { { lblTafsil, A::row({ cmbTafsil, cmbTafsilname }) },
              { lblRizTafsil, A::row({ cmbRizTafsil, cmbRiztafsilname }) },
              { lblRiztafsil2, A::row({ cmbRiztafsil2, cmbRiztafsilname2 }) } });
}
