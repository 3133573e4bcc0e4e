/*
 * Keeps one query over the pb table behind a read-only grid, and lets the user search, sort, view,
 * edit and delete from it. The reload method is the centre: showing the form, searching, showing
 * all and deleting each pass through it, and it drops the old filter. Adding, editing and viewing
 * are handed to two other forms, which are prepared before they open modally. A separate query
 * runs the delete.
 */
#include "accounts/PB_Main_Unit.h"

#include "platform/text/letters.h"
#include "program/Program.h"
#include "accounts/PB_Persons_Unit.h"
#include "accounts/PB_View_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/Text.h"

#include <array>

namespace {

const char* const kCaption = "frmPB_Main";
const char* const kSearchBy = " جستجو بر حسب : ";
const char* const kByFname = " نام خانوادگي ";
const char* const kByCompany = " نام شـــــركت ";
const char* const kByName = " نـــــــــــــــــام  ";
const char* const kSearch = "جستجو";
const char* const kShowAll = " نمايش همه ";
const char* const kPersonsMenu = "عمليات روي افراد";
const char* const kAddContact = "افزودن مخاطب جديد";
const char* const kEditContact = "ويرايش مخاطب";
const char* const kDeleteContact = "حذف مخاطب";
const char* const kAskDelete = "آیا واقعاً قصد حذف این مخاطب را دارید";

struct Column {
    const char* field;
    const char* title;
};
// Grid columns in display order. The field names must exist in the pb table, since the list query
// selects all its columns.
const std::array<Column, 12> kColumns = { {
    { "fname", "نام خانوادگي" }, { "name", "نام" }, { "company", "نام شركت" }, { "mobilen", "شماره موبايل" },
    { "workn", "تلفن محل كار" }, { "homen", "تلفن منزل" }, { "faxn", "دورنگار" }, { "othern", "ساير شماره ها" },
    { "email", "پست الكترونيك" }, { "website", "پايگاه اينترنتي" }, { "post", "عنوان شغلي" }, { "address", "آدرس" },
} };

}  // namespace

TfrmPB_Main::TfrmPB_Main(Program& prog)
    : forms::Form(prog.services, "frmPB_Main")
    , adoqPB(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(kCaption);
    set_window_state(forms::WindowState::Maximized);
    set_menu(&MainMenu1);
    mnuPersons.set_caption(kPersonsMenu);
    mnuAdd.set_caption(kAddContact);
    mnuEdit.set_caption(kEditContact);
    mnuEdit.set_shortcut("F3");
    mnuDelete.set_caption(kDeleteContact);
    mnuDelete.set_shortcut("Del");
    DBGrid1.set_popup_menu(&PopupMenu1);
    DBGrid1.set_data_source(&adoqPB);
    // Rows are not changed in the grid; edits go through the contact editor and deletes through
    // the menu.
    DBGrid1.set_read_only(true);
    for (const Column& c : kColumns)
        DBGrid1.add_column(c.field, c.title, 90);
    GroupBox1.set_caption(kSearchBy);
    const std::array<forms::RadioButton*, 3> radios = { &rbFname, &rbCompany, &rbName };
    const std::array<const char*, 3> captions = { kByFname, kByCompany, kByName };
    const std::array<forms::Edit*, 3> boxes = { &txtFname, &txtCompany, &txtName };
    const std::array<forms::Button*, 3> clears = { &btnClearFname, &btnClearCompany, &btnClearName };
    // The four arrays run in parallel: index 1 is the company choice, its caption, its box and its
    // clear button. Boxes and clear buttons start disabled until a radio button is clicked.
    for (std::size_t i = 0; i < radios.size(); ++i) {
        radios[i]->set_caption(captions[i]);
        boxes[i]->set_enabled(false);
        clears[i]->set_caption("x");
        clears[i]->set_enabled(false);
    }
    btnSearch.set_caption(kSearch);
    btnShowAll.set_caption(kShowAll);
    // Escape acts as Show all here, so it resets the search instead of closing the window.
    btnShowAll.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmPB_Main::wire_events()
{
    on_show = [this] { FormShow(); };
    btnSearch.on_click = [this] { btnSearchClick(); };
    btnShowAll.on_click = [this] { btnShowAllClick(); };
    mnuAdd.on_click = [this] { mnuAddClick(); };
    mnuEdit.on_click = [this] { mnuEditClick(); };
    mnuDelete.on_click = [this] { mnuDeleteClick(); };
    DBGrid1.on_dbl_click = [this] { DBGrid1DblClick(); };
    DBGrid1.on_title_click = [this](forms::GridColumn* column) { DBGrid1TitleClick(column); };
    rbFname.on_click = [this] { choose_search(rbFname); };
    rbCompany.on_click = [this] { choose_search(rbCompany); };
    rbName.on_click = [this] { choose_search(rbName); };
    btnClearFname.on_click = [this] { txtFname.clear(); };
    btnClearCompany.on_click = [this] { txtCompany.clear(); };
    btnClearName.on_click = [this] { txtName.clear(); };
    // Enter in a search box runs the search, and the key is consumed so the box does not handle it
    // as well.
    for (forms::Edit* box : { &txtFname, &txtCompany, &txtName })
        box->on_key_press = [this](forms::KeyPressEvent& e) {
            if (e.ch != "\r") return;
            e.clear();
            btnSearchClick();
        };
}

// Reads the contacts afresh, sorted by family name, then name, then company. Closing first lets
// the SQL be replaced and picks up rows saved or deleted since the last open.
void TfrmPB_Main::init_adoqPB()
{
    adoqPB.close();
    adoqPB.sql().clear();
    adoqPB.sql().add("select * from \"pb\" order by \"fname\", \"name\", \"company\"");
    adoqPB.open();
    // A search's filter outlives the rows it was set on.
    adoqPB.clear_filter();
}

void TfrmPB_Main::FormShow() { init_adoqPB(); }

void TfrmPB_Main::choose_search(forms::RadioButton& radio)
{
    // Ties each radio button to its box and clear button, so the loop can enable the clicked group
    // and disable the other two. Clicking rbCompany enables txtCompany and btnClearCompany; text
    // already typed in the other boxes stays.
    const std::array<std::pair<forms::RadioButton*, std::pair<forms::Edit*, forms::Button*>>, 3> groups = { {
        { &rbFname, { &txtFname, &btnClearFname } },
        { &rbCompany, { &txtCompany, &btnClearCompany } },
        { &rbName, { &txtName, &btnClearName } },
    } };
    for (const auto& [r, pair] : groups) {
        pair.first->set_enabled(r == &radio);
        pair.second->set_enabled(r == &radio);
    }
}

void TfrmPB_Main::btnSearchClick()
{
    // The reload comes first so that each search starts from the full list, not from the last
    // result. It also means that a search with no choice made, or with a blank box, ends up
    // showing all contacts.
    init_adoqPB();
    const char* field = rbFname.checked() ? "fname" : rbCompany.checked() ? "company" : rbName.checked() ? "name" : nullptr;
    if (!field) return;
    // Tests the radio buttons in the same order as the line that picks the field, so box and field
    // belong together. The last case needs no test because a missing choice has already returned.
    const std::string text = text::trim_blanks((rbFname.checked() ? txtFname : rbCompany.checked() ? txtCompany : txtName).text());
    if (text.empty()) return;
    // The filter receives rows as plain value lists, so the field name is turned into a position
    // while the query is open. Position and text are captured by value because the filter is still
    // used after this method returns.
    const int column = adoqPB.field(field).index();
    adoqPB.set_filter([column, part = text::TypedText(text)](const std::vector<db::Value>& row) {
        return part.found_in(db::to_text(row[static_cast<std::size_t>(column)]));
    });
}

void TfrmPB_Main::btnShowAllClick()
{
    // The boxes are disabled but not emptied, so an earlier search text is back in use when its
    // radio button is clicked again.
    for (forms::Edit* box : { &txtFname, &txtCompany, &txtName })
        box->set_enabled(false);
    for (forms::Button* b : { &btnClearFname, &btnClearCompany, &btnClearName })
        b->set_enabled(false);
    for (forms::RadioButton* r : { &rbFname, &rbCompany, &rbName })
        r->set_checked(false);
    init_adoqPB();
}

void TfrmPB_Main::mnuAddClick()
{
    // Zero puts the editor in add mode and must be set before it opens, because its show handler
    // then clears the boxes left from an earlier edit.
    prog.frmPB_Persons.intID = 0;
    prog.frmPB_Persons.show_modal();
}

void TfrmPB_Main::mnuEditClick()
{
    if (!adoqPB.active() || adoqPB.is_empty()) return;
    // Fills the boxes and sets the id before the form opens; a non-zero id keeps the show handler
    // from clearing them.
    prog.frmPB_Persons.edit_contact(adoqPB);
    prog.frmPB_Persons.show_modal();
}

void TfrmPB_Main::mnuDeleteClick()
{
    if (!adoqPB.active() || adoqPB.is_empty()) return;
    // Any answer other than Yes leaves the contact in place.
    if (services().message_box(kAskDelete, "", ui::MessageKind::Confirmation, ui::Buttons::YesNo) != ui::ModalResult::Yes)
        return;
    adoqTemp.sql().clear();
    adoqTemp.sql().add("delete from \"pb\" where \"id\" = :id");
    // The id comes from the list's current row, so it is bound before the reload closes that list.
    adoqTemp.param("id") = adoqPB.field("id").value();
    adoqTemp.exec_sql();
    init_adoqPB();
}

void TfrmPB_Main::DBGrid1DblClick()
{
    if (!adoqPB.active() || adoqPB.is_empty()) return;
    // The card copies the current row into its labels, so it must be filled before it is shown.
    prog.frmPB_View.show_contact(adoqPB);
    prog.frmPB_View.show_modal();
}

void TfrmPB_Main::DBGrid1TitleClick(forms::GridColumn*)
{
    // The order follows the grid's selected column, not the title clicked.
    if (!adoqPB.active()) return;
    adoqPB.sort_by({ { DBGrid1.column_field(DBGrid1.selected_index()), true } });
}

// The search box over the contacts: each choice with its box and clear button in one row
// from the right, the search and show-all buttons under them.
void TfrmPB_Main::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::column({
        A::row({ rbFname, txtFname, btnClearFname, rbCompany, txtCompany, btnClearCompany, rbName, txtName,
                 btnClearName, A::stretch() }),
        A::buttons({ btnSearch, btnShowAll }),
    }));
    // The search group keeps its own height and the grid takes the rest of the window.
    set_arrangement(A::column({ GroupBox1, A::fill(DBGrid1) }));
}
