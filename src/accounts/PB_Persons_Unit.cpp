/*
 * Edits one contact of the pb table or adds a new one, with intID choosing between the two: zero
 * inserts, any other value updates that row. The caller either sets zero or has the boxes filled
 * from a list row, and then shows the form. Boxes and column names are matched by position, so the
 * box arrays in this code and kFields must keep one order. After a successful save the form stays
 * open, emptied and ready to add another contact.
 */
#include "accounts/PB_Persons_Unit.h"

#include "program/Program.h"
#include "accounts/PB_Main_Unit.h"
#include "session/Horuf_Unit.h"

#include <array>

namespace {

const char* const kCaption = "frmPB_Persons";
const char* const kSave = " ذخيره ";
const char* const kNotSaved = "بعلت بروز خطا اطلاعات مخاطب ذخیره نشد";

// The boxes in the order Enter walks them, with the columns they hold.
constexpr std::array<const char*, 12> kFields = { "fname", "name", "company", "post", "address", "mobilen",
                                                  "workn", "homen", "faxn", "othern", "email", "website" };

}  // namespace

TfrmPB_Persons::TfrmPB_Persons(Program& prog)
    : forms::Form(prog.services, "frmPB_Persons")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(kCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    btnSave.set_caption(kSave);
    lay_out();
    wire_events();
}

void TfrmPB_Persons::wire_events()
{
    on_show = [this] { FormShow(); };
    btnSave.on_click = [this] { btnSaveClick(); };
    const std::array<forms::Edit*, 12> boxes = { &txtFname, &txtName, &txtCompany, &txtPost, &memAddress, &txtMobile,
                                                 &txtWork, &txtHome, &txtFax, &txtOther, &txtEmail, &txtWebsite };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Enter moves from box i to box i + 1: txtFname leads to txtName, and the last one,
        // txtWebsite, leads to the save button.
        forms::Control* next = i + 1 < boxes.size() ? static_cast<forms::Control*>(boxes[i + 1]) : &btnSave;
        forms::Edit* box = boxes[i];
        // The address takes several lines: Enter stays a line break there.
        if (box == &memAddress) continue;
        box->on_key_press = [next](forms::KeyPressEvent& e) {
            if (e.ch != "\r") return;
            e.clear();
            next->set_focus();
        };
    }
    // The e-mail and website are typed in a Latin layout.
    for (forms::Edit* box : { &txtEmail, &txtWebsite }) {
        // Entering steps to the next keyboard layout and leaving steps once more, which returns to
        // the first one where two layouts are installed.
        box->on_enter = [this] { services().desktop(ui::DesktopRequest::KeyboardLayout, "next"); };
        box->on_exit = [this] { services().desktop(ui::DesktopRequest::KeyboardLayout, "next"); };
    }
}

void TfrmPB_Persons::FormShow()
{
    set_width(866);
    set_height(608);
    // With a non-zero id the boxes already hold the contact to edit and must keep it.
    if (intID == 0) clear_boxes();
    txtFname.set_focus();
}

void TfrmPB_Persons::clear_boxes()
{
    // The casts give the braced list a single element type, since memAddress is a Memo and the
    // others are Edits.
    for (forms::Edit* box : { static_cast<forms::Edit*>(&txtFname), &txtName, &txtCompany, &txtPost,
                              static_cast<forms::Edit*>(&memAddress), &txtMobile, &txtWork, &txtHome, &txtFax,
                              &txtOther, &txtEmail, &txtWebsite })
        box->clear();
}

void TfrmPB_Persons::edit_contact(db::Query& list)
{
    // Reads the list's current row, so the list must be open and not empty; the contact list
    // checks this before it calls.
    intID = list.field("id").as_integer();
    const std::array<forms::Edit*, 12> boxes = { &txtFname, &txtName, &txtCompany, &txtPost, &memAddress, &txtMobile,
                                                 &txtWork, &txtHome, &txtFax, &txtOther, &txtEmail, &txtWebsite };
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->set_text(list.field(kFields[i]).as_string());
}

void TfrmPB_Persons::btnSaveClick()
{
    const std::array<forms::Edit*, 12> boxes = { &txtFname, &txtName, &txtCompany, &txtPost, &memAddress, &txtMobile,
                                                 &txtWork, &txtHome, &txtFax, &txtOther, &txtEmail, &txtWebsite };
    adoqTemp.close();
    adoqTemp.sql().clear();
    std::string columns;
    std::string values;
    std::string sets;
    // Builds the column list, the parameter list and the update pairs in one pass. After two
    // fields they read "fname", "name" then :fname, :name then "fname" = :fname, "name" = :name.
    // The separator is worked out before columns grows, so only the first field goes without a
    // comma.
    for (const char* field : kFields) {
        const std::string sep = columns.empty() ? "" : ", ";
        columns += sep + "\"" + field + "\"";
        values += sep + ":" + field;
        sets += sep + "\"" + field + "\" = :" + field;
    }
    if (intID != 0) {
        adoqTemp.sql().add("update \"pb\" set " + sets + " where \"id\" = :id");
        // The id is bound apart from the loop because kFields does not contain it.
        adoqTemp.param("id") = intID;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            adoqTemp.param(kFields[i]) = boxes[i]->text();
        adoqTemp.exec_sql();
    } else {
        try {
            db::Transaction transaction(prog.dmHoruf.ADOConnection);
            adoqTemp.sql().add("insert into \"pb\" (" + columns + ", \"id\")");
            // The new id is one above the largest in the table: 8 after 7. On an empty table max
            // gives null, coalesce turns it into 0 and the first contact gets 1; the aggregate
            // still yields one row there, so the insert has something to add.
            adoqTemp.sql().add("select " + values + ", coalesce(max(\"id\"), 0) + 1 from \"pb\"");
            for (std::size_t i = 0; i < boxes.size(); ++i)
                adoqTemp.param(kFields[i]) = boxes[i]->text();
            adoqTemp.exec_sql();
            transaction.commit();
        } catch (const std::exception&) {
            services().message_box(kNotSaved, "", ui::MessageKind::Error, ui::Buttons::Ok);
            // Leaves before the reset below, so the typed text stays in the boxes and can be saved
            // again.
            return;
        }
    }
    // Back to add mode, also after an update, so the next save creates a new contact and does not
    // overwrite the one just edited.
    intID = 0;
    clear_boxes();
    txtFname.set_focus();
    // The contact list is reloaded only when it is open, which shows the saved row but also lifts
    // a search filter.
    if (prog.frmPB_Main.adoqPB.active()) prog.frmPB_Main.init_adoqPB();
}

// The boxes from the top in the order Enter walks them, the address taking the room left.
void TfrmPB_Persons::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({ txtFname, txtName, txtCompany, txtPost, A::fill(memAddress), txtMobile, txtWork, txtHome,
                                txtFax, txtOther, txtEmail, txtWebsite, A::buttons({ btnSave }) }));
}
