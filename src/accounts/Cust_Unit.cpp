/*
 * Runs the customer editor by handing nearly all record work to a CodedRecords object. The
 * constructor describes the table to it: which column belongs to which box, which columns the grid
 * shows, and the messages to use. Events then pass from a control to a one-line handler and on to
 * records, which works on the same boxes and queries. Showing the form reloads the grid and the
 * name list and empties the boxes, so each showing starts afresh.
 */
#include "accounts/Cust_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"

namespace {

const char* const kCaption = "مديريت اشخاص / شرکت ها";
const char* const kHamsan = " همسان سازي با تفصيل ها ";
const char* const kNew = " جديد (F2)";
const char* const kSave = " ذخيره (F10)";
const char* const kDelete = " حذف (F7)";
const char* const kExit = " خروج (Esc)";
const char* const kLogHead = "مشتري با کد ";
const char* const kUsedInInvoices = "اين شخص/شرکت در فاکتورها بکار رفته و حذف آن امکان پذير نمي باشد";

// The widths of the table's columns; a code of 18 digits still fits a bigint, a detail
// code of 9 an int.
constexpr int kCodeLength = 18;
// The largest code of nine digits, 999,999,999, is below the int limit of 2,147,483,647, while ten
// digits could pass it. In the same way eighteen nines stay below the bigint limit of about 9.22 *
// 10^18.
constexpr int kTafsilLength = 9;

}  // namespace

// Inside the initializers and the body, prog means the parameter, not the member. The description
// given to records holds the addresses of the boxes, so a new column needs its pair in the first
// list, and a place in the second list only if the grid should show it. The grid shows four of the
// eight columns.
TfrmCust::TfrmCust(Program& prog)
    : forms::Form(prog.services, "frmCust")
    , adoqCust(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
    , records(prog, *this, adoqCust, adoqTemp,
              { "cust", "customer",
                { { "kh#", &txtCode }, { "khname", &cmbName }, { "tel", &txtTel }, { "fax", &txtFax },
                  { "addr", &txtAddr }, { "des", &txtDes }, { "t#", &txtTafsil }, { "ecode", &txtECode } },
                {
                  { "kh#", "کد", 70 },
                  { "khname", "عنوان", 220 },
                  { "t#", "کد تفصيلي", 80 },
                  { "addr", "آدرس", 260 },
                },
                "khname", "hf", "kh#", kLogHead, kUsedInInvoices },
              cmbName, txtECode)
{
    set_caption(kCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    records.set_up_grid(DBGrid1);
    CodedRecords::set_up_commands(*this, commands(), { kNew, kSave, kDelete, kExit });
    btnHamsan.set_caption(kHamsan);
    lay_out();
    wire_events();
}

// Builds the same bundle at each call. Captions, event wiring and the button row all start from
// it, so a command swapped here changes in the three places together.
CodedRecords::Commands TfrmCust::commands()
{
    return { btnNew, btnSave, btnDel, btnExit, PopupMenu1, mnuNew, mnuSave, mnuDel };
}

void TfrmCust::wire_events()
{
    on_show = [this] { FormShow(); };
    editor_commands::wire(commands(), [this] { btnNewClick(); }, [this] { btnSaveClick(); }, [this] { btnDelClick(); },
                          [this] { btnExitClick(); });
    txtCode.on_key_press = [this](forms::KeyPressEvent& e) { txtCodeKeyPress(e); };
    // Each call names a box and the one after it. The chain runs txtECode, cmbName, txtTel,
    // txtFax, txtAddr, txtDes, txtTafsil; a box put in the middle needs the call before it changed
    // as well as its own.
    CodedRecords::walk(txtECode, cmbName, false);
    CodedRecords::walk(cmbName, txtTel, true);
    CodedRecords::walk(txtTel, txtFax, false);
    CodedRecords::walk(txtFax, txtAddr, false);
    CodedRecords::walk(txtAddr, txtDes, false);
    CodedRecords::walk(txtDes, txtTafsil, false);
    // The last box ends the chain: Enter saves instead of moving on. A refused key leaves at once,
    // an accepted digit leaves at the second test, and only the carriage return is cleared and
    // goes on to btnSaveClick.
    txtTafsil.on_key_press = [this](forms::KeyPressEvent& e) {
        if (forms::refuse_non_digit(e) || e.ch != "\r") return;
        e.clear();
        btnSaveClick();
    };
    cmbName.on_select = [this] { cmbNameSelect(); };
    DBGrid1.on_cell_click = [this](forms::GridColumn* column) { DBGrid1CellClick(column); };
    DBGrid1.on_title_click = [this](forms::GridColumn* column) { DBGrid1TitleClick(column); };
}

void TfrmCust::init_adoqCust(const std::string& order_by) { records.load_grid(order_by); }

void TfrmCust::init_cmbName() { records.load_names(); }

// Grid and names are loaded before the boxes are cleared, so nothing left by the loading stays in
// them. The code box is cleared by its own call and takes the focus, as the code is where an entry
// begins.
void TfrmCust::FormShow()
{
    init_adoqCust();
    init_cmbName();
    records.clear_boxes();
    txtCode.clear();
    txtCode.set_focus();
}

void TfrmCust::btnNewClick() { records.new_record(); }

void TfrmCust::btnSaveClick() { records.save(); }

void TfrmCust::btnDelClick() { records.remove(); }

void TfrmCust::btnExitClick() { close(); }

void TfrmCust::txtCodeKeyPress(forms::KeyPressEvent& e) { records.code_key_press(e); }

void TfrmCust::cmbNameSelect() { records.name_selected(); }

// The clicked column is ignored: a click anywhere in the row counts the same.
void TfrmCust::DBGrid1CellClick(forms::GridColumn*) { records.grid_clicked(); }

void TfrmCust::DBGrid1TitleClick(forms::GridColumn*) { records.title_clicked(DBGrid1); }

// The boxes from the top, each caption on the right of its box, the people and firms under
// them and the command row along the bottom, the matching button with the commands.
void TfrmCust::lay_out()
{
    using A = forms::Arrangement;
    // Wide enough for its four columns.
    DBGrid1.set_width(670);
    // The grid columns add up to 70 + 220 + 80 + 260 = 630, so the width of 670 set above leaves
    // 40 for the rest of the grid. A wider column needs that figure raised too.
    set_arrangement(A::column({
        // The widths of kh#, ecode, khname, tel, fax, addr, des and t#.
        CodedRecords::lay_out_rows({
            { &Label1, " کـــــــد شخص / شرکت : ", &txtCode, kCodeLength },
            { &Label2, " کد اقتصادي : ", &txtECode, 25 },
            { &Label3, " عنوان شخص / شرکت : ", &cmbName, 500 },
            { &Label4, " تلــــــــــــــــــــــــــــــــفن : ", &txtTel, 30 },
            { &Label5, " دورنـــــــــــــــــــــــــگار : ", &txtFax, 20 },
            { &Label6, " آدرس : ", &txtAddr, 500 },
            { &Label7, " توضيحـــــــــــــــــــــــات : ", &txtDes, 500 },
            { &Label8, " کد تفصيلــــــــــــــــــــــي : ", &txtTafsil, kTafsilLength },
        }),
        A::fill(DBGrid1),
        editor_commands::row(commands(), { btnHamsan }),
    }));
}
