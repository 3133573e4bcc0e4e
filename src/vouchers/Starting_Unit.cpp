/*
 * Lets the user choose a fiscal year and start its opening voucher, on top of the shared
 * YearChoiceForm. The button handler confirms first, then looks for an existing voucher of kind 2,
 * and only then hands the year over.
 */
#include "vouchers/Starting_Unit.h"

#include "program/Program.h"
#include "vouchers/InputStarting_Unit.h"
#include "vouchers/YearEndTexts.h"

namespace tx = yearend_texts;

TfrmStarting::TfrmStarting(Program& prog)
    : YearChoiceForm(prog, "frmStarting", tx::opening_title, tx::opening_year_label)
{
}

void TfrmStarting::show_voucher_window(const std::string& year)
{
    prog.frmInputStarting.strSyear = year;
    prog.frmInputStarting.show_modal();
}

void TfrmStarting::BitBtn1Click()
{
    try {
        if (year_refused()) return;
        if (services().message_box(tx::opening_question, caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNo)
            != ui::ModalResult::Yes)
            return;
        if (year_has(chosen_code(), "\"skind\" = 2")) {
            refuse(tx::already_opened, ui::MessageKind::Error);
            close();
            return;
        }
        hand_over();
    } catch (const std::exception&) {
        // A failure in any step above ends here, with a message and the window closed.
        refuse(tx::opening_check_failed, ui::MessageKind::Error);
        close();
    }
}
