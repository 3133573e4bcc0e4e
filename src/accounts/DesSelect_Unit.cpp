/*
 * Lists the descriptions stored for one account and hands the chosen one back in strDes. The
 * caller sets KNo and MNo and calls init_adoqDes, since showing the form does not run the query. A
 * double click or Enter goes through choose, which fills strDes before the form ends.
 */
#include "accounts/DesSelect_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"

#include <algorithm>

namespace {

const char* const kCaption = "انتخاب شرح هاي استاندارد ";
const char* const kDesTitle = "شرح";

// Only spaces are trimmed, and a blank text or one with a non-digit gives an empty value instead
// of a number. For " 12 " first is 1 and the last non-space is at 2, so two characters are taken
// and the result is 12; "1a" gives the empty value.
db::Value code_value(const std::string& code)
{
    const auto first = code.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::string t = code.substr(first, code.find_last_not_of(' ') - first + 1);
    if (!std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
    return std::int64_t { std::stoll(t) };
}

}  // namespace

TfrmDesSelect::TfrmDesSelect(Program& prog)
    : forms::Form(prog.services, "frmDesSelect")
    , adoqDes(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(kCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    DBGrid1.set_data_source(&adoqDes);
    DBGrid1.add_column("des", kDesTitle, 470);
    DBGrid1.set_read_only(true);
    btnCancel.set_glyph("close");
    btnCancel.set_cancel(true);
    btnCancel.set_modal_result(ui::ModalResult::Cancel);
    lay_out();
    wire_events();
}

void TfrmDesSelect::wire_events()
{
    on_show = [this] { FormShow(); };
    DBGrid1.on_dbl_click = [this] { DBGrid1DblClick(); };
    DBGrid1.on_key_press = [this](forms::KeyPressEvent& e) { DBGrid1KeyPress(e); };
    // The picker only picks.
    DBGrid1.on_key_down = [](forms::KeyEvent& e) {
        if (e.key == forms::Key::Delete && e.shift.ctrl) e.clear();
    };
    btnCancel.on_click = [this] { btnCancelClick(); };
}

void TfrmDesSelect::init_adoqDes()
{
    adoqDes.close();
    adoqDes.sql().clear();
    adoqDes.sql().add("select \"des\" from \"des\" where \"k#\" = :kno and \"m#\" = :mno order by \"id\"");
    adoqDes.param("kno") = code_value(KNo);
    adoqDes.param("mno") = code_value(MNo);
    adoqDes.open();
}

// Clearing here keeps an earlier choice from being taken for a new one, however the form is
// closed.
void TfrmDesSelect::FormShow()
{
    strDes.clear();
    DBGrid1.set_focus();
}

// Does nothing without a row to take. Setting the modal result ends a modal showing; otherwise the
// form has to close itself.
void TfrmDesSelect::choose()
{
    if (!adoqDes.active() || adoqDes.is_empty()) return;
    strDes = adoqDes.field("des").as_string();
    set_modal_result(ui::ModalResult::Ok);
    if (!is_modal()) close();
}

void TfrmDesSelect::DBGrid1DblClick() { choose(); }

void TfrmDesSelect::DBGrid1KeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    choose();
}

void TfrmDesSelect::btnCancelClick()
{
    strDes.clear();
    if (!is_modal()) close();
}

void TfrmDesSelect::lay_out()
{
    using A = forms::Arrangement;
    // Wide enough for a description of a line.
    DBGrid1.set_width(510);
    set_arrangement(A::column({ A::fill(DBGrid1), A::buttons({ btnCancel }) }));
}
