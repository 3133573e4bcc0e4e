/*
 * Prints the ledger of one subsidiary account for a range of detail accounts. The general code
 * fills the subsidiary lists, and the two codes together fill the lists of both range ends, all
 * through the shared query adoqTemp. strTafLevel decides which detail column the range applies to;
 * the sub-detail window sets it before it fills these boxes and clicks Show. The back button does
 * the like one level up, passing its accounts to frmDaftMoein.
 */
#include "reports/DaftTaf_Unit.h"

#include "reports/LedgerFamily.h"
#include "reports/LevelReports.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/DaftMoein_Unit.h"
#include "session/Text.h"

TfrmDaftTaf::TfrmDaftTaf(Program& prog)
    : ledger_family::LowerLedger(prog, "frmDaftTaf", report_texts::kBackToDaftarMoein)
    , strTafLevel("1")
{
    own_controls({ &cmbTafsil, &cmbTafsilname, &cmbTafsil2, &cmbTafsilname2 }, { &btnClose });
    for (auto* box : { &cmbKno, &cmbMno, &cmbTafsil, &cmbTafsil2 })
        box->set_auto_complete(false);
    lay_out();
    wire_events();
}

void TfrmDaftTaf::wire_events()
{
    ledger_family::wire_general_and_subsidiary(cmbKno, cmbKname, cmbMno, cmbMname, cmbTafsil,
                                               [this] { init_moein_lists(); }, [this] { init_tafsil_lists(); },
                                               [this] { btnShow.click(); }, m_in_enter);
    // A lower end that is not found empties the upper one too, so no earlier upper end stays
    // behind without its partner.
    auto to_missed = [this] {
        ledger_family::clear(cmbTafsil2);
        ledger_family::clear(cmbTafsilname2);
    };
    auto to_to = [this] { cmbTafsil2.set_focus(); };
    // The name box reloads the detail lists when its account is found; the code box has no such
    // step and only moves on to the upper end.
    ledger_family::wire_pair(cmbTafsil, cmbTafsilname,
                             { .empty_enter = [this] { cmbTafsilname.set_focus(); }, .next = to_to, .missed = to_missed },
                             { .empty_enter = [this] { cmbTafsil.set_focus(); }, .found = [this] { init_tafsil_lists(); },
                               .next = to_to,
                               .missed = to_missed, .leave_runs_found = false },
                             m_in_enter);
    auto to_range = [this] { ledger_family::focus_range(filter()); };
    ledger_family::wire_pair(cmbTafsil2, cmbTafsilname2,
                             { .empty_enter = [this] { cmbTafsilname2.set_focus(); }, .next = to_range },
                             { .empty_enter = [this] { cmbTafsil2.set_focus(); }, .next = to_range }, m_in_enter);
}

void TfrmDaftTaf::init_moein_lists()
{
    ledger_family::subsidiary_lists(adoqTemp, cmbKno.text(), { &cmbMno }, { &cmbMname });
}

void TfrmDaftTaf::init_tafsil_lists()
{
    // One call fills both ends, so they offer the same accounts, chosen by the general and
    // subsidiary codes together.
    ledger_family::allowed_detail_lists(adoqTemp, cmbKno.text(), cmbMno.text(), { &cmbTafsil, &cmbTafsil2 },
                                        { &cmbTafsilname, &cmbTafsilname2 });
}

void TfrmDaftTaf::FormClose(forms::CloseAction&)
{
    // Closing empties the account boxes, so whatever another window needs from them must be copied
    // before close().
    ledger_family::clear_texts({ &cmbKno, &cmbKname });
    for (auto* box : { &cmbMno, &cmbMname, &cmbTafsil, &cmbTafsilname, &cmbTafsil2, &cmbTafsilname2 })
        ledger_family::clear(*box);
}

void TfrmDaftTaf::btnShowClick()
{
    using text::all_digits;
    if (!ledger_family::checks_pass(*this, filter(),
                                    { { all_digits(cmbKno.text()), report_texts::kLedgerChooseKol, cmbKno },
                                      { all_digits(cmbMno.text()), report_texts::kLedgerChooseMoein, cmbMno },
                                      { all_digits(cmbTafsil.text()) && all_digits(cmbTafsil2.text()),
                                        report_texts::kLedgerChooseTafsil, cmbTafsil } }))
        return;
    // The level picks the detail columns and also completes the column name: "3" with the bounds
    // 10 and 20 filters t#3 from 10 to 20. The general and subsidiary codes are single values and
    // leave their upper bound empty.
    const int level = level_reports::level_number(strTafLevel);
    level_reports::run_ledger(prog, btnShow, filter(), level_reports::detail_level(level, "J#"),
                              { { "k#", cmbKno.text(), {} },
                                { "m#", cmbMno.text(), {} },
                                { "t#" + strTafLevel, cmbTafsil.text(), cmbTafsil2.text() } },
                              "DaftJo",
                              { { "kc", cmbKno.text() }, { "name1", cmbKname.text() }, { "mc", cmbMno.text() },
                                { "name2", cmbMname.text() } });
}

void TfrmDaftTaf::BitBtn1Click()
{
    TfrmDaftMoein& up = prog.frmDaftMoein;
    up.set_caption(report_texts::kCaptionMoeinDaftar);
    up.cmbKno.set_text(cmbKno.text());
    up.cmbKname.set_text(cmbKname.text());
    // The one subsidiary account becomes both ends of the range: 4 here is 4 to 4 there.
    for (auto* box : { &up.cmbMno, &up.cmbMno2 })
        box->set_text(cmbMno.text());
    for (auto* box : { &up.cmbMname, &up.cmbMname2 })
        box->set_text(cmbMname.text());
    close();
    up.show();
    // The run starts last, as its handler reads the codes and names set above.
    up.btnShow.click();
}

void TfrmDaftTaf::lay_out()
{
    using A = forms::Arrangement;
    lblTafsil.set_caption(report_texts::kDTFromTafsil);
    lblTafsil2.set_caption(report_texts::kDTToTafsil);
    arrange(report_texts::kDMKol, report_texts::kDTMoein,
            { { lblTafsil, A::row({ cmbTafsil, cmbTafsilname }) }, { lblTafsil2, A::row({ cmbTafsil2, cmbTafsilname2 }) } });
}
