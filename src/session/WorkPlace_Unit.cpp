/*
 * Keeps the register of workplaces in the settings and, with it, the databases the entries point
 * to. The lookup functions read the settings on each call, so the grid and the combo box are only
 * copies that fill_list rebuilds after a change. Creating copies a similar workplace's database,
 * empties the tables that are not kept and only then writes the entry; renaming touches the entry
 * alone; deleting removes the entry first and the database after it. The selection travels by name
 * through the hidden txtSelected, and find_by_name turns it back into an index.
 */
#include "session/WorkPlace_Unit.h"

#include "platform/db/engine.h"
#include "platform/db/query.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace workplaces {

namespace {

// "w12" gives 12, anything else -1.
int index_of_key(const std::string& key)
{
    // A "d" key counts like a "w" key, so "d12" gives 12 too, and a workplace with only a database
    // key still raises the largest index.
    if (key.size() < 2 || (key[0] != 'w' && key[0] != 'W' && key[0] != 'd' && key[0] != 'D'))
        return -1;
    // At most six digits are taken, which keeps std::stoi within int: "w999999" gives 999999,
    // "w1234567" gives -1.
    if (key.size() > 7 || !std::all_of(key.begin() + 1, key.end(), [](unsigned char c) { return std::isdigit(c); }))
        return -1;
    return std::stoi(key.substr(1));
}

std::string name_of(const ini::IniFile& settings, int n)
{
    return settings.read_string(kSection, "w" + std::to_string(n));
}

}  // namespace

int largest_index(const ini::IniFile& settings)
{
    int largest = -1;
    for (const auto& key : settings.section_keys(kSection))
        largest = std::max(largest, index_of_key(key));
    return largest;
}

std::vector<Entry> read_list(const ini::IniFile& settings)
{
    std::vector<Entry> list;
    // With no usable key the largest index is -1 and the loop does not run. A gap reads as an
    // empty name and is passed over, so names at 0 and 2 give two entries that keep the indexes 0
    // and 2.
    const int last = largest_index(settings);
    for (int n = 0; n <= last; ++n) {
        std::string name = name_of(settings, n);
        if (!name.empty())
            list.push_back({ n, std::move(name), settings.read_string(kSection, "d" + std::to_string(n)) });
    }
    return list;
}

std::optional<Entry> find_by_name(const ini::IniFile& settings, const std::string& name)
{
    for (auto& entry : read_list(settings))
        if (entry.name == name)
            return entry;
    return std::nullopt;
}

int free_index(const ini::IniFile& settings)
{
    int n = 0;
    // Fills gaps first: with names at 0, 1 and 3 it gives 2. The "d" key is not looked at, so an
    // index with a database but no name counts as free.
    while (!name_of(settings, n).empty())
        ++n;
    return n;
}

// Returns its own argument so that the check can stand inside a call; the reference is good only
// as long as that string lives.
const std::string& checked_catalogue(const std::string& name)
{
    // The unsigned char matters: std::isdigit and std::isalnum are undefined for a negative char,
    // which a byte of Persian text can be.
    const bool plain = !name.empty() && name.size() <= 120 && !std::isdigit(static_cast<unsigned char>(name[0]))
        && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (!plain)
        throw std::invalid_argument("'" + name + "' نام پايگاه داده اي نيست که اين سيستم به کار مي برد");
    return name;
}

bool is_system_catalogue(const std::string& name)
{
    for (const char* own : { "master", "Quenfor", "dravinel" })
        if (os::iequals(name, own))
            return true;
    return false;
}

std::string file_name_part(const std::string& title)
{
    std::string part;
    // Works on bytes: those of a multi-byte UTF-8 letter are 0x80 or higher and pass unchanged.
    // "A/B: 1." becomes "A_B_ 1", its last dot going in the loop below, and a title of dots alone
    // comes out empty.
    for (const unsigned char c : title) {
        const bool unsafe = c < 0x20 || c == 0x7f || std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
        part += unsafe ? '_' : static_cast<char>(c);
    }
    // Windows drops trailing dots and blanks, and "." and ".." are no file names.
    while (!part.empty() && (part.back() == '.' || part.back() == ' '))
        part.pop_back();
    if (part.size() > 150)
        part.resize(150);   // a UTF-8 sequence cut here still makes a valid file name on Linux
    return part;
}

}  // namespace workplaces

namespace {

const char* const kHeading = "مدیریت محیط های کاری";
const char* const kColumnRow = "ردیف";
const char* const kColumnName = "عنوان";
const char* const kPageCreate = "ایجاد محیط کاری جدید";
const char* const kLabelName = "عنوان";
const char* const kLabelSimilar = "مشابه";
const char* const kCreate = "ایجاد";
const char* const kPageEdit = "ویرایش";
const char* const kEdit = "ویرایش";
const char* const kPageDelete = "حذف";
const char* const kDelete = "حذف";
const char* const kExit = "خروج";
const char* const kNoName = "برای ایجاد نوشتن عنوان الزامی است";
const char* const kNoSimilar = "برای ایجاد انتخاب محیط مشابه الزامی است";
const char* const kCreated = "محیط کاری جدید با موفقیت ذخیره شد";
const char* const kCreateFailed = "بعلت بروز خطا عملیات انجام نشد";
const char* const kNoEditSelection = "برای ویرایش ، انتخاب نام مورد نظر الزامی است";
const char* const kNoDeleteSelection = "برای حذف ، انتخاب نام مورد نظر الزامی است";
const char* const kDeleteCurrent = "حذف محیط کاری که هم اکنون در آن قرار دارید امکان پذیر نمی باشد";
const char* const kDeleteConfirm = "آیا مطمئن هستید که می خواهید حذف کنید؟";
const char* const kNameRequired = "نوشتن عنوان الزامی است";
// The index from free_index follows it, so index 3 gets the database DZoda3, a name that
// checked_catalogue accepts.
const char* const kNewPrefix = "DZoda";

// The tables a new workplace keeps: the chart's top levels and the settings.
const std::array<const char*, 5> kKeptTables = { "Kol", "Moein", "microsoft_sql", "controls_velmoran", "dtproperties" };

// make_database deletes the rows of each table for which this is false, so a table whose content
// new workplaces must inherit has to be in kKeptTables.
bool kept(const std::string& table)
{
    return std::any_of(kKeptTables.begin(), kKeptTables.end(), [&](const char* k) { return os::iequals(table, k); });
}

}  // namespace

TfrmWorkPlace::TfrmWorkPlace(Program& prog)
    : forms::Form(prog.services, "frmWorkPlace")
    , prog(prog)
{
    set_caption(kHeading);
    set_bidi_mode(forms::BidiMode::RightToLeft);
    set_position(forms::Position::ScreenCenter);
    set_border_style(forms::BorderStyle::Dialog);
    set_key_preview(false);
    StringGrid1.set_col_count(2);
    StringGrid1.set_fixed_rows(1);
    StringGrid1.set_col_width(1, 400);
    txtSelected.set_visible(false);
    TabSheet1.set_caption(kPageCreate);
    TabSheet2.set_caption(kPageEdit);
    TabSheet3.set_caption(kPageDelete);
    Label1.set_caption(kLabelName);
    Label2.set_caption(kLabelSimilar);
    Label3.set_caption(kLabelName);
    cmbSimilar.set_style(forms::ComboStyle::DropDownList);
    btnCreatGroup.set_caption(kCreate);
    btnEditGroup.set_caption(kEdit);
    btnDelete.set_caption(kDelete);
    btnExit.set_caption(kExit);
    btnExit.set_cancel(true);
    btnExit.set_modal_result(ui::ModalResult::Cancel);
    PageControl1.set_active_page(&TabSheet1);
    lay_out();
    wire_events();
}

void TfrmWorkPlace::wire_events()
{
    on_show = [this] { FormShow(); };
    on_resize = [this] { FormResize(); };
    StringGrid1.on_click = [this] { StringGrid1Click(); };
    PageControl1.on_change = [this] { PageControl1Change(); };
    btnCreatGroup.on_click = [this] { btnCreatGroupClick(); };
    btnEditGroup.on_click = [this] { btnEditGroupClick(); };
    btnDelete.on_click = [this] { btnDeleteClick(); };
    txtCreatName.on_key_down = [this](forms::KeyEvent& e) { txtCreatNameKeyDown(e); };
    txtCreatName.on_key_press = [this](forms::KeyPressEvent& e) { txtCreatNameKeyPress(e); };
    cmbSimilar.on_key_press = [this](forms::KeyPressEvent& e) { cmbSimilarKeyPress(e); };
    txtEditName.on_key_press = [this](forms::KeyPressEvent& e) { txtEditNameKeyPress(e); };
}

// The same settings object that the backup of all workplaces reads, so an entry written here is
// seen there without a reload.
ini::IniFile& TfrmWorkPlace::settings()
{
    return prog.frmPass.myIniFile1;
}

void TfrmWorkPlace::inform(const std::string& text)
{
    services().message_box(text, "", ui::MessageKind::Information, ui::Buttons::Ok);
}

void TfrmWorkPlace::FormShow()
{
    StringGrid1.set_cell(0, 0, kColumnRow);
    StringGrid1.set_cell(1, 0, kColumnName);
    fill_list();
    clear_selection();
}

void TfrmWorkPlace::fill_list()
{
    const auto list = workplaces::read_list(settings());
    // One row for the heading and at least one under it, so an empty list leaves a blank row.
    // Clicking that row selects an empty name, which rename and delete refuse.
    StringGrid1.set_row_count(std::max<int>(2, static_cast<int>(list.size()) + 1));
    StringGrid1.clear_rows();
    cmbSimilar.items().clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        StringGrid1.set_cell(0, row, std::to_string(row));
        StringGrid1.set_cell(1, row, list[i].name);
        cmbSimilar.items().add(list[i].name);
    }
}

void TfrmWorkPlace::clear_selection()
{
    txtSelected.set_text("", forms::AllowCallback::No);
}

void TfrmWorkPlace::StringGrid1Click()
{
    txtSelected.set_text(StringGrid1.cell(StringGrid1.col(), StringGrid1.row()), forms::AllowCallback::No);
    if (PageControl1.active_page() == &TabSheet2)
        set_focus(txtEditName);
}

void TfrmWorkPlace::PageControl1Change()
{
    if (PageControl1.active_page() == &TabSheet1)
        set_focus(txtCreatName);
    else if (PageControl1.active_page() == &TabSheet2)
        set_focus(txtEditName);
}

void TfrmWorkPlace::btnCreatGroupClick()
{
    clear_selection();
    const std::string name = txtCreatName.text();
    if (name.empty()) {
        inform(kNoName);
        set_focus(txtCreatName);
        return;
    }
    // The item index tells a choice from none. The name is then looked up in the settings, so a
    // choice no longer registered is treated as no choice.
    const auto similar = cmbSimilar.item_index() < 0 ? std::nullopt
                                                      : workplaces::find_by_name(settings(), cmbSimilar.text());
    if (!similar) {
        inform(kNoSimilar);
        set_focus(cmbSimilar);
        return;
    }
    try {
        const int n = workplaces::free_index(settings());
        const std::string target = kNewPrefix + std::to_string(n);
        // An entry written first would name an older database of that name, or none.
        make_database(similar->database, target);
        settings().write_string(workplaces::kSection, "w" + std::to_string(n), name);
        settings().write_string(workplaces::kSection, "d" + std::to_string(n), target);
    } catch (const std::exception&) {
        services().message_box(kCreateFailed, "", ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    inform(kCreated);
    txtCreatName.set_text("", forms::AllowCallback::No);
    cmbSimilar.set_item_index(-1);
    set_focus(txtCreatName);
    fill_list();
}

void TfrmWorkPlace::make_database(const std::string& source, const std::string& target)
{
    db::Connection& accounting = prog.dmHoruf.ADOConnection;
    // The index can be free in the settings while its database still exists, since a delete erases
    // the keys before it drops. The creation then stops here, before a file is written or the
    // connection is switched.
    if (accounting.database_exists(target))
        throw std::runtime_error("پايگاه داده " + target + " از قبل وجود دارد");

    const auto folder = os::resolve_path(prog.frmPass.strDrive, "Zoda_vusk/DB");
    os::ensure_folder(folder);
    const auto transfer = folder / (target + ".Quenfor");
    const std::string back_to = accounting.database();
    // The rest of the program works through this connection too, so back_to returns it to its own
    // database on the normal way out and on the failing one.
    accounting.use_database("master");
    try {
        // The copy is made by backing source up to the transfer file and restoring that file under
        // the new name. Only source needs the check, since target is built from kNewPrefix and a
        // number.
        accounting.backup_database(workplaces::checked_catalogue(source), transfer);
        accounting.restore_database(target, transfer);
    } catch (...) {
        accounting.use_database(back_to);
        os::delete_file(transfer);
        throw;
    }
    accounting.use_database(back_to);

    // The deletes below name tables without a database, so the connection decides whose rows go.
    // They run on adocTemp, opened on target; sent through accounting they would empty the book in
    // use.
    db::Connection& temp = prog.dmHoruf.adocTemp;
    temp.close();
    temp.set_connection_string(prog.frmPass.str1 + target + prog.frmPass.str2 + prog.frmPass.strComputerName);
    temp.open();
    try {
        db::Query query(temp);
        for (const auto& table : temp.table_names()) {
            if (kept(table))
                continue;
            query.close();
            query.sql().clear();
            query.sql().add("delete from " + db::quote_identifier(table));
            query.exec_sql();
        }
    } catch (...) {
        temp.close();
        os::delete_file(transfer);
        throw;
    }
    os::delete_file(transfer);
    temp.close();
}

void TfrmWorkPlace::btnEditGroupClick()
{
    if (txtSelected.text().empty()) {
        inform(kNoEditSelection);
        set_focus(StringGrid1);
        return;
    }
    // Only the "w" key is written, so the workplace keeps its index and its database. A name that
    // is not registered changes nothing.
    if (const auto entry = workplaces::find_by_name(settings(), txtSelected.text()))
        settings().write_string(workplaces::kSection, "w" + std::to_string(entry->index), txtEditName.text());
    fill_list();
    clear_selection();
    txtEditName.set_text("", forms::AllowCallback::No);
}

void TfrmWorkPlace::btnDeleteClick()
{
    if (txtSelected.text().empty()) {
        inform(kNoDeleteSelection);
        set_focus(StringGrid1);
        return;
    }
    const auto entry = workplaces::find_by_name(settings(), txtSelected.text());
    if (!entry)
        return;
    // The current workplace is recognised by its database and not by its title, since nothing here
    // keeps two workplaces from sharing a title.
    if (os::iequals(entry->database, settings().read_string("Setting", "dbname"))) {
        services().message_box(kDeleteCurrent, "", ui::MessageKind::Warning, ui::Buttons::Ok);
        set_focus(StringGrid1);
        return;
    }
    if (services().message_box(kDeleteConfirm, "", ui::MessageKind::Confirmation, ui::Buttons::YesNo)
        != ui::ModalResult::Yes)
        return;
    // entry is a copy, so its database name is still at hand after the keys are gone. With the
    // name erased, free_index can give the index to the next creation.
    settings().erase_key(workplaces::kSection, "w" + std::to_string(entry->index));
    settings().erase_key(workplaces::kSection, "d" + std::to_string(entry->index));
    fill_list();
    clear_selection();
    // Only a database of this installation's list, and never one of the suite's own.
    if (entry->database.empty())
        return;
    if (workplaces::is_system_catalogue(entry->database))
        throw std::invalid_argument("پايگاه داده " + entry->database + " از پايگاه هاي خود سيستم است و حذف نمي شود");
    prog.dmHoruf.ADOConnection.drop_database(workplaces::checked_catalogue(entry->database));
}

// Enter or Down leads on to the opened combo box, where Enter starts the creation through
// cmbSimilarKeyPress, so the page can be worked from the keyboard alone.
void TfrmWorkPlace::txtCreatNameKeyDown(forms::KeyEvent& e)
{
    if (e.key != forms::Key::Enter && e.key != forms::Key::Down)
        return;
    e.clear();
    if (txtCreatName.text().empty()) {
        inform(kNameRequired);
        return;
    }
    set_focus(cmbSimilar);
    cmbSimilar.drop_down();
}

void TfrmWorkPlace::txtCreatNameKeyPress(forms::KeyPressEvent& e)
{
    // Names are stored with the Arabic letters, as every other text of the system.
    forms::arabic_letters(e);
}

void TfrmWorkPlace::cmbSimilarKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch == "\r") {
        e.clear();
        btnCreatGroupClick();
    }
}

void TfrmWorkPlace::txtEditNameKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch == "\r") {
        e.clear();
        btnEditGroupClick();
    }
}

// A grid 700 wide with a number column of 64 gives 700 - 64 - 24 = 612; at a width of 450 the
// difference is 362, so the floor of 400 holds.
void TfrmWorkPlace::FormResize()
{
    // The name column takes what the number column leaves.
    StringGrid1.set_col_width(1, std::max(400, StringGrid1.width() - StringGrid1.col_width(0) - 24));
}

// The list of workplaces over the pages that create, rename and delete one.
void TfrmWorkPlace::lay_out()
{
    using A = forms::Arrangement;
    TabSheet1.set_arrangement(A::column({
        A::fields({ { Label1, txtCreatName }, { Label2, cmbSimilar } }),
        A::buttons({ btnCreatGroup }),
    }));
    TabSheet2.set_arrangement(A::column({ A::fields({ { Label3, txtEditName } }), A::buttons({ btnEditGroup }) }));
    TabSheet3.set_arrangement(A::column({ A::stretch(), A::buttons({ btnDelete }) }));
    set_arrangement(A::column({ A::fill(StringGrid1), txtSelected, PageControl1, A::buttons({ btnExit }) }));
}
