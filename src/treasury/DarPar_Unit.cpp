/*
 * Takes two account codes and stores them together in controls_velmoran. The key handlers lead
 * from the first box to the second and on to the save button, and btnSaveClick checks both codes
 * before it writes either.
 */
#include "treasury/DarPar_Unit.h"

#include "accounts/ChartEditors.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "treasury/TreasuryTexts.h"

namespace ce = chart_editors;
namespace tx = treasury_texts;

TfrmDarPar::TfrmDarPar(Program& prog)
    : forms::Form(prog.services, "frmDarPar")
    , adoqDarPar(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::darParCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    lblTitle.set_caption(tx::darParCaption);
    lblDar.set_caption(tx::lblDar);
    lblPar.set_caption(tx::lblPar);
    // This limits the digits, not the value; btnSaveClick still checks the range.
    txtDar.set_max_length(ce::int_code_digits);
    txtPar.set_max_length(ce::int_code_digits);
    btnSave.set_caption(tx::saveHint);
    btnExit.set_caption(tx::exitHint);
    btnExit.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmDarPar::wire_events()
{
    btnSave.on_click = [this] { btnSaveClick(); };
    btnExit.on_click = [this] { close(); };
    txtDar.on_key_down = [this](forms::KeyEvent& e) {
        // Down moves on even from an empty box, while Enter needs some text first.
        if (e.key == forms::Key::Down || (e.key == forms::Key::Enter && !txtDar.text().empty())) {
            e.clear();
            txtPar.set_focus();
        }
    };
    txtPar.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter && !txtPar.text().empty()) {
            e.clear();
            btnSave.click();
        } else if (e.key == forms::Key::Up) {
            e.clear();
            txtDar.set_focus();
        } else if (e.key == forms::Key::Down) {
            e.clear();
            btnSave.set_focus();
        }
    };
}

void TfrmDarPar::btnSaveClick()
{
    // Shows the message and puts the user back in the box at fault. The form stays open with both
    // texts as typed.
    auto refuse = [this](const char* text, forms::Edit& box) {
        ce::inform(*this, text);
        box.set_focus();
    };
    if (txtDar.text().empty()) return refuse(tx::needDar, txtDar);
    if (txtPar.text().empty()) return refuse(tx::needPar, txtPar);
    // The codes are int columns: anything but a number is refused before the database.
    const db::Value dar = ce::lookup_code(txtDar.text());
    const db::Value par = ce::lookup_code(txtPar.text());
    // The null test has to come first, so that to_int64 is reached only with a real number.
    if (db::is_null(dar) || db::to_int64(dar) > ce::int_code_max) return refuse(tx::badDar, txtDar);
    if (db::is_null(par) || db::to_int64(par) > ce::int_code_max) return refuse(tx::badPar, txtPar);
    adoqDarPar.close();
    adoqDarPar.sql().clear();
    // There is no where clause: the codes are written to every row of the table, and a table
    // without rows would store nothing.
    adoqDarPar.sql().add("update \"controls_velmoran\" set \"dar\" = :dar, \"par\" = :par");
    adoqDarPar.param("dar") = dar;
    adoqDarPar.param("par") = par;
    adoqDarPar.exec_sql();
    ce::inform(*this, tx::darParSaved);
    close();
}

void TfrmDarPar::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({
        lblTitle,
        A::fields({ { lblDar, txtDar }, { lblPar, txtPar } }),
        A::buttons({ btnSave, btnExit }),
    }));
}
