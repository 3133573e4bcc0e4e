/*
 * Runs the ledger window for a range of general accounts. Two pairs of a code box and a name box
 * give the bounds, the filter panel gives the voucher, date and year limits, and both run buttons
 * end in one checked run that passes them to level_reports. Creation sets the year choice, each
 * showing reloads the account lists and the voucher range, and closing empties the account boxes.
 * Picks and name lookups go by index, so a pair's two lists must hold the same accounts in the
 * same order. Account lookups use the window's own adoqTemp, while the ledger opens in the report
 * host's query.
 */
#include "reports/ORDaftar_Unit.h"

#include "platform/forms/utf8.h"
#include "reports/LedgerFamily.h"
#include "reports/LevelReports.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/OrderReport_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/Text.h"

#include <cctype>

namespace {

bool same_text_ignoring_case(const std::string& a, const std::string& b)
{
    // Equal lengths let the loop index b by a's positions; "Cash" against "Cashier" ends here.
    if (a.size() != b.size())
        return false;
    // The casts matter for UTF-8 names: their bytes above 127 may be negative as plain char, and
    // tolower is undefined for those.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

TfrmORDaftar::TfrmORDaftar(Program& prog)
    : forms::Form(prog.services, "frmORDaftar")
    , FilterPanel(*this, { .pnlS = "pnlSNo", .pnlD = "pnlDate" })
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_help_context(159);
    // The account range stands between the voucher range and the states.
    report_filter::tab_order_from(pnlD.tab_order() + 1, { &cmbKno, &cmbKname, &cmbKnoU, &cmbKnameU });
    lay_out_filter(report_texts::kLedgerTabSanad, report_texts::kLedgerTabDate);
    btnShowDafKol.set_caption(report_texts::kLedgerShow);
    btnTajmii.set_caption(report_texts::kLedgerTajmii);
    Exitt.set_cancel(true);
    btnClose.set_cancel(true);
    // The menu belongs to frmOR and is shared by address, so frmOR has to be constructed before
    // this window.
    set_popup_menu(&prog.frmOR.PopupMenu1);
    lay_out();
    wire_events();
}

// The handlers capture this and references to member boxes, so the window must stay at one address
// once they are wired.
void TfrmORDaftar::wire_events()
{
    on_create = [this] { FormCreate(); };
    on_show = [this] { FormShow(); };
    on_activate = [this] { FormActivate(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    btnShowDafKol.on_click = [this] { btnShowDafKolClick(); };
    btnTajmii.on_click = [this] { btnTajmiiClick(); };
    Exitt.on_click = [this] { close(); };
    btnClose.on_click = [this] { close(); };
    TabControl1.on_change = [this] {
        pnlD.set_visible(filter().by_date());
        pnlS.set_visible(!filter().by_date());
        focus_selected(cmbKno);
    };
    rbtnCurrentYear.on_click = [this] { enable_year_range(0); };
    rbtnYearsFU.on_click = [this] { enable_year_range(1); };

    // The action is captured by value because enter_to has long returned when the key arrives.
    auto enter_to = [](forms::Edit& box, std::function<void()> action) {
        box.on_key_down = [action](forms::KeyEvent& e) {
            if (e.key == forms::Key::Enter) {
                e.clear();
                action();
            }
        };
    };
    enter_to(txtSF, [this] { txtSU.set_focus(); });
    enter_to(txtSU, [this] { btnShowDafKol.click(); });
    enter_to(txtDF, [this] { txtDU.set_focus(); });
    enter_to(txtDU, [this] { btnShowDafKol.click(); });
    txtFYear.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter) {
            e.clear();
            txtUYear.set_focus();
        } else {
            report_filter::year_key(UpDown1, e);
        }
    };
    txtUYear.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter) {
            e.clear();
            (filter().by_date() ? static_cast<forms::Edit&>(txtDF) : txtSF).set_focus();
        } else {
            report_filter::year_key(UpDown2, e);
        }
    };
    for (auto* box : { &txtDF, &txtDU })
        box->on_click = [box] { box->select_all(); };
    wire_pair(cmbKno, cmbKname, false);
    wire_pair(cmbKnoU, cmbKnameU, true);
}

// Enter in the code box asks the database for the name, while Enter in the name box, or leaving
// it, searches the loaded list. After a match the lower pair leads to the upper code box; the
// upper code box leads on to the first year box when a year range is chosen, otherwise to the
// first date or voucher box of the current tab.
void TfrmORDaftar::wire_pair(forms::ComboBox& code, forms::ComboBox& name, bool upper)
{
    code.on_select = [&code, &name] { name.set_item_index(code.item_index()); };
    code.on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
    code.set_max_length(forms::WholeNumber::Int);
    name.on_select = [&code, &name] { code.set_item_index(name.item_index()); };
    name.on_key_press = [](forms::KeyPressEvent& e) { forms::arabic_letters(e); };
    code.on_key_down = [this, &code, &name, upper](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter || code.text().empty())
            return;
        e.clear();
        const auto found = report_filter::kol_name(adoqTemp, code.text());
        if (!found) {
            // A miss empties the name, so no earlier account's name stays beside an unknown code.
            name.set_text("");
            code.select_all();
            return;
        }
        name.set_text(*found);
        if (!upper)
            focus_selected(cmbKnoU);
        else if (rbtnYearsFU.checked())
            txtFYear.set_focus();
        else if (filter().by_date())
            txtDF.set_focus();
        else
            txtSF.set_focus();
    };
    name.on_key_down = [this, &code, &name, upper](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter)
            return;
        e.clear();
        if (name.text().empty()) {
            code.set_focus();
            return;
        }
        // Moving the focus on fires on_exit, which would search a second time; the flag therefore
        // stays set until the focus has moved.
        m_in_enter = true;
        const bool found = name_lookup(name, code);
        if (found && !upper)
            cmbKnoU.set_focus();
        else if (!found)
            name.select_all();
        m_in_enter = false;
    };
    name.on_exit = [this, &code, &name] {
        if (!m_in_enter)
            name_lookup(name, code);
    };
}

// The first entry equal to the typed name, case ignored, decides: a match at index 2 takes entry 2
// of the code list. A miss empties the code and leaves the name as typed.
bool TfrmORDaftar::name_lookup(forms::ComboBox& name, forms::ComboBox& code)
{
    const auto& items = name.items().items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (same_text_ignoring_case(items[i], name.text())) {
            code.set_text(code.items()[static_cast<int>(i)]);
            return true;
        }
    code.set_text("");
    return false;
}

std::string TfrmORDaftar::calc_s_number()
{
    return report_filter::calc_s_number(adoqTemp, prog.frmMain.strCurrentYear);
}

void TfrmORDaftar::enable_year_range(int flag)
{
    txtFYear.set_enabled(flag != 0);
    txtUYear.set_enabled(flag != 0);
}

void TfrmORDaftar::focus_selected(forms::Edit& box)
{
    // A box that cannot take the focus at this moment is recorded as the active control instead.
    if (box.can_focus())
        box.set_focus();
    else
        set_active_control(&box);
    box.select_all();
}

void TfrmORDaftar::FormCreate()
{
    // The callback is held back, so the year boxes are disabled by the direct call that follows.
    rbtnCurrentYear.set_checked(true, forms::AllowCallback::No);
    enable_year_range(0);
}

void TfrmORDaftar::FormShow()
{
    // The lists come again, ordered by name; what the boxes hold stays.
    std::vector<std::pair<forms::ComboBox*, std::string>> texts;
    // The texts are copied before any list is replaced and put back only after all four are
    // filled.
    for (auto* box : { &cmbKno, &cmbKname, &cmbKnoU, &cmbKnameU })
        texts.emplace_back(box, box->text());
    report_filter::init_Kcombos(adoqTemp, cmbKno, cmbKname, " order by \"KName\"");
    // Copying the lower lists spares a second query and keeps the upper pair's indexes aligned as
    // well.
    cmbKnoU.items().assign(cmbKno.items().items());
    cmbKnameU.items().assign(cmbKname.items().items());
    for (auto& [box, text] : texts)
        box->set_text(text);
    txtSU.set_text(calc_s_number());
    txtSF.set_text("1");
    rbBoth.set_checked(true);
    focus_selected(cmbKno);
}

void TfrmORDaftar::FormActivate()
{
    report_filter::activate(filter(), prog.frmMain.strCurrentYear, services().now());
}

void TfrmORDaftar::FormClose(forms::CloseAction&)
{
    // The texts go too, so the next FormShow finds nothing to carry over and starts with empty
    // account boxes.
    for (auto* box : { &cmbKno, &cmbKname, &cmbKnoU, &cmbKnameU }) {
        box->items().clear();
        box->set_text("");
    }
}

// The filter's range is checked before the accounts, and the first failure warns and ends the run.
// Both codes must be digits because they are later bound as 64-bit integers. Codes 12 and 15
// become a between condition on k#, while 12 and 12 ask for that one code by equality.
void TfrmORDaftar::run(bool aggregated)
{
    if (const auto w = report_filter::range_warning(filter())) {
        level_reports::warn(*this, *w);
        return;
    }
    if (!text::all_digits(cmbKno.text()) || !text::all_digits(cmbKnoU.text())) {
        level_reports::warn(*this, report_texts::kLedgerChooseKol);
        focus_selected(cmbKno);
        return;
    }
    // Both runs hold the show button, the aggregated one as well.
    level_reports::run_ledger(prog, btnShowDafKol, filter(), level_reports::general_level(),
                              { ledger_family::account_range("k#", cmbKno.text(), cmbKnoU.text()) }, "Daftko", {},
                              aggregated);
}

void TfrmORDaftar::btnShowDafKolClick()
{
    run(false);
}

// Three lines of one account in one voucher print here as a single line with bed and bes summed,
// where the plain run prints three.
void TfrmORDaftar::btnTajmiiClick()
{
    run(true);
}

// The filter, the range of general accounts under it (each code beside its name), the run
// buttons along the bottom.
void TfrmORDaftar::lay_out()
{
    using A = forms::Arrangement;
    lblKno.set_caption(report_texts::kFromKol);
    lblKnoU.set_caption(report_texts::kToKol);
    // Escape's own buttons, covered on the window: nothing for a user to read or press.
    Exitt.set_visible(false);
    btnClose.set_visible(false);
    // The stretch takes up the spare height, which keeps the buttons at the lower edge.
    set_arrangement(A::column({
        filter_arrangement(),
        A::fields({ { lblKno, A::row({ cmbKno, cmbKname }) },
                    { lblKnoU, A::row({ cmbKnoU, cmbKnameU }) } }),
        A::stretch(),
        A::buttons({ btnShowDafKol, btnTajmii, btnClose, Exitt }),
    }));
}
