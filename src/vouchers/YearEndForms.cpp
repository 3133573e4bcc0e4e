/*
 * Provides the shared behaviour of the two year-end windows: one picks the fiscal year, the other
 * takes the voucher's date and descriptions. The choice window refills its list on each showing,
 * and a derived class runs its checks in BitBtn1Click. hand_over stores the chosen code and closes
 * the window; show_choice then finds the code and opens the voucher window. In that window Enter
 * leads from box to box, and entries_given reports the first one left empty.
 */
#include "vouchers/YearEndForms.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"
#include "vouchers/YearEnd.h"
#include "vouchers/YearEndTexts.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace tx = yearend_texts;

// Enter is cleared in both the accepted and the refused case, so the box does not handle it as
// well. Today's date is filled in without a check; a typed date must pass if_Date_valid before the
// focus moves on.
void posting_date_key(forms::Form& form, forms::MaskEdit& box, forms::Edit& next, forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    if (box.is_blank()) box.set_text(MiladyToShamsi(date_value(form.services().now())));
    else if (!if_Date_valid(box.text())) {
        form.services().message_box(tx::date_care, form.caption(), ui::MessageKind::Information, ui::Buttons::Ok);
        box.select_all();
        return;
    }
    next.set_focus();
}

YearChoiceForm::YearChoiceForm(Program& prog, std::string name, const std::string& heading, const std::string& label)
    : forms::Form(prog.services, std::move(name))
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(heading);
    GroupBox1.set_caption(heading);
    Label1.set_caption(label);
    cmbCurrYear.set_style(forms::ComboStyle::DropDownList);
    BitBtn1.set_caption(tx::issue);
    BitBtn1.set_default(true);
    BitBtn2.set_cancel(true);
    BitBtn2.set_visible(false);
    // The list is filled on showing, not in the constructor, because init_combo calls
    // offers_next_year, which is pure virtual while this base is being built.
    on_show = [this] { init_combo(); };
    BitBtn1.on_click = [this] { BitBtn1Click(); };
    // Closing this way leaves m_hand_over empty, so show_choice opens no voucher window.
    BitBtn2.on_click = [this] { close(); };
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::fields({ { Label1, cmbCurrYear } }));
    set_arrangement(A::column({ GroupBox1, A::buttons({ BitBtn1 }) }));
}

// An empty m_hand_over after show_modal means the user gave up. It is cleared beforehand so that a
// choice from an earlier showing cannot count again.
void YearChoiceForm::show_choice()
{
    m_hand_over.clear();
    show_modal();
    if (m_hand_over.empty()) return;
    const std::string year = m_hand_over;
    m_hand_over.clear();
    show_voucher_window(year);
}

void YearChoiceForm::init_combo()
{
    cmbCurrYear.items().clear();
    const auto years = yearend::years_in_hs(prog.dmHoruf.ADOConnection);
    for (const auto& year : years) cmbCurrYear.items().add(four_digit_year(year));
    // Without any year there is no last one to follow, and back() on an empty vector is undefined.
    // After "99" the added entry is the year of "00".
    if (offers_next_year() && !years.empty()) cmbCurrYear.items().add(four_digit_year(yearend::next_year_code(years.back())));
    cmbCurrYear.set_item_index(cmbCurrYear.items().count() > 0 ? 0 : -1);
}

// Turns the four-digit entry back into the code: "1399" gives "99".
std::string YearChoiceForm::chosen_code() const
{
    const std::string item = cmbCurrYear.text();
    return item.size() >= 2 ? item.substr(item.size() - 2) : std::string();
}

// True means the user has already seen the reason and the caller should just stop. The empty
// choice is tested first, or it would be reported as a wrong year.
bool YearChoiceForm::year_refused()
{
    if (chosen_code().empty()) {
        refuse(tx::choose_year, ui::MessageKind::Warning);
        return true;
    }
    // The voucher takes its balances, numbers and date from the current year.
    if (chosen_code() != prog.frmMain.strCurrentYear) {
        refuse(tx::not_current_year, ui::MessageKind::Warning);
        return true;
    }
    return false;
}

// condition becomes part of the statement, so it must be SQL text written in the program; besides
// :y, only :yes is bound for it.
bool YearChoiceForm::year_has(const std::string& year, const std::string& condition)
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select count(*) from \"hs\" where \"syear\" = :y and " + condition);
    adoqTemp.param("y") = year;
    for (const auto& name : adoqTemp.param_names())
        if (name == "yes") adoqTemp.param("yes") = std::string(tx::yes_flag);
    adoqTemp.open();
    const bool found = adoqTemp.field(0).as_integer() > 0;
    adoqTemp.close();
    return found;
}

void YearChoiceForm::refuse(const std::string& text, ui::MessageKind kind)
{
    services().message_box(text, caption(), kind, ui::Buttons::Ok);
}

void YearChoiceForm::hand_over()
{
    // Stored before closing, because show_choice reads it as soon as show_modal returns. An empty
    // code would look like a cancelled choice, so year_refused has to come first.
    m_hand_over = chosen_code();
    close();
}

// The arrangement and the click of BitBtn1 are not set here; lay_out needs a cancel button that a
// derived class owns.
YearVoucherForm::YearVoucherForm(Program& prog, std::string name, const std::string& heading)
    : forms::Form(prog.services, std::move(name))
    , prog(prog)
{
    set_caption(heading);
    GroupBox1.set_caption(heading);
    lblSDate.set_caption("تاريخ سند");
    lblSDes.set_caption("شرح كلي سند");
    lblDes.set_caption("شرح سند");
    BitBtn1.set_caption(tx::confirm);
    on_activate = [this] { FormActivate(); };
    txtSDate.on_key_press = [this](forms::KeyPressEvent& e) { txtSDateKeyPress(e); };
    txtSDes.on_key_press = [this](forms::KeyPressEvent& e) { txtSDesKeyPress(e); };
    txtDes.on_key_press = [this](forms::KeyPressEvent& e) { txtDesKeyPress(e); };
}

void YearVoucherForm::lay_out(forms::Button& cancel)
{
    cancel.set_cancel(true);
    cancel.set_visible(false);
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::column({
        A::fields({ { lblSDate, txtSDate }, { lblSDes, txtSDes }, { lblDes, txtDes } }),
        A::buttons({ BitBtn1 }),
    }));
    set_arrangement(A::column({ GroupBox1 }));
}

void YearVoucherForm::FormActivate()
{
    // The same fixed year digits as voucher entry's date box.
    txtSDate.set_edit_mask(year_date_mask(prog.frmMain.strCurrentYear));
    txtSDate.select_all();
    if (txtSDate.can_focus()) txtSDate.set_focus();
}

// Unlike posting_date_key, this neither fills in today's date nor checks the typed one; Enter on a
// blank box leaves the focus where it is.
void YearVoucherForm::txtSDateKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r" || txtSDate.is_blank()) return;
    e.clear();
    txtSDes.set_focus();
}

void YearVoucherForm::txtSDesKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r" || txtSDes.text().empty()) return;
    e.clear();
    txtDes.set_focus();
}

void YearVoucherForm::txtDesKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r" || txtDes.text().empty()) return;
    e.clear();
    BitBtn1.set_focus();
}

bool YearVoucherForm::entries_given()
{
    // The null entry stands for the date box, which is tested with is_blank because its mask
    // carries fixed year digits.
    const std::pair<forms::Edit*, const char*> boxes[] = {
        { nullptr, tx::enter_date }, { &txtSDes, tx::enter_overall_des }, { &txtDes, tx::enter_des } };
    for (const auto& [box, text] : boxes) {
        const bool empty = box ? box->text().empty() : txtSDate.is_blank();
        if (!empty) continue;
        services().message_box(text, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        forms::Edit& target = box ? *box : txtSDate;
        if (target.can_focus()) target.set_focus();
        return false;
    }
    return true;
}

std::string YearVoucherForm::failure_text(const std::exception& e)
{
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. If it fails, the
    // raw type name is used. A runtime_error with text "x" reads "std::runtime_error: x".
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    return std::string(status == 0 && name ? name.get() : typeid(e).name()) + ": " + e.what();
}
