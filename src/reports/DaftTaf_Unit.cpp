#include "reports/DaftTaf_Unit.h"

#include "reports/LedgerFamily.h"
#include "reports/LevelReports.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "session/Text.h"

TfrmDaftTaf::TfrmDaftTaf(Program& prog)
    : forms::Form(prog.services, "frmDaftTaf")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , strTafLevel("1")
    , prog(prog)
{
    report_filter::lay_out(filter(), TabSheet1, TabSheet2, report_texts::kLedgerTabSanad, report_texts::kLedgerTabDate);
    btnShow.set_caption(report_texts::kShow);
    BitBtn1.set_caption(report_texts::kBackToDaftarMoein);
    Exitt.set_cancel(true);
    btnClose.set_cancel(true);
    for (auto* box : { &cmbKno, &cmbMno, &cmbTafsil, &cmbTafsil2 })
        box->set_auto_complete(false);
    set_popup_menu(&prog.frmOR.PopupMenu1);
    lay_out();
    wire_events();
}

void TfrmDaftTaf::wire_events()
{
    on_create = [this] { FormCreate(); };
    on_show = [this] { FormShow(); };
    on_activate = [this] { FormActivate(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    btnShow.on_click = [this] { btnShowClick(); };
    BitBtn1.on_click = [this] { BitBtn1Click(); };
    Exitt.on_click = [this] { close(); };
    btnClose.on_click = [this] { close(); };
    ledger_family::wire_filter(filter(), cmbKno, [this] { btnShow.click(); });

    ledger_family::wire_general_and_subsidiary(cmbKno, cmbKname, cmbMno, cmbMname, cmbTafsil,
                                               [this] { init_moein_lists(); }, [this] { init_tafsil_lists(); },
                                               [this] { btnShow.click(); }, m_in_enter);
    auto to_missed = [this] {
        ledger_family::clear(cmbTafsil2);
        ledger_family::clear(cmbTafsilname2);
    };
    auto to_to = [this] { cmbTafsil2.set_focus(); };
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

FilterBoxes TfrmDaftTaf::filter()
{
    return { TabControl1, pnlSNo, pnlDate, txtSF, txtSU, txtDF, txtDU, rbTemp, rbFix, rbBoth, rbtnCurrentYear,
             rbtnYearsFU, txtFYear, txtUYear, UpDown1, UpDown2 };
}

void TfrmDaftTaf::init_moein_lists()
{
    ledger_family::subsidiary_lists(adoqTemp, cmbKno.text(), { &cmbMno }, { &cmbMname });
}

void TfrmDaftTaf::init_tafsil_lists()
{
    ledger_family::allowed_detail_lists(adoqTemp, cmbKno.text(), cmbMno.text(), { &cmbTafsil, &cmbTafsil2 },
                                        { &cmbTafsilname, &cmbTafsilname2 });
}

void TfrmDaftTaf::FormCreate()
{
    ledger_family::created(filter());
}

void TfrmDaftTaf::FormShow()
{
    const auto code = cmbKno.text(), name = cmbKname.text();
    ledger_family::general_lists(adoqTemp, cmbKno, cmbKname);
    cmbKno.set_text(code);
    cmbKname.set_text(name);
    ledger_family::shown(filter(), adoqTemp, prog.frmMain.strCurrentYear, cmbKno);
}

void TfrmDaftTaf::FormActivate()
{
    report_filter::activate(filter(), prog.frmMain.strCurrentYear);
}

void TfrmDaftTaf::FormClose(forms::CloseAction&)
{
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
    for (auto* box : { &up.cmbMno, &up.cmbMno2 })
        box->set_text(cmbMno.text());
    for (auto* box : { &up.cmbMname, &up.cmbMname2 })
        box->set_text(cmbMname.text());
    close();
    up.show();
    up.btnShow.click();
}

// The way back over the filter, the accounts under it (each code beside its name), the
// run button along the bottom.
void TfrmDaftTaf::lay_out()
{
    using A = forms::Arrangement;
    lblKno.set_caption(report_texts::kDMKol);
    lblMno.set_caption(report_texts::kDTMoein);
    lblTafsil.set_caption(report_texts::kDTFromTafsil);
    lblTafsil2.set_caption(report_texts::kDTToTafsil);
    // Escape's own buttons, covered on the window: nothing for a user to read or press.
    Exitt.set_visible(false);
    btnClose.set_visible(false);
    set_arrangement(A::column({
        A::row({ BitBtn1, A::stretch() }),
        report_filter::arrangement(filter(), { lblSF, lblSU, lblDF, lblDU, lblFYear, lblUYear }, Panel2, Panel3),
        A::fields({ { lblKno, A::row({ cmbKno, cmbKname }) },
                    { lblMno, A::row({ cmbMno, cmbMname }) },
                    { lblTafsil, A::row({ cmbTafsil, cmbTafsilname }) },
                    { lblTafsil2, A::row({ cmbTafsil2, cmbTafsilname2 }) } }),
        A::stretch(),
        A::buttons({ btnShow, btnClose, Exitt }),
    }));
}
