/*
 * Offers the stored bank accounts in a grid and records the chosen one on a received cheque. The
 * caller sets strCHID first; FormShow then reads the accounts afresh, and a double click, Enter or
 * the OK button all end in btnOkClick, which writes the cheque and closes the window.
 */
#include "treasury/BankGridVagozar_Unit.h"

#include "accounts/ChartEditors.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "treasury/ChequeLists.h"
#include "treasury/TreasuryTexts.h"

namespace ce = chart_editors;
namespace tx = treasury_texts;

TfrmBankGridVagozar::TfrmBankGridVagozar(Program& prog)
    : forms::Form(prog.services, "frmBankGridVagozar")
    , adoqBank(prog.dmHoruf.adocTirbel)
    , prog(prog)
{
    set_caption(tx::btnHandOverCap);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    btnOk.set_caption(tx::btnOkCap);
    btnCancel.set_caption(tx::btnCancelCap);
    btnCancel.set_cancel(true);
    treasury::list_grid(DBGrid1, adoqBank);
    DBGrid1.add_column("bnameacc", tx::colBankAcc, 260);
    lay_out();
    wire_events();
}

void TfrmBankGridVagozar::wire_events()
{
    on_show = [this] { FormShow(); };
    btnOk.on_click = [this] { btnOkClick(); };
    btnCancel.on_click = [this] { close(); };
    DBGrid1.on_dbl_click = [this] { btnOkClick(); };
    DBGrid1.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter) {
            // Cleared so that Enter counts as the choice alone and gets no further handling in the
            // grid.
            e.clear();
            btnOkClick();
        } else if (e.key == forms::Key::Down) {
            btnOk.set_focus();
        }
    };
    btnOk.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Down) return;
        e.clear();
        DBGrid1.set_focus();
    };
}

void TfrmBankGridVagozar::FormShow()
{
    adoqBank.close();
    adoqBank.sql().clear();
    // Id 0 stands for no bank on a cheque, so it is never offered.
    adoqBank.sql().add("select \"bank\".*, \"bname\" || '   ' || \"acc\" as \"bnameacc\" from \"bank\" where \"id\" > 0 order by \"id\"");
    adoqBank.open();
}

void TfrmBankGridVagozar::btnOkClick()
{
    // With no account to choose, nothing is written and the window stays open.
    if (!adoqBank.active() || adoqBank.is_empty()) return;
    // Handed over only while still received: another workstation may have paid it out.
    bool moved = false;
    try {
        // The status test is part of the update, so test and change are one step: a cheque already
        // moved from 1 to another status matches no row and keeps what the other workstation
        // wrote.
        treasury::change_cheque(prog.dmHoruf.adocTirbel,
                                "update \"cheq\" set \"status\" = 3, \"bid\" = :b where \"chid\" = :c and \"status\" = 1",
                                { { "b", adoqBank.field("id").as_integer() }, { "c", ce::lookup_code(strCHID) } });
    } catch (const treasury::ChequeChanged&) {
        moved = true;
    }
    // The window closes after the message too, since the cheque can no longer be handed over from
    // here.
    if (moved) ce::error(*this, tx::cheqChanged);
    close();
}

void TfrmBankGridVagozar::lay_out()
{
    using A = forms::Arrangement;
    DBGrid1.set_width(300);
    set_arrangement(A::column({ A::fill(DBGrid1), A::buttons({ btnOk, btnCancel }) }));
}
