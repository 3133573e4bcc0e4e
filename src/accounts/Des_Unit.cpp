/*
 * Edits the standard descriptions of an account, which is named by two codes, each with a box for
 * the number and a combo box for the title. Entering either one looks up the other; the first pair
 * also fills the second title list, and the second pair opens the grid through init_adoqDes.
 * Adding, deleting and editing in the grid all take the account from the code boxes, so these are
 * the shared state, and the grid is writable only while both are filled. adoqTemp serves several
 * lookups in turn and is closed after each read.
 */
#include "accounts/Des_Unit.h"

#include "accounts/TitledRows.h"

#include "platform/forms/utf8.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/Text.h"

#include <algorithm>
#include <stdexcept>

namespace ce = chart_editors;

namespace {

const char* const kCaption = " شرح هاي استاندارد ";
const char* const kKolLabel = "  کل : ";
const char* const kMoeinLabel = "  معين : ";
const char* const kDesLabel = " شرح : ";
const char* const kAddHint = " ذخيره";
const char* const kDelHint = " حذف ";
const char* const kCloseHint = " انصراف ";
const char* const kDesTitle = "شرح";
const char* const kAskDelete = "آيا واقعاً قصد حذف اين مورد را داريد";

// The width of des and of the account codes.
constexpr int kDesLength = 500;
// Nine digits are far within std::int64_t, so a code typed within this limit cannot overflow in
// code_value.
constexpr int kCodeLength = 9;

// A blank code becomes an empty value, not zero. Other text is expected to be digits, because
// std::stoll throws when it finds no number at the start. Leading zeros are lost: "007" gives 7.
db::Value code_value(const std::string& code)
{
    const std::string t = text::trim(code);
    if (t.empty()) return {};
    return std::int64_t { std::stoll(t) };
}

}  // namespace

TfrmDes::TfrmDes(Program& prog)
    : forms::Form(prog.services, "frmDes")
    , adoqDes(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(kCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    Label1.set_caption(kKolLabel);
    Label2.set_caption(kMoeinLabel);
    Label3.set_caption(kDesLabel);
    txtKNo.set_max_length(kCodeLength);
    txtMNo.set_max_length(kCodeLength);
    memDes.set_max_length(kDesLength);
    // A description is one line: Enter adds it.
    memDes.set_want_returns(false);
    btnAdd.set_hint(kAddHint);
    btnAdd.set_glyph("save");
    btnDel.set_hint(kDelHint);
    btnDel.set_glyph("delete");
    BitBtn9.set_hint(kCloseHint);
    BitBtn9.set_glyph("close");
    BitBtn9.set_cancel(true);
    DBGrid1.set_data_source(&adoqDes);
    // An edited description stops at its column as it is typed, never refused when posted.
    DBGrid1.add_column("des", kDesTitle, 490).set_max_length(kDesLength);
    lay_out();
    wire_events();
}

void TfrmDes::wire_events()
{
    on_show = [this] { FormShow(); };
    txtKNo.on_key_press = [this](forms::KeyPressEvent& e) { txtKNoKeyPress(e); };
    txtKNo.on_change = [this] { txtKNoChange(); };
    cmbKName.on_key_press = [this](forms::KeyPressEvent& e) { cmbKNameKeyPress(e); };
    // Picking a title from the list takes the same path as pressing Enter in the combo box.
    cmbKName.on_select = [this] { init_boxes_from_kno_or_kname(true); };
    txtMNo.on_key_press = [this](forms::KeyPressEvent& e) { txtMNoKeyPress(e); };
    txtMNo.on_change = [this] { txtMNoChange(); };
    cmbMName.on_key_press = [this](forms::KeyPressEvent& e) { cmbMNameKeyPress(e); };
    cmbMName.on_select = [this] { cmbMNameSelect(); };
    memDes.on_key_press = [this](forms::KeyPressEvent& e) { memDesKeyPress(e); };
    btnAdd.on_click = [this] { btnAddClick(); };
    btnDel.on_click = [this] { btnDelClick(); };
    BitBtn9.on_click = [this] { BitBtn9Click(); };
    // The hook covers rows posted from the grid; btnAddClick inserts with its own statement and
    // checks its input itself.
    adoqDes.on_before_post = [this](db::Query& query) { adoqDesBeforePost(query); };
    // Descriptions are deleted by their text, never from the grid.
    DBGrid1.on_key_down = [](forms::KeyEvent& e) {
        if (e.key == forms::Key::Delete && e.shift.ctrl) e.clear();
    };
}

void TfrmDes::FormShow()
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"KName\" from \"Kol\" order by \"K#\"");
    adoqTemp.open();
    std::vector<std::string> titles;
    // The titles are copied out before the query is closed, because the next lookup replaces its
    // text and rows.
    for (; !adoqTemp.eof(); adoqTemp.next())
        titles.push_back(adoqTemp.field(0).as_string());
    adoqTemp.close();
    cmbKName.items().assign(std::move(titles));
    txtKNo.clear();
    cmbKName.set_text({});
    txtMNo.clear();
    cmbMName.set_text({});
    cmbMName.items().clear();
    memDes.clear();
    close_list();
}

// Used whenever the boxes stop naming an account: the old rows leave the screen, and the grid
// refuses typing until init_adoqDes opens another list.
void TfrmDes::close_list()
{
    adoqDes.close();
    DBGrid1.set_read_only(true);
}

// Spaces alone count as no code. Only the presence of text is tested; whether such an account
// exists is not looked up.
bool TfrmDes::codes_given() const
{
    return !text::trim(txtKNo.text()).empty() && !text::trim(txtMNo.text()).empty();
}

// The codes come as arguments because btnDelClick reloads the list after emptying the boxes. k#
// and m# are selected though the grid does not show them, since adoqDesBeforePost writes to them.
void TfrmDes::init_adoqDes(const std::string& kno, const std::string& mno)
{
    adoqDes.close();
    adoqDes.sql().clear();
    adoqDes.sql().add("select \"id\", \"k#\", \"m#\", \"des\" from \"des\" where \"k#\" = :kno and \"m#\" = :mno");
    adoqDes.sql().add("order by \"id\"");
    adoqDes.param("kno") = code_value(kno);
    adoqDes.param("mno") = code_value(mno);
    adoqDes.open();
    // An edited row takes the codes of the boxes: without them it could not be stored.
    DBGrid1.set_read_only(!codes_given());
}

// With by_name the title decides and the code is looked up; otherwise the code decides. If nothing
// matches, the other box is left blank. Both directions then go on to refill the second title list
// for the code now in txtKNo.
void TfrmDes::init_boxes_from_kno_or_kname(bool by_name)
{
    auto& c = prog.dmHoruf.ADOConnection;
    if (by_name) {
        const auto found = ce::rows_titled(c, "select \"K#\", \"KName\" from \"Kol\" order by \"K#\"", {}, 1,
                                           cmbKName.text());
        // Set without the change callback, because an unmatched title writes an empty code, and
        // txtKNoChange would then run in the middle of this method. If several rows match, the
        // first one is taken.
        txtKNo.set_text(found.empty() ? std::string() : found[0][0], forms::AllowCallback::No);
    } else {
        const auto found = ce::rows(c, "select \"KName\" from \"Kol\" where \"K#\" = :kno",
                                    { { "kno", code_value(txtKNo.text()) } });
        cmbKName.set_text(found.empty() ? std::string() : found[0][0]);
    }

    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"MName\" from \"Moein\" where \"K#\" = :kno order by \"M#\"");
    adoqTemp.param("kno") = code_value(txtKNo.text());
    adoqTemp.open();
    std::vector<std::string> titles;
    for (; !adoqTemp.eof(); adoqTemp.next())
        titles.push_back(adoqTemp.field(0).as_string());
    adoqTemp.close();
    cmbMName.items().assign(std::move(titles));
    // The second code has meaning only under the first, so it cannot stay once the first has been
    // looked up again.
    txtMNo.clear();
    cmbMName.set_text({});
    if (txtMNo.can_focus()) txtMNo.set_focus();
}

void TfrmDes::txtKNoKeyPress(forms::KeyPressEvent& e)
{
    if (forms::refuse_non_digit(e) || e.ch != "\r") return;
    e.clear();
    init_boxes_from_kno_or_kname(false);
}

// Reacts only when the box becomes empty. Going from 11 to 1 does nothing here, as the lookup
// waits for Enter; removing the last digit clears everything that hung on the code.
void TfrmDes::txtKNoChange()
{
    if (!txtKNo.text().empty()) return;
    close_list();
    cmbMName.items().clear();
    txtMNo.clear();
    memDes.clear();
}

void TfrmDes::cmbKNameKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    init_boxes_from_kno_or_kname(true);
}

// The title is searched under both codes, since the second alone does not identify an account. The
// list is opened even if no title is found, and the focus moves on to the description.
void TfrmDes::txtMNoKeyPress(forms::KeyPressEvent& e)
{
    if (forms::refuse_non_digit(e) || e.ch != "\r") return;
    e.clear();
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"MName\" from \"Moein\" where \"K#\" = :kno and \"M#\" = :mno");
    adoqTemp.param("kno") = code_value(txtKNo.text());
    adoqTemp.param("mno") = code_value(txtMNo.text());
    adoqTemp.open();
    cmbMName.set_text(adoqTemp.is_empty() ? std::string() : adoqTemp.field(0).as_string());
    adoqTemp.close();
    init_adoqDes(txtKNo.text(), txtMNo.text());
    memDes.set_focus();
}

void TfrmDes::txtMNoChange()
{
    if (!txtMNo.text().empty()) return;
    close_list();
    memDes.clear();
}

void TfrmDes::cmbMNameKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    cmbMNameSelect();
}

// The search is limited to the current first code, so the same title under another account cannot
// supply the wrong number. An unmatched title empties the code and closes the list.
void TfrmDes::cmbMNameSelect()
{
    const auto found = ce::rows_titled(prog.dmHoruf.ADOConnection,
                                       "select \"M#\", \"MName\" from \"Moein\" where \"K#\" = :kno order by \"M#\"",
                                       { { "kno", code_value(txtKNo.text()) } }, 1, cmbMName.text());
    const std::string code = found.empty() ? std::string() : found[0][0];
    // With the callback, an empty code would run txtMNoChange, which also wipes memDes; without
    // it, a description already typed survives a title that is not found.
    txtMNo.set_text(code, forms::AllowCallback::No);
    if (code.empty()) close_list();
    else init_adoqDes(txtKNo.text(), code);
}

void TfrmDes::memDesKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    btnAddClick();
}

// Codes are checked before the text, and the focus goes to the first box that is lacking: with the
// first code filled and the second blank, it goes to txtMNo. Nothing is written in either case.
void TfrmDes::btnAddClick()
{
    const std::string text = text::trim(memDes.text());
    // Without both codes the row would belong to no account; without a text it says nothing.
    if (!codes_given()) {
        (text::trim(txtKNo.text()).empty() ? txtKNo : txtMNo).set_focus();
        return;
    }
    if (text.empty()) {
        memDes.set_focus();
        return;
    }
    // The insert names no id, so the database has to supply it.
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("insert into \"des\" (\"k#\", \"m#\", \"des\") values (:kno, :mno, :des)");
    adoqTemp.param("kno") = code_value(txtKNo.text());
    adoqTemp.param("mno") = code_value(txtMNo.text());
    adoqTemp.param("des") = text;
    adoqTemp.exec_sql();
    // The list is read again because the insert went through another query and the open rows do
    // not contain it.
    init_adoqDes(txtKNo.text(), txtMNo.text());
    memDes.clear();
    memDes.set_focus();
}

// Asks first, then needs both codes, and returns quietly if one is blank. Matching is left to
// rows_titled instead of an equality in the SQL, and the rows found are deleted by id: three
// stored copies mean three deletes and one commit.
void TfrmDes::btnDelClick()
{
    if (services().message_box(kAskDelete, "", ui::MessageKind::Confirmation, ui::Buttons::YesNo) != ui::ModalResult::Yes)
        return;
    // Kept in local copies, because the boxes are emptied before the list is reloaded for the same
    // account.
    const std::string kno = text::trim(txtKNo.text());
    const std::string mno = text::trim(txtMNo.text());
    if (kno.empty() || mno.empty()) return;
    auto& c = prog.dmHoruf.ADOConnection;
    // Every copy of the text goes, whichever keyboard typed the stored ones, or none does.
    db::Transaction transaction(c);
    for (const auto& row : ce::rows_titled(c, "select \"id\", \"des\" from \"des\" where \"k#\" = :kno and \"m#\" = :mno",
                                           { { "kno", code_value(kno) }, { "mno", code_value(mno) } }, 1,
                                           text::trim(memDes.text())))
        ce::exec(c, "delete from \"des\" where \"id\" = :id", { { "id", std::int64_t { std::stoll(row[0]) } } });
    transaction.commit();
    txtKNo.clear();
    cmbKName.set_text({});
    txtMNo.clear();
    cmbMName.set_text({});
    memDes.clear();
    // The boxes are blank by now, so codes_given is false and the remaining descriptions are shown
    // read-only.
    init_adoqDes(kno, mno);
}

void TfrmDes::BitBtn9Click() { close(); }

// Runs before a grid row is stored, and throwing from here stops the post. Both codes are written
// on each post, so a new row receives its account and an edited one takes the account now in the
// boxes.
void TfrmDes::adoqDesBeforePost(db::Query& query)
{
    if (!codes_given()) throw std::logic_error("شرح فقط زير يک حساب کل و معين ثبت مي شود");
    const std::string text = query.field("des").as_string();
    // Counts characters, not bytes: a Persian letter takes two bytes in UTF-8, so a text of 300
    // such letters is 600 bytes long and still passes the limit of 500.
    if (forms::utf8::length(text) > kDesLength)
        throw std::length_error("شرح حداکثر 500 حرف دارد");
    query.field("k#") = code_value(txtKNo.text());
    query.field("m#") = code_value(txtMNo.text());
}

// Each caption beside the account's code and title and beside the description, the three
// picture buttons at the far end, and the descriptions taking the room left.
void TfrmDes::lay_out()
{
    using A = forms::Arrangement;
    // Short codes beside titles of up to 150 characters.
    for (forms::Edit* code : { &txtKNo, &txtMNo }) code->set_width(80);
    for (forms::ComboBox* title : { &cmbKName, &cmbMName }) title->set_width(300);
    // The title boxes and the grid are the parts that fill spare room, while the stretch below the
    // three buttons takes up the height left in their column.
    set_arrangement(A::column({
        A::row({
            A::fields({ { Label1, A::row({ txtKNo, A::fill(cmbKName) }) },
                        { Label2, A::row({ txtMNo, A::fill(cmbMName) }) },
                        { Label3, memDes } }),
            A::column({ btnAdd, btnDel, BitBtn9, A::stretch() }),
        }),
        A::fill(DBGrid1),
    }));
}
