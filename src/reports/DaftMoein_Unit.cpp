#include "reports/DaftMoein_Unit.h"

#include "reports/LedgerFamily.h"
#include "reports/LevelReports.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "session/Text.h"

TfrmDaftMoein::TfrmDaftMoein(Program& prog)
    : forms::Form(prog.services, "frmDaftMoein")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    report_filter::lay_out(filter(), TabSheet1, TabSheet2, report_texts::kLedgerTabSanad, report_texts::kLedgerTabDate);
    btnShow.set_caption(report_texts::kShow);
    BitBtn1.set_caption(report_texts::kBackToDaftarKol);
    Exitt.set_cancel(true);
    btnclose.set_cancel(true);
    for (auto* box : { &cmbKno, &cmbMno, &cmbMno2 })
        box->set_auto_complete(false);
    set_popup_menu(&prog.frmOR.PopupMenu1);
    lay_out();
    wire_events();
}

void TfrmDaftMoein::wire_events()
{
    on_create = [this] { FormCreate(); };
    on_show = [this] { FormShow(); };
    on_activate = [this] { FormActivate(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    btnShow.on_click = [this] { btnShowClick(); };
    BitBtn1.on_click = [this] { BitBtn1Click(); };
    Exitt.on_click = [this] { close(); };
    btnclose.on_click = [this] { close(); };
    ledger_family::wire_filter(filter(), cmbKno, [this] { btnShow.click(); });

    using ledger_family::BoxRules;
    auto lists = [this] { init_moein_lists(); };
    // A general account not found leaves no subsidiary account to range over: both pairs go.
    auto missed = [this] {
        for (auto* box : { &cmbMno, &cmbMname, &cmbMno2, &cmbMname2 })
            ledger_family::clear(*box);
    };
    auto to_from = [this] { cmbMno.set_focus(); };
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

FilterBoxes TfrmDaftMoein::filter()
{
    return { TabControl1, pnlSNo, pnlDate, txtSF, txtSU, txtDF, txtDU, rbTemp, rbFix, rbBoth, rbtnCurrentYear,
             rbtnYearsFU, txtFYear, txtUYear, UpDown1, UpDown2 };
}

void TfrmDaftMoein::init_moein_lists()
{
    ledger_family::subsidiary_lists(adoqTemp, cmbKno.text(), { &cmbMno, &cmbMno2 }, { &cmbMname, &cmbMname2 });
}

void TfrmDaftMoein::FormCreate()
{
    ledger_family::created(filter());
}

void TfrmDaftMoein::FormShow()
{
    const auto code = cmbKno.text(), name = cmbKname.text();
    ledger_family::general_lists(adoqTemp, cmbKno, cmbKname);
    cmbKno.set_text(code);
    cmbKname.set_text(name);
    ledger_family::shown(filter(), adoqTemp, prog.frmMain.strCurrentYear, cmbKno);
}

void TfrmDaftMoein::FormActivate()
{
    report_filter::activate(filter(), prog.frmMain.strCurrentYear);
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
    level_reports::run_ledger(prog, btnShow, filter(), level_reports::subsidiary_level(),
                              { { "k#", cmbKno.text(), {} }, { "m#", cmbMno.text(), cmbMno2.text() } }, "DaftMo",
                              { { "kc", cmbKno.text() }, { "name1", cmbKname.text() } });
}

void TfrmDaftMoein::BitBtn1Click()
{
    TfrmORDaftar& up = prog.frmORDaftar;
    up.set_caption(report_texts::kCaptionDaftarKol);
    up.cmbKno.set_text(cmbKno.text());
    up.cmbKnoU.set_text(cmbKno.text());
    up.cmbKname.set_text(cmbKname.text());
    up.cmbKnameU.set_text(cmbKname.text());
    close();
    up.show();
    up.btnShowDafKol.click();
}

// The way back over the filter, the accounts under it (each code beside its name), the
// run button along the bottom.
void TfrmDaftMoein::lay_out()
{
    using A = forms::Arrangement;
    lblKno.set_caption(report_texts::kDMKol);
    lblMno.set_caption(report_texts::kDMFromMoein);
    lblMno2.set_caption(report_texts::kDMToMoein);
    // Escape's own buttons, covered on the window: nothing for a user to read or press.
    Exitt.set_visible(false);
    btnclose.set_visible(false);
    set_arrangement(A::column({
        A::row({ BitBtn1, A::stretch() }),
        report_filter::arrangement(filter(), { lblSF, lblSU, lblDF, lblDU, lblFYear, lblUYear }, Panel2, Panel3),
        A::fields({ { lblKno, A::row({ cmbKno, cmbKname }) },
                    { lblMno, A::row({ cmbMno, cmbMname }) },
                    { lblMno2, A::row({ cmbMno2, cmbMname2 }) } }),
        A::stretch(),
        A::buttons({ btnShow, btnclose, Exitt }),
    }));
}
