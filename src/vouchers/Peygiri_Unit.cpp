/*
 * Runs a small modal dialog that takes a date and a note. Enter in the date box leads on to the
 * note, and the modal result tells the caller whether the entry was confirmed; the text itself
 * stays in the public boxes.
 */
#include "vouchers/Peygiri_Unit.h"

#include "program/Program.h"

#include <algorithm>
#include <cctype>

TfrmPeygiri::TfrmPeygiri(Program& prog)
    : forms::Form(prog.services, "frmPeygiri")
    , prog(prog)
{
    set_caption("شرح پیگیری");
    set_position(forms::Position::ScreenCenter);
    lblDate.set_caption("تاریخ");
    mskDate.set_edit_mask("!99/99/00;1;_");
    lblDes.set_caption("شرح");
    btnOk.set_caption("تائید");
    btnCancel.set_caption("انصراف");
    btnCancel.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmPeygiri::wire_events()
{
    on_show = [this] { FormShow(); };
    mskDate.on_key_down = [this](forms::KeyEvent& e) { mskDateKeyDown(e); };
    btnOk.on_click = [this] { btnOkClick(); };
    btnCancel.on_click = [this] { btnCancelClick(); };
}

void TfrmPeygiri::FormShow()
{
    if (mskDate.can_focus()) mskDate.set_focus();
    else set_active_control(&mskDate);
}

void TfrmPeygiri::mskDateKeyDown(forms::KeyEvent& e)
{
    if (e.key != forms::Key::Enter) return;
    e.clear();
    const std::string text = mskDate.text();
    // The mask's separators can be present in a date that was not filled in, so the test looks for
    // a digit rather than for empty text; a single digit is enough. The unsigned char matters
    // because isdigit is undefined for negative values.
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        mmoDes.set_focus();
        return;
    }
    services().message_box("...لطفاً تاریخ را وارد نمایید", caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
}

void TfrmPeygiri::btnOkClick()
{
    set_modal_result(ui::ModalResult::Ok);
}

// Empties both boxes, so a caller that reads them after a cancel finds no half-typed entry.
void TfrmPeygiri::btnCancelClick()
{
    mskDate.clear();
    mmoDes.clear();
    set_modal_result(ui::ModalResult::Cancel);
}

void TfrmPeygiri::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({
        A::fields({ { lblDate, mskDate }, { lblDes, A::fill(mmoDes) } }),
        A::buttons({ btnOk, btnCancel }),
    }));
}
