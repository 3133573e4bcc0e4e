/*
 * Collects one general account and a lower and upper subsidiary account, then prints the ledger
 * between them. A general account that is found or picked reloads the lists of both bounds, and
 * one that is missed empties them. The Show handler starts the run only when the codes pass their
 * checks. The back button hands the general account to frmORDaftar and starts the run there.
 */
#include "reports/DaftMoein_Unit.h"

#include "reports/LedgerFamily.h"
#include "reports/LevelReports.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/ORDaftar_Unit.h"
#include "session/Text.h"

TfrmDaftMoein::TfrmDaftMoein(Program& prog)
    : ledger_family::LowerLedger(prog, "frmDaftMoein", report_texts::kBackToDaftarKol)
{
    own_controls({ &cmbMno2, &cmbMname2 }, { &btnclose });
    // Codes are typed in full: completion could turn a typed 1 into a listed code such as 10.
    for (auto* box : { &cmbKno, &cmbMno, &cmbMno2 })
        box->set_auto_complete(false);
    lay_out();
    wire_events();
}

void TfrmDaftMoein::wire_events()
{
    using ledger_family::BoxRules;
    auto lists = [this] { init_moein_lists(); };
    // A general account not found leaves no subsidiary account to range over: both pairs go.
    auto missed = [this] {
        for (auto* box : { &cmbMno, &cmbMname, &cmbMno2, &cmbMname2 })
            ledger_family::clear(*box);
    };
    auto to_from = [this] { cmbMno.set_focus(); };
    // Either box can settle the general account, so both get the same callbacks; only Enter on an
    // empty box differs, sending the focus to the other box of the pair.
    ledger_family::wire_pair(cmbKno, cmbKname,
                             { .empty_enter = [this] { cmbKname.set_focus(); }, .found = lists, .next = to_from,
                               .missed = missed, .picked = lists },
                             { .empty_enter = [this] { cmbKno.set_focus(); }, .found = lists, .next = to_from,
                               .missed = missed, .picked = lists },
                             m_in_enter);
    ledger_family::wire_pair(cmbMno, cmbMname,
                             { .empty_enter = [this] { cmbMname.set_focus(); }, .next = [this] { cmbMno2.set_focus(); } },
                             {}, m_in_enter);
    auto to_range = [this] { ledger_family::focus_range(filter()); };
    ledger_family::wire_pair(cmbMno2, cmbMname2, { .empty_enter = [this] { cmbMname2.set_focus(); }, .next = to_range },
                             { .next = to_range }, m_in_enter);
}

void TfrmDaftMoein::init_moein_lists()
{
    // Both bounds are filled for the same general account, so they offer the same subsidiary
    // accounts.
    ledger_family::subsidiary_lists(adoqTemp, cmbKno.text(), { &cmbMno, &cmbMno2 }, { &cmbMname, &cmbMname2 });
}

void TfrmDaftMoein::FormClose(forms::CloseAction&)
{
    ledger_family::clear_texts({ &cmbMno, &cmbMname, &cmbMno2, &cmbMname2 });
    ledger_family::clear(cmbKno);
    ledger_family::clear(cmbKname);
    for (auto* box : { &txtSF, &txtSU })
        box->set_text("");
    for (auto* box : { &txtDF, &txtDU })
        box->set_text("");
}

void TfrmDaftMoein::btnShowClick()
{
    using text::all_digits;
    if (!ledger_family::checks_pass(*this, filter(),
                                    { { all_digits(cmbKno.text()), report_texts::kLedgerChooseKol, cmbKno },
                                      { all_digits(cmbMno.text()) && all_digits(cmbMno2.text()),
                                        report_texts::kLedgerChooseMoein, cmbMno } }))
        return;
    // The general account is a single code, so its upper bound stays empty, while the subsidiary
    // condition takes both ends.
    level_reports::run_ledger(prog, btnShow, filter(), level_reports::subsidiary_level(),
                              { { "k#", cmbKno.text(), {} },
                                ledger_family::account_range("m#", cmbMno.text(), cmbMno2.text()) },
                              "DaftMo",
                              { { "kc", cmbKno.text() }, { "name1", cmbKname.text() } });
}

void TfrmDaftMoein::BitBtn1Click()
{
    TfrmORDaftar& up = prog.frmORDaftar;
    up.set_caption(report_texts::kCaptionDaftarKol);
    // One account becomes both ends of the range above: 5 here asks for 5 to 5 there. The texts
    // are copied before close(), because FormClose empties cmbKno and cmbKname.
    up.cmbKno.set_text(cmbKno.text());
    up.cmbKnoU.set_text(cmbKno.text());
    up.cmbKname.set_text(cmbKname.text());
    up.cmbKnameU.set_text(cmbKname.text());
    close();
    up.show();
    up.btnShowDafKol.click();
}

void TfrmDaftMoein::lay_out()
{
    using A = forms::Arrangement;
    lblMno2.set_caption(report_texts::kDMToMoein);
    arrange(report_texts::kDMKol, report_texts::kDMFromMoein, { { lblMno2, A::row({ cmbMno2, cmbMname2 }) } });
}
