/*
 * Edits goods and services through five boxes, a grid and a command row. The work on the records
 * is handed to the CodedRecords member, which is told at construction the table, the box behind
 * each column, the grid's columns and the texts it needs. What stays here is the list of units,
 * the way the focus moves on Enter, the window of units and the layout. Showing the form loads the
 * grid, the units and the names, then empties the boxes.
 */
#include "accounts/Kala_Unit.h"

#include "program/Program.h"
#include "accounts/Unit_Unit.h"
#include "session/Horuf_Unit.h"

#include <array>

namespace {

// The window carries the name of its menu item.
const char* const kCaption = "تعريف کالاها/خدمات";
// The runs of ـ only stretch the words of these captions and are not part of their spelling.
const char* const kCodeLabel = " کد کالا / خدمـــــــات : ";
const char* const kNameLabel = " عنوان کالا / خدمات : ";
const char* const kUnitLabel = " واحـــــــــــــــــــــــــد : ";
const char* const kDesLabel = " توضـــــــــــــــــيحات : ";
const char* const kTafsilLabel = " کد تفصيلــــــــــــــــي : ";
// The keys named in these captions are plain text and bind nothing, so a changed shortcut has to
// be changed here too.
const char* const kNew = " جديد (F2)";
const char* const kSave = " ذخيره (F10)";
const char* const kDelete = " حذف (F7)";
const char* const kExit = " خروج (Esc)";
const char* const kLogHead = "کالا/خدمات با کد ";
const char* const kUsedInInvoices = "اين کالا در فاکتورها بکار رفته و حذف آن امکان پذير نمي باشد";

// The widths of the table's columns; a code of 18 digits still fits a bigint, a detail
// code of 9 an int.
constexpr int kCodeLength = 18;
constexpr int kNameLength = 300;
constexpr int kUnitLength = 50;
constexpr int kDesLength = 500;
constexpr int kTafsilLength = 9;

}  // namespace

// Records is built from references and pointers to the queries and boxes, so those members must be
// declared before it in the class. A new column needs its box in the first list to be stored and
// an entry in the second to be seen in the grid.
TfrmKala::TfrmKala(Program& prog)
    : forms::Form(prog.services, "frmKala")
    , adoqKala(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
    , records(prog, *this, adoqKala, adoqTemp,
              { "kala", "goods",
                { { "k#", &txtCode }, { "kname", &cmbName }, { "vahed", &cmbUnit }, { "des", &txtDes }, { "t#", &txtTafsil } },
                {
                  { "k#", "کد", 70 },
                  { "kname", "عنوان", 200 },
                  { "vahed", "واحد", 80 },
                  { "des", "توضيحات", 200 },
                  { "t#", "کد تفصيلي", 80 },
                },
                "kname", "bf", "kala#", kLogHead, kUsedInInvoices },
              cmbName, cmbName)
{
    set_caption(kCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    // This menu belongs to the unit box and is there for its F12 item; it is not meant to pop up
    // by itself.
    PopupMenu2.set_auto_popup(false);
    mnuUnits.set_shortcut("F12");
    cmbUnit.set_popup_menu(&PopupMenu2);

    records.set_up_grid(DBGrid1);
    CodedRecords::set_up_commands(*this, commands(), { kNew, kSave, kDelete, kExit });
    lay_out();
    wire_events();
}

CodedRecords::Commands TfrmKala::commands()
{
    return { btnNew, btnSave, btnDel, btnExit, PopupMenu1, mnuNew, mnuSave, mnuDel };
}

void TfrmKala::wire_events()
{
    on_show = [this] { FormShow(); };
    // The same handlers serve the buttons and the menu items, so F10 and a click on Save take one
    // path. Exit has a button but no menu item.
    editor_commands::wire(commands(), [this] { btnNewClick(); }, [this] { btnSaveClick(); }, [this] { btnDelClick(); },
                          [this] { btnExitClick(); });
    mnuUnits.on_click = [this] { mnuUnitsClick(); };
    txtCode.on_key_press = [this](forms::KeyPressEvent& e) { txtCodeKeyPress(e); };
    cmbName.on_key_press = [this](forms::KeyPressEvent& e) { cmbNameKeyPress(e); };
    cmbName.on_select = [this] { cmbNameSelect(); };
    cmbUnit.on_key_press = [this](forms::KeyPressEvent& e) { cmbUnitKeyPress(e); };
    txtDes.on_key_press = [this](forms::KeyPressEvent& e) { txtDesKeyPress(e); };
    txtTafsil.on_key_press = [this](forms::KeyPressEvent& e) { txtTafsilKeyPress(e); };
    DBGrid1.on_cell_click = [this](forms::GridColumn* column) { DBGrid1CellClick(column); };
    DBGrid1.on_title_click = [this](forms::GridColumn* column) { DBGrid1TitleClick(column); };
}

void TfrmKala::init_adoqKala(const std::string& order_by) { records.load_grid(order_by); }

// Reads through adoqTemp, which records was given too, so the query is closed before its text is
// replaced and again once the units are copied out.
void TfrmKala::init_cmbUnit()
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"unit\" from \"unit\" order by \"unit\"");
    adoqTemp.open();
    std::vector<std::string> units;
    for (; !adoqTemp.eof(); adoqTemp.next())
        units.push_back(adoqTemp.field(0).as_string());
    adoqTemp.close();
    cmbUnit.items().assign(std::move(units));
}

void TfrmKala::init_cmbName() { records.load_names(); }

// The boxes are emptied after the lists are loaded, so the form opens blank, with the focus on the
// code where a record starts.
void TfrmKala::FormShow()
{
    init_adoqKala();
    init_cmbUnit();
    init_cmbName();
    records.clear_boxes();
    txtCode.clear();
    txtCode.set_focus();
}

void TfrmKala::btnNewClick() { records.new_record(); }

void TfrmKala::btnSaveClick() { records.save(); }

void TfrmKala::btnDelClick() { records.remove(); }

void TfrmKala::btnExitClick() { close(); }

void TfrmKala::mnuUnitsClick()
{
    // Has to be set before show_modal, which returns only after the units window has closed.
    prog.frmUnit.b = true;
    prog.frmUnit.show_modal();
}

void TfrmKala::txtCodeKeyPress(forms::KeyPressEvent& e) { records.code_key_press(e); }

// Enter is swallowed even when the name is empty, but then the focus stays here until a name is
// given.
void TfrmKala::cmbNameKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    if (!cmbName.text().empty()) cmbUnit.set_focus();
}

void TfrmKala::cmbNameSelect() { records.name_selected(); }

void TfrmKala::cmbUnitKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    txtDes.set_focus();
}

void TfrmKala::txtDesKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    txtTafsil.set_focus();
}

void TfrmKala::txtTafsilKeyPress(forms::KeyPressEvent& e)
{
    // A digit stops at the second test and is left to the box; Enter passes both tests and saves,
    // as this is the last box.
    if (forms::refuse_non_digit(e) || e.ch != "\r") return;
    e.clear();
    btnSaveClick();
}

void TfrmKala::DBGrid1CellClick(forms::GridColumn*) { records.grid_clicked(); }

// The clicked column is not handed on; records gets the grid instead and works from that.
void TfrmKala::DBGrid1TitleClick(forms::GridColumn*) { records.title_clicked(DBGrid1); }

// The boxes from the top, each caption on the right of its box, the goods under them and
// the command row along the bottom.
void TfrmKala::lay_out()
{
    using A = forms::Arrangement;
    // Wide enough for its five columns.
    DBGrid1.set_width(670);
    // Each row gives a label, its caption, its box and the length for that box. The order from the
    // top is also the order in which Enter moves from the name to the detail code, so the two
    // should be changed together.
    set_arrangement(A::column({
        CodedRecords::lay_out_rows({ { &Label1, kCodeLabel, &txtCode, kCodeLength },
                                     { &Label2, kNameLabel, &cmbName, kNameLength },
                                     { &Label3, kUnitLabel, &cmbUnit, kUnitLength },
                                     { &Label4, kDesLabel, &txtDes, kDesLength },
                                     { &Label5, kTafsilLabel, &txtTafsil, kTafsilLength } }),
        A::fill(DBGrid1),
        editor_commands::row(commands()),
    }));
}
