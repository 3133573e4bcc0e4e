#include "vouchers/Sanad_Unit.h"

#include "accounts/Chart.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/forms/utf8.h"
#include "session/Program.h"
#include "session/ShamsiDate.h"
#include "session/Text.h"
#include "vouchers/VoucherNumbers.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <utility>

namespace {

constexpr const char* kYes = "بلي";
constexpr const char* kEmptyDate = "  /  /  ";
constexpr forms::Color kFocusColour = 0x005EFFFF;

constexpr int colRno = 0;
constexpr int colKol = 1;
constexpr int colMoein = 2;
constexpr int colT1 = 3;
constexpr int colDes = 11;
constexpr int colBed = 12;
constexpr int colBes = 13;

const char* const kFields[14] = { "rno", "k#", "m#", "t#1", "t#2", "t#3", "t#4", "t#5", "t#6", "t#7", "t#8", "des", "bed", "bes" };

std::string detail_field(int level) { return "t#" + std::to_string(level); }

// Rials have no fraction: a decimal point would otherwise vanish and make 1.5 into 15.
bool is_decimal_point(const std::string& ch) { return ch == "." || ch == "\u066B"; }

constexpr const char* kWholeRials = "مبلغ باید عدد صحیح ریال باشد";

// A whole number with leading blanks allowed, as the date test reads month and day.
std::optional<int> read_number(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i == s.size()) return std::nullopt;
    int n = 0;
    for (; i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
        n = n * 10 + (s[i] - '0');
    }
    return n;
}

// The server refuses a text longer than its column; the embedded store would not.
void check_length(const std::string& column, const std::string& text, std::size_t limit)
{
    if (forms::utf8::split(text).size() > limit)
        throw db::DbError(db::ErrorKind::Constraint, 8152, "String or binary data would be truncated (column '" + column + "')");
}

std::vector<std::string> names_of(const std::vector<chart::Account>& accounts)
{
    std::vector<std::string> out;
    for (const auto& a : accounts) out.push_back(a.name);
    return out;
}

// The first column of every row, as the name lists take it.
std::vector<std::string> first_column_of(db::Query& q)
{
    q.open();
    std::vector<std::string> out;
    for (; !q.eof(); q.next()) out.push_back(q.field(0).as_string());
    return out;
}

}  // namespace

TfrmSanad::TfrmSanad(Program& prog)
    : forms::Form(prog.services, "frmSanad")
    , adoqbs(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_window_state(forms::WindowState::Maximized);
    lblSno.set_caption("شماره سند");
    lblAtf.set_caption("شماره عطف");
    lblSecondary.set_caption("شماره فرعی");
    lblDate.set_caption("تاريخ");
    lblAttach.set_caption("تعداد ضمايم");
    lblSDes.set_caption("شــرح سند");
    lblDes.set_caption("شـــــــــــرح");
    txtSno1.set_visible(false);
    txtAtf.set_read_only(true);
    txtAtf.set_tab_stop(false);
    txtSDes.set_max_length(500);   // the width of the header's description column
    txtAttach.set_font_color(forms::clRed);
    pnlEDate.set_visible(false);
    txtEDate.set_edit_mask("!99/99/00;1;_");
    pnlSums.set_enabled(false);
    pnlSums.set_visible(false);
    btnSave.set_visible(false);
    Button1.set_visible(false);
    btnExit.set_visible(false);
    btnExit.set_cancel(true);
    cmbKol.set_auto_complete(true);
    lblKol.set_caption("كــــــــــــــل");
    lblMoein.set_caption("معيــــــــــن");
    lblT1.set_caption("تفصيـــــــــل");
    lblT2.set_caption("ريـــزتفصيل");
    const std::string riz = "ريزتفصيل1";
    for (int level = 3; level <= 8; ++level) {
        detail_label(level).set_caption(riz.substr(0, riz.size() - 1) + std::to_string(level - 2));
    }
    for (int level = 1; level <= 8; ++level) detail_box(level).set_enabled(false);
    mnuNew.set_shortcut("F4");
    mnuSave.set_shortcut("F10");
    mnuPick.set_shortcut("F3");
    mnuDefine.set_shortcut("F12");
    mnuUndo.set_shortcut("Ctrl+B");
    set_popup_menu(&pmnuSanad);
    pmnuSanad.set_auto_popup(false);
    build_grid();
    lay_out();
    wire_events();
}

void TfrmSanad::build_grid()
{
    const char* titles[14] = { "رديف", "كل", "معين", "تفصيل", "ريزتفصيل", "", "", "", "", "", "", "شرح", "بدهكار", "بستانكار" };
    const int widths[14] = { 40, 55, 50, 55, 60, 60, 60, 60, 62, 54, 60, 210, 100, 100 };
    const std::string riz = "ريزتفصيل1";
    for (int i = 0; i < 14; ++i) {
        std::string title = titles[i];
        if (i >= 5 && i <= 10) title = riz.substr(0, riz.size() - 1) + std::to_string(i - 4);
        DBGrid1.add_column(kFields[i], title, widths[i]);
    }
    DBGrid1.column(colRno).set_read_only(true);
    DBGrid1.column(colBed).set_display_format("#,##0");
    DBGrid1.column(colBes).set_display_format("#,##0");
    forms::GridOptions options = DBGrid1.options();
    options.tabs = true;
    DBGrid1.set_options(options);
    DBGrid1.set_data_source(&adoqbs);
    DBGrid1.row_color = [](int recno) -> std::optional<forms::Color> {
        return recno % 2 == 0 ? forms::Color(0x00EDE8D9) : forms::Color(0x00F2F5FF);
    };
}

void TfrmSanad::wire_events()
{
    on_create = [this] { FormCreate(); };
    on_show = [this] { FormShow(); };
    on_activate = [this] { FormActivate(); };
    on_close_query = [this](bool& can_close) { FormCloseQuery(can_close); };
    on_close = [this](forms::CloseAction& action) { FormClose(action); };
    btnSave.on_click = [this] { btnSaveClick(); };
    Button1.on_click = [this] { Button1Click(); };
    btnExit.on_click = [this] { btnExitClick(); };
    mnuNew.on_click = [this] { new_sanad(); };
    mnuSave.on_click = [this] { btnSave.click(); };
    mnuPick.on_click = [this] { F3Pick(); };
    mnuDefine.on_click = [this] { F12Define(); };
    mnuUndo.on_click = [this] { undo_row(); };
    txtSno.on_change = [this] { txtSnoChange(); };
    // A number typed on a Persian layout is the same number.
    txtSno.on_key_press = [](forms::KeyPressEvent& e) {
        if (auto digit = forms::latin_digit(e.ch)) e.ch = *digit;
    };
    txtDate.on_key_down = [this](forms::KeyEvent& e) { txtDateKeyDown(e); };
    txtDate.on_exit = [this] { txtDateExit(); };
    txtDate.on_dbl_click = [this] { complete_date(); };
    txtAttach.on_key_press = [this](forms::KeyPressEvent& e) { txtAttachKeyPress(e); };
    txtAttach.on_change = [this] { txtAttachChange(); };
    txtAttach.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter || e.key == forms::Key::Down) { txtSDes.set_focus(); e.clear(); }
        else if (e.key == forms::Key::Right) { txtDate.set_focus(); e.clear(); }
    };
    txtSDes.on_key_down = [this](forms::KeyEvent& e) { txtSDesKeyDown(e); };
    txtSecondary.on_key_press = [this](forms::KeyPressEvent& e) { txtSecondaryKeyPress(e); };
    for (forms::Edit* box : { &txtSno, static_cast<forms::Edit*>(&txtDate), &txtAttach, &txtSDes }) header_colours(*box);
    DBGrid1.on_key_press = [this](forms::KeyPressEvent& e) { DBGrid1KeyPress(e); };
    DBGrid1.on_key_down = [this](forms::KeyEvent& e) { DBGrid1KeyDown(e); };
    DBGrid1.on_col_enter = [this] { DBGrid1ColEnter(); };
    DBGrid1.on_cell_click = [this](forms::GridColumn*) { forms::swallow_errors([&] { show_row_titles(); }); };
    adoqbs.on_after_scroll = [this](db::Query&) { adoqbsAfterScroll(); };
    adoqbs.on_before_cancel = [this](db::Query& q) {
        if (q.state() == db::DatasetState::Insert) {
            const std::string rno = q.field("rno").as_string();
            if (!rno.empty()) m_cancelled_rno = db::to_int64(rno);
        }
    };
    adoqbs.on_after_cancel = [this](db::Query&) {
        if (m_cancelled_rno) {
            const auto rno = *m_cancelled_rno;
            m_cancelled_rno.reset();
            adoqbsAfterCancel(rno);
        }
    };
    adoqbs.on_new_record = [this](db::Query&) { adoqbsNewRecord(); };
    txtSumBed.on_change = [this] { txtSumChange(); };
    txtSumBes.on_change = [this] { txtSumChange(); };
    cmbKol.on_select = [this] { cmbKolSelect(); };
    cmbMoein.on_select = [this] { cmbMoeinSelect(); };
    for (int level = 1; level <= 8; ++level) detail_box(level).on_select = [this, level] { cmbTSelect(level); };
    // Enter in an upper name box goes to the code column of its level, where Enter checks it.
    const std::pair<forms::ComboBox*, int> to_column[]
        = { { &cmbKol, colKol }, { &cmbMoein, colMoein }, { &cmbT1, colT1 }, { &cmbT2, colT1 + 1 } };
    for (const auto& [box, col] : to_column) {
        box->on_key_down = [this, box, col](forms::KeyEvent& e) {
            if (e.key != forms::Key::Enter || box->dropped_down()) return;
            e.clear();
            go_column(col);
        };
        header_colours(*box);
    }
}

void TfrmSanad::header_colours(forms::Edit& box)
{
    box.on_enter = [&box] { box.set_color(kFocusColour); };
    box.on_exit = [&box, previous = box.on_exit] {
        box.set_color(forms::clWhite);
        if (previous) previous();
    };
}

forms::ComboBox& TfrmSanad::detail_box(int level)
{
    forms::ComboBox* boxes[8] = { &cmbT1, &cmbT2, &cmbT3, &cmbT4, &cmbT5, &cmbT6, &cmbT7, &cmbT8 };
    return *boxes[level - 1];
}

forms::Label& TfrmSanad::detail_label(int level)
{
    forms::Label* labels[8] = { &lblT1, &lblT2, &lblT3, &lblT4, &lblT5, &lblT6, &lblT7, &lblT8 };
    return *labels[level - 1];
}

// ---- store operations ----------------------------------------------------------------

void TfrmSanad::save_log_file(const std::string& message, std::int64_t sno)
{
    prog.frmPass.save_log_file(message, sno);
}

void TfrmSanad::prepare(db::Query& q, const std::string& sql, std::initializer_list<Bind> binds)
{
    q.close();
    q.sql().clear();
    q.sql().add(sql);
    for (const auto& name : q.param_names()) {
        if (name == "y") q.param("y") = prog.frmMain.strCurrentYear;
        else if (name == "key") q.param("key") = db::to_int64(working_key());
    }
    for (const auto& bind : binds) q.param(bind.name) = bind.value;
}

// A statement under the working key reads the key and its lines at one moment: another
// workstation's save may move both in between.
void TfrmSanad::key_guard(std::optional<db::Transaction>& t, const std::string& sql)
{
    auto& c = prog.dmHoruf.ADOConnection;
    if (!m_loaded && sql.find(":key") != std::string::npos && !c.in_transaction()) t.emplace(c);
}

std::int64_t TfrmSanad::number_of(const std::string& sql, std::initializer_list<Bind> binds)
{
    std::optional<db::Transaction> t;
    key_guard(t, sql);
    db::Query q(prog.dmHoruf.ADOConnection);
    prepare(q, sql, binds);
    q.open();
    const std::int64_t n = q.field(0).as_integer();
    if (t) t->commit();
    return n;
}

bool TfrmSanad::any_row(const std::string& sql, std::initializer_list<Bind> binds)
{
    std::optional<db::Transaction> t;
    key_guard(t, sql);
    db::Query q(prog.dmHoruf.ADOConnection);
    prepare(q, sql, binds);
    q.open();
    const bool found = !q.is_empty();
    if (t) t->commit();
    return found;
}

int TfrmSanad::run(const std::string& sql, std::initializer_list<Bind> binds)
{
    auto& c = prog.dmHoruf.ADOConnection;
    // A write under the working key waits for a save that may be moving the key, and only
    // then reads it.
    std::optional<db::Transaction> t;
    if (!c.in_transaction()) t.emplace(c);
    db::Query q(c);
    prepare(q, sql, binds);
    const int affected = q.exec_sql();
    if (t) t->commit();
    return affected;
}

int TfrmSanad::calc_s_number()
{
    return static_cast<int>(vouchers::next_saved_number(prog.dmHoruf.ADOConnection, prog.frmMain.strCurrentYear));
}

int TfrmSanad::calc_atf_number()
{
    return static_cast<int>(vouchers::next_atf_number(prog.dmHoruf.ADOConnection, prog.frmMain.strCurrentYear));
}

void TfrmSanad::set_next_rno()
{
    const std::int64_t rno = top_stored_line().first + 1;
    ensure_edit();
    set_cell("rno", rno);
}

// The rows query holds the voucher's stored lines (the key is this window's alone), so
// their highest number and its description are read from it, not from the store.
std::pair<std::int64_t, std::string> TfrmSanad::top_stored_line()
{
    std::pair<std::int64_t, std::string> top { 0, {} };
    if (!adoqbs.active()) return top;
    const int rno = adoqbs.field("rno").index();
    const int des = adoqbs.field("des").index();
    const bool inserting = adoqbs.state() == db::DatasetState::Insert;
    for (int i = 0; i < adoqbs.record_count(); ++i) {
        if (inserting && i == adoqbs.recno()) continue;
        const std::string text = text::trim(db::to_text(adoqbs.value_at(i, rno)));
        if (text.empty()) continue;
        const std::int64_t n = db::to_int64(text);
        if (n > top.first) top = { n, db::to_text(adoqbs.value_at(i, des)) };
    }
    return top;
}

bool TfrmSanad::if_sanad_in_hs_exist(std::int64_t sno)
{
    return any_row("select 1 from \"hs\" where \"s#\" = :s and \"syear\" = :y", { { "s", sno } });
}

bool TfrmSanad::if_sanad_fixed(std::int64_t sno)
{
    return any_row("select 1 from \"hs\" where \"s#\" = :s and \"syear\" = :y and \"fix\" = :yes",
                   { { "s", sno }, { "yes", std::string(kYes) } });
}

bool TfrmSanad::if_rno_exists(std::int64_t rno)
{
    return any_row("select 1 from \"bs\" where \"s#\" = :key and \"syear\" = :y and \"rno\" = :r", { { "r", rno } });
}

void TfrmSanad::load_sanad_header()
{
    std::optional<db::Transaction> t;
    key_guard(t, ":key");
    prepare(adoqTemp, "select * from \"hs\" where \"s#\" = :key and \"syear\" = :y");
    adoqTemp.open();
    if (t) t->commit();
    if (adoqTemp.is_empty()) {
        txtDate.clear();
        txtAttach.set_text("0");
        txtSDes.clear();
        txtAtf.clear();
        txtSecondary.clear();
        return;
    }
    txtDate.set_text(adoqTemp.field(1).as_string());
    txtAttach.set_text(adoqTemp.field(4).as_string());
    txtSDes.set_text(adoqTemp.field(5).as_string());
    txtAtf.set_text(adoqTemp.field("atf").as_string());
    txtSecondary.set_text(adoqTemp.field("secondary").as_string());
    adoqTemp.close();
}

void TfrmSanad::open_sanad_rows()
{
    std::optional<db::Transaction> t;
    key_guard(t, ":key");
    const std::int64_t key = db::to_int64(working_key());
    m_reloading = true;
    adoqbs.close();
    adoqbs.sql().clear();
    adoqbs.sql().add("select \"s#\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"t#3\", \"t#4\", \"t#5\", \"t#6\", \"t#7\", \"t#8\",");
    // The follow-up and bank columns ride along unshown, so that a new line is written by
    // the rows query itself in one statement.
    adoqbs.sql().add("\"des\", \"bed\", \"bes\", \"syear\", \"edate\", \"rno\", \"ch#\", \"alarmdate\", \"alarmdes\", \"bank\" from \"bs\"");
    adoqbs.sql().add("where \"s#\" = :key and \"syear\" = :y order by \"rno\"");
    adoqbs.param("key") = key;
    adoqbs.param("y") = prog.frmMain.strCurrentYear;
    try {
        adoqbs.open();
    } catch (...) {
        m_reloading = false;
        throw;
    }
    m_reloading = false;
    if (t) t->commit();
}

void TfrmSanad::insert_into_bs()
{
    const std::string kol = cell("k#");
    if (kol != prog.frmMain.strDaryaftaniCode && kol != prog.frmMain.strPardakhtaniCode) {
        txtEDate.clear();
        txtCHNo.clear();
        cmbBank.clear();
    }
    check_row_lengths();
    check_length("bank", cmbBank.text(), 50);
    const std::int64_t rno = db::to_int64(cell("rno"));
    bool posted = false;
    try {
        // The line, its log row and the voucher's state are one durable commit. The key is
        // read under the same lock as the write: another workstation's save may have moved it.
        db::Transaction t(prog.dmHoruf.ADOConnection);
        save_log_file("ردیف " + std::to_string(rno) + " ثبت شد", db::to_int64(txtSno.text()));
        assign_line(db::to_int64(working_key()), rno);
        adoqbs.post();
        posted = true;
        mark_sanad_state();
        t.commit();
    } catch (...) {
        // The grid must not show a line the store does not hold.
        if (posted) forms::swallow_errors([&] { open_sanad_rows(); });
        throw;
    }
    keep_rno_order();
    clear_names();
    txtDes.clear();
    adoqbs.append();
    go_column(colKol);
    s1.clear();
    s2.clear();
    m_followup_ran = false;
}

void TfrmSanad::assign_line(std::int64_t key, std::int64_t rno)
{
    std::vector<std::pair<const char*, db::Value>> values = {
        { "s#", key }, { "k#", db::to_int64(cell("k#")) }, { "m#", db::to_int64(cell("m#")) },
        { "des", cell("des") }, { "bed", amount("bed") }, { "bes", amount("bes") },
        { "syear", prog.frmMain.strCurrentYear }, { "edate", txtEDate.text() }, { "rno", rno },
        { "ch#", txtCHNo.text() }, { "alarmdate", s1 }, { "alarmdes", s2 }, { "bank", cmbBank.text() },
    };
    for (int level = 1; level <= 8; ++level) set_cell(detail_field(level), db::to_int64(cell(detail_field(level))));
    for (auto& [field, value] : values) set_cell(field, std::move(value));
}

// A line stored above others (a row opened by the insert-row command) takes its place.
void TfrmSanad::keep_rno_order()
{
    const int column = adoqbs.field("rno").index();
    std::int64_t before = 0;
    for (int i = 0; i < adoqbs.record_count(); ++i) {
        const std::string text = text::trim(db::to_text(adoqbs.value_at(i, column)));
        const std::int64_t n = text.empty() ? 0 : db::to_int64(text);
        if (n < before) {
            m_reloading = true;
            adoqbs.sort_by({ { "rno" } });
            m_reloading = false;
            return;
        }
        before = n;
    }
}

void TfrmSanad::check_row_lengths()
{
    check_length("des", cell("des"), 150);
    check_length("ch#", txtCHNo.text(), 15);
    check_length("alarmdes", s2, 150);
}

void TfrmSanad::bind_row_values(db::Query& q)
{
    q.param("k") = db::to_int64(cell("k#"));
    q.param("m") = db::to_int64(cell("m#"));
    for (int level = 1; level <= 8; ++level)
        q.param("t" + std::to_string(level)) = db::to_int64(cell(detail_field(level)));
    q.param("des") = cell("des");
    q.param("bed") = amount("bed");
    q.param("bes") = amount("bes");
    q.param("edate") = txtEDate.text();
    q.param("ch") = txtCHNo.text();
}

bool TfrmSanad::update_bs_row(std::int64_t rno)
{
    const std::string kol = cell("k#");
    if (kol != prog.frmMain.strDaryaftaniCode && kol != prog.frmMain.strPardakhtaniCode) {
        txtEDate.clear();
        txtCHNo.clear();
    }
    check_row_lengths();
    db::Transaction t(prog.dmHoruf.ADOConnection);
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("update \"bs\" set \"k#\" = :k, \"m#\" = :m, \"t#1\" = :t1, \"t#2\" = :t2, \"t#3\" = :t3, \"t#4\" = :t4,");
    q.sql().add("\"t#5\" = :t5, \"t#6\" = :t6, \"t#7\" = :t7, \"t#8\" = :t8, \"des\" = :des, \"bed\" = :bed, \"bes\" = :bes,");
    q.sql().add("\"edate\" = :edate, \"ch#\" = :ch");
    // Without the follow-up dialog for this store the line keeps the follow-up it has.
    if (m_followup_ran) q.sql().add(", \"alarmdate\" = :ad, \"alarmdes\" = :as");
    q.sql().add("where \"s#\" = :key and \"syear\" = :y and \"rno\" = :rno");
    bind_row_values(q);
    if (m_followup_ran) {
        q.param("ad") = s1;
        q.param("as") = s2;
    }
    q.param("key") = db::to_int64(working_key());
    q.param("y") = prog.frmMain.strCurrentYear;
    q.param("rno") = rno;
    if (q.exec_sql() == 0) return false;
    save_log_file("ردیف " + std::to_string(rno) + " ویرایش شد", db::to_int64(txtSno.text()));
    mark_sanad_state();
    t.commit();
    s1.clear();
    s2.clear();
    m_followup_ran = false;
    return true;
}

void TfrmSanad::mark_sanad_state()
{
    // A new voucher has no header yet: its state is written when it is saved. Without a
    // header the update touches nothing.
    if (!m_loaded) return;
    const std::int64_t key = db::to_int64(working_key());
    show_doc_sums();
    if (txtSumBed.text() != txtSumBes.text()) update_sanad_to_ufix(key);
    else update_sanad_to_temp(key);
}

void TfrmSanad::update_sanad_to_ufix(std::int64_t sno)
{
    run("update \"hs\" set \"ufix\" = :yes, \"tem\" = '' where \"s#\" = :s and \"syear\" = :y",
        { { "yes", std::string(kYes) }, { "s", sno } });
}

void TfrmSanad::update_sanad_to_temp(std::int64_t sno)
{
    run("update \"hs\" set \"tem\" = :yes, \"ufix\" = '' where \"s#\" = :s and \"syear\" = :y",
        { { "yes", std::string(kYes) }, { "s", sno } });
}

void TfrmSanad::fix_current_Sno(std::int64_t final_number)
{
    run("update \"bs\" set \"s#\" = :f where \"s#\" = :key and \"syear\" = :y", { { "f", final_number } });
}

void TfrmSanad::delete_temporary_rows()
{
    // Only the new voucher this window holds is discarded, even while a stored one is
    // shown; a loaded voucher is never touched, and the key is never a saved number.
    if (m_key_id == 0) return;
    db::Transaction t(prog.dmHoruf.ADOConnection);
    if (const auto key = held_key()) run("delete from \"bs\" where \"s#\" = :k and \"syear\" = :y", { { "k", *key } });
    run("delete from \"working_keys\" where \"id\" = :id", { { "id", m_key_id } });
    t.commit();
    m_key_id = 0;
}

std::int64_t TfrmSanad::return_sum_bed_for_this_doc()
{
    return number_of("select coalesce(sum(\"bed\"), 0) from \"bs\" where \"s#\" = :key and \"syear\" = :y");
}

std::int64_t TfrmSanad::return_sum_bes_for_this_doc()
{
    return number_of("select coalesce(sum(\"bes\"), 0) from \"bs\" where \"s#\" = :key and \"syear\" = :y");
}

std::int64_t TfrmSanad::stored_line_count()
{
    return number_of("select count(*) from \"bs\" where \"s#\" = :key and \"syear\" = :y");
}

void TfrmSanad::show_doc_sums()
{
    const std::string sql = "select coalesce(sum(\"bed\"), 0), coalesce(sum(\"bes\"), 0) from \"bs\""
                            " where \"s#\" = :key and \"syear\" = :y";
    std::optional<db::Transaction> t;
    key_guard(t, sql);
    db::Query q(prog.dmHoruf.ADOConnection);
    prepare(q, sql);
    q.open();
    if (t) t->commit();
    txtSumBed.set_text(q.field(0).as_string());
    txtSumBes.set_text(q.field(1).as_string());
}

void TfrmSanad::Build_editmask()
{
    const std::string year = prog.frmMain.strCurrentYear;
    auto digit = [](char c) -> std::string {
        if (c == '9') return "\\9";
        if (c == '0') return "\\0";
        return std::string(1, c);
    };
    std::string mask = "!";
    for (char c : year.substr(0, 2)) mask += digit(c);
    txtDate.set_edit_mask(mask + "/99/00;1;_");
}

bool TfrmSanad::if_Date_valid(const std::string& date)
{
    if (date.size() < 8) return false;
    const auto month = read_number(date.substr(3, 2));
    const auto day = read_number(date.substr(6, 2));
    if (!month || !day) return false;
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31) return false;
    return !(*month >= 7 && *day == 31);
}

// ---- working keys ---------------------------------------------------------------------

void TfrmSanad::ensure_working_keys_table()
{
    vouchers::ensure_working_keys_table(prog.dmHoruf.ADOConnection);
}

std::optional<std::int64_t> TfrmSanad::held_key()
{
    if (m_key_id == 0) return std::nullopt;
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"wkey\" from \"working_keys\" where \"id\" = :id");
    q.param("id") = m_key_id;
    q.open();
    if (q.is_empty()) return std::nullopt;
    return q.field(0).as_integer();
}

std::string TfrmSanad::working_key()
{
    // Another workstation's save may have moved this voucher's lines to a new key.
    if (!m_loaded)
        if (auto key = held_key()) txtSno1.set_text(std::to_string(*key));
    return txtSno1.text();
}

std::int64_t TfrmSanad::lines_under(std::int64_t key)
{
    return vouchers::lines_under(prog.dmHoruf.ADOConnection, prog.frmMain.strCurrentYear, key);
}

std::int64_t TfrmSanad::free_key_for(std::int64_t sysid, std::int64_t from_number)
{
    return vouchers::free_key_for(prog.dmHoruf.ADOConnection, prog.frmMain.strCurrentYear, sysid, from_number);
}

void TfrmSanad::reserve_working_key(std::int64_t next)
{
    ensure_working_keys_table();
    auto& c = prog.dmHoruf.ADOConnection;
    const std::int64_t sysid = prog.frmPass.userID;
    db::Transaction t(c);
    if (m_key_id != 0) {
        // A new voucher set aside while a stored one was looked at comes back with its lines.
        const auto held = held_key();
        if (held && lines_under(*held) > 0) {
            t.commit();
            txtSno1.set_text(std::to_string(*held));
            return;
        }
        run("delete from \"working_keys\" where \"id\" = :id", { { "id", m_key_id } });
        m_key_id = 0;
    }
    std::int64_t key = std::stoll(std::to_string(sysid) + std::to_string(next));
    db::Query q(c);
    prepare(q, "select \"id\", \"sysid\" from \"working_keys\" where \"wkey\" = :k and \"syear\" = :y", { { "k", key } });
    q.open();
    if (!q.is_empty() && q.field(1).as_integer() == sysid) {
        // Lines this workstation left under the key come back into the new voucher.
        m_key_id = q.field(0).as_integer();
    } else {
        if (!q.is_empty() || if_sanad_in_hs_exist(key) || lines_under(key) > 0) key = free_key_for(sysid, next + 1);
        run("insert into \"working_keys\" (\"syear\", \"wkey\", \"sysid\") values (:y, :k, :s)",
            { { "k", key }, { "s", sysid } });
        m_key_id = number_of("select max(\"id\") from \"working_keys\" where \"wkey\" = :k and \"syear\" = :y", { { "k", key } });
    }
    t.commit();
    txtSno1.set_text(std::to_string(key));
}

void TfrmSanad::move_key_off(std::int64_t number)
{
    if (m_key_id != 0 && held_key() == number) return;
    vouchers::move_key_off(prog.dmHoruf.ADOConnection, prog.frmMain.strCurrentYear, number);
}

void TfrmSanad::write_row_code(const std::string& field, const std::string& code)
{
    // An editor opened by F12 writes into the line it was opened from, wherever the user
    // has clicked since.
    if (m_define_rno) {
        const std::string rno = *m_define_rno;
        m_define_rno.reset();
        if (adoqbs.active() && cell("rno") != rno) {
            const int column = adoqbs.field("rno").index();
            for (int i = 0; i < adoqbs.record_count(); ++i) {
                if (text::trim(db::to_text(adoqbs.value_at(i, column))) == rno) {
                    adoqbs.move_to(i);
                    break;
                }
            }
        }
    }
    set_cell(field, code.empty() ? db::Value {} : db::Value { db::to_int64(code) });
}

// ---- grid helpers ---------------------------------------------------------------------

std::string TfrmSanad::cell(const std::string& field)
{
    if (!adoqbs.active() || adoqbs.is_empty()) return {};
    return text::trim(adoqbs.field(field).as_string());
}

void TfrmSanad::set_cell(const std::string& field, db::Value value)
{
    ensure_edit();
    adoqbs.field(field).set_value(std::move(value));
}

void TfrmSanad::ensure_edit()
{
    if (!adoqbs.active()) return;
    if (adoqbs.state() == db::DatasetState::Browse) {
        if (adoqbs.is_empty()) adoqbs.append();
        else adoqbs.edit();
    }
}

void TfrmSanad::go_column(int index)
{
    if (DBGrid1.can_focus() && !DBGrid1.focused()) DBGrid1.set_focus();
    DBGrid1.set_selected_index(index);
}

void TfrmSanad::go_detail_or_des(int level)
{
    // A level beyond those in use is hidden: the walk goes on to the description.
    if (level <= 8 && DBGrid1.column(colT1 + level - 1).visible()) go_column(colT1 + level - 1);
    else go_column(colDes);
}

std::int64_t TfrmSanad::amount(const std::string& field)
{
    const std::string text = cell(field);
    return text.empty() ? 0 : db::to_int64(text);
}

bool TfrmSanad::row_complete()
{
    const std::string k = cell("k#");
    const std::string m = cell("m#");
    if (k.empty() || k == "0" || m.empty() || m == "0") return false;
    if (cell("bed").empty() || cell("bes").empty()) return false;
    return amount("bed") != 0 || amount("bes") != 0;
}

void TfrmSanad::clear_names()
{
    cmbKol.set_text({});
    cmbMoein.set_text({});
    for (int level = 1; level <= 8; ++level) detail_box(level).set_text({});
}

void TfrmSanad::set_detail_open(int level, bool open)
{
    DBGrid1.column(colT1 + level - 1).set_read_only(!open);
    detail_box(level).set_enabled(open);
}

void TfrmSanad::lock_all_details()
{
    for (int level = 1; level <= 8; ++level) set_detail_open(level, false);
}

void TfrmSanad::open_all_details()
{
    for (int level = 1; level <= 8; ++level) set_detail_open(level, true);
}

void TfrmSanad::empty_details_from(int level)
{
    for (int l = level; l <= 8; ++l) {
        if (!cell(detail_field(l)).empty()) clear_cell(detail_field(l));
        detail_box(l).set_text({});
        detail_box(l).items().clear();
    }
}

void TfrmSanad::append_blank_row()
{
    adoqbs.append();
    go_column(colKol);
    set_next_rno();
}

void TfrmSanad::insert_row_above_first()
{
    if (adoqbs.is_empty()) {
        append_blank_row();
        return;
    }
    adoqbs.first();
    const std::int64_t first = db::to_int64(adoqbs.field("rno").as_string());
    run("update \"bs\" set \"rno\" = \"rno\" + 1 where \"s#\" = :key and \"syear\" = :y and \"rno\" >= :r",
        { { "r", first } });
    open_sanad_rows();
    adoqbs.append();
    go_column(colKol);
    set_cell("rno", first);
}

// ---- totals ---------------------------------------------------------------------------

void TfrmSanad::txtSumChange()
{
    refresh_totals_display();
}

void TfrmSanad::refresh_totals_display()
{
    const std::int64_t d = txtSumBed.text().empty() ? 0 : db::to_int64(txtSumBed.text());
    const std::int64_t c = txtSumBes.text().empty() ? 0 : db::to_int64(txtSumBes.text());
    std::int64_t diff = 0;
    if (c > d) {
        diff = c - d;
        lblSide.set_caption("بستـــــانکار");
        lblSide.set_font_color(forms::clGreen);
        txtShowDiff.set_font_color(forms::clGreen);
    } else if (d > c) {
        diff = d - c;
        lblSide.set_caption("بدهـــــــکار");
        lblSide.set_font_color(forms::clRed);
        txtShowDiff.set_font_color(forms::clRed);
    } else {
        lblSide.set_caption({});
        lblSide.set_font_color(forms::clRed);
    }
    const std::string old_diff = txtDiff.text();
    txtDiff.set_text(std::to_string(diff));
    txtShowBed.set_text(prog.frmMain.Hundreds(std::to_string(d)));
    txtShowBes.set_text(prog.frmMain.Hundreds(std::to_string(c)));
    txtShowDiff.set_text(prog.frmMain.Hundreds(std::to_string(diff)));
    if (old_diff != txtDiff.text()) {
        txtHoruf.set_text(" " + prog.dmHoruf.Ragham_be_horuf(std::to_string(diff)) + " ريال ");
        txtHoruf.set_font_color(d < c ? forms::clGreen : forms::clRed);
    }
}

// ---- nature -------------------------------------------------------------------------------

std::string TfrmSanad::check_Kol_Mah(const std::string& kol)
{
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"mah\" from \"Kol\" where \"K#\" = :k");
    q.param("k") = chart::code_value(kol);
    q.open();
    return q.is_empty() ? std::string() : q.field(0).as_string();
}

std::string TfrmSanad::check_Moein_scope(const std::string& kol, const std::string& moein)
{
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"scope\" from \"Moein\" where \"K#\" = :k and \"M#\" = :m");
    q.param("k") = chart::code_value(kol);
    q.param("m") = chart::code_value(moein);
    q.open();
    return q.is_empty() ? std::string() : q.field(0).as_string();
}

bool TfrmSanad::Both_Bed_Bes_Teydoreh(const std::string& kol, const std::string& moein)
{
    const std::string mah = check_Kol_Mah(kol);
    return (mah == "1" || mah == "2") && check_Moein_scope(kol, moein) == "0";
}

// ---- the window ---------------------------------------------------------------------------

void TfrmSanad::FormCreate()
{
    Build_editmask();
    // Until the main window is shown after login, the usual cheque accounts apply.
    prog.frmMain.strDaryaftaniCode = "1113";
    prog.frmMain.strPardakhtaniCode = "2111";
}

void TfrmSanad::FormShow()
{
    m_closing = false;
    txtEDate.clear();
    txtSecondary.clear();
    new_sanad();
    txtSumBed.set_text("0");
    txtSumBes.set_text("0");
    txtDiff.set_text("0");
    refresh_totals_display();
    txtSecondary.set_text("0");
    txtAtf.set_text(std::to_string(calc_atf_number()));
    if (txtDate.can_focus()) txtDate.set_focus();
    else set_active_control(&txtDate);
}

void TfrmSanad::FormActivate()
{
    const std::string kol = cmbKol.text();
    const std::string moein = cmbMoein.text();
    init_Kcombos();
    init_Mcombos();
    cmbKol.set_text(kol);
    cmbMoein.set_text(moein);
}

void TfrmSanad::new_sanad()
{
    clear_names();
    txtDes.clear();
    init_Kcombos();
    open_new(calc_s_number());
}

// The number drawn for a new voucher may be saved by another workstation before its change
// is handled: read again then, it would name that voucher and load it for typing into.
// A number the window puts in the box itself always opens a new voucher.
void TfrmSanad::open_new(std::int64_t next)
{
    txtSno.set_text(std::to_string(next), forms::AllowCallback::No);
    m_fixed = false;
    DBGrid1.set_read_only(false);
    txtAttach.set_enabled(true);
    txtSDes.set_enabled(true);
    txtDate.set_enabled(true);
    open_all_details();
    start_new(next);
    clear_names();
    load_sanad_header();
    show_doc_sums();
}

void TfrmSanad::start_new(std::int64_t next)
{
    m_loaded = false;
    reserve_working_key(next);
    level_layout(prog.frmMain.intLevels);
    if (!visible() && m_closing) return;
    open_sanad_rows();
    append_blank_row();
}

void TfrmSanad::txtSnoChange()
{
    // While the number is retyped, or when letters reach the box, nothing is loaded.
    if (!text::all_digits(txtSno.text())) return;
    const std::int64_t number = db::to_int64(txtSno.text());
    m_fixed = if_sanad_fixed(number);
    DBGrid1.set_read_only(m_fixed);
    txtAttach.set_enabled(!m_fixed);
    txtSDes.set_enabled(!m_fixed);
    txtDate.set_enabled(!m_fixed);
    if (m_fixed) lock_all_details();
    else open_all_details();
    const int next = calc_s_number();
    if (number >= next) {
        open_new(next);   // a number past the next shows the next
        return;
    }
    // A stored voucher: its own number addresses its lines. A new voucher set aside keeps
    // its reservation until the window closes or a new voucher takes it up again.
    m_loaded = true;
    txtSno1.set_text(txtSno.text());
    Button1Click();
}

void TfrmSanad::Button1Click()
{
    clear_names();
    open_sanad_rows();
    load_sanad_header();
    show_doc_sums();
    if (!m_fixed && !adoqbs.is_empty()) {
        adoqbs.first();
        adoqbs.edit();
    }
}

void TfrmSanad::open_sanad(std::int64_t sno)
{
    if (!visible()) show();
    txtSno.set_text(std::to_string(sno));
}

void TfrmSanad::complete_date()
{
    const std::string year = prog.frmMain.strCurrentYear;
    if (txtDate.text() != year + "/  /  ") return;
    const std::string today = prog.frmMain.MiladyToShamsi(date_value(services().now()));
    if (today.substr(0, 2) == year) txtDate.set_text(today);
}

void TfrmSanad::txtDateKeyDown(forms::KeyEvent& e)
{
    using forms::Key;
    if (e.key == Key::Up) {
        txtSno.set_focus();
        e.clear();
        return;
    }
    if (e.key != Key::Enter && e.key != Key::Left && e.key != Key::Down) return;
    const Key key = e.key;
    e.clear();
    complete_date();
    if (!if_Date_valid(txtDate.text())) {
        services().message_box("تاريخ نادرست است", caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        txtDate.clear();
        txtDate.set_focus();
        return;
    }
    if (key == Key::Down) txtSDes.set_focus();
    else txtAttach.set_focus();
}

void TfrmSanad::txtDateExit()
{
    if (!if_Date_valid(txtDate.text())) txtDate.clear();
}

void TfrmSanad::txtAttachKeyPress(forms::KeyPressEvent& e)
{
    forms::refuse_non_digit(e);
}

void TfrmSanad::txtAttachChange()
{
    const std::string text = txtAttach.text();
    if (text.empty() || text.size() >= 5) txtAttach.set_text("0");
}

void TfrmSanad::txtSDesKeyDown(forms::KeyEvent& e)
{
    using forms::Key;
    if (e.key == Key::Enter) {
        e.clear();
        go_column(colKol);
        if (cell("rno").empty()) set_next_rno();
    } else if (e.key == Key::Up) {
        e.clear();
        txtDate.set_focus();
    } else if (e.key == Key::Down) {
        e.clear();
        go_column(colRno);
    }
}

void TfrmSanad::txtSecondaryKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch == "\r") {
        if (!txtSecondary.text().empty()) txtDate.set_focus();
        e.clear();
        return;
    }
    forms::refuse_non_digit(e);
}

// ---- level columns and name boxes -----------------------------------------------------

void TfrmSanad::level_layout(int n)
{
    if (n == 0) {
        services().message_box("سطوح سرفصل هاي سيستم تعيين نشده اند", caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        m_closing = true;
        close();
        return;
    }
    if (n < 1 || n > 8) return;
    for (int level = 1; level <= 8; ++level) {
        const bool shown = level <= n;
        DBGrid1.column(colT1 + level - 1).set_visible(shown);
        detail_box(level).set_visible(shown);
        detail_label(level).set_visible(shown);
    }
    if (n >= 3) DBGrid1.column(colDes).set_width(210 + 60 * (8 - n));
}

void TfrmSanad::show_all_tafsils()
{
    DBGrid1.column(colT1 + 1).set_visible(true);
    cmbT2.set_visible(true);
    lblT2.set_visible(true);
}

void TfrmSanad::init_Kcombos()
{
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"KName\" from \"Kol\" order by \"KName\"");
    std::vector<std::string> names = first_column_of(q);
    cmbKol.set_text({});
    cmbMoein.set_text({});
    cmbMoein.items().clear();
    cmbKol.items().assign(std::move(names));
}

void TfrmSanad::init_Mcombos()
{
    cmbMoein.items().clear();
    if (cmbKol.text().empty()) return;
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"MName\" from \"Moein\" where \"K#\" = :k order by \"MName\"");
    q.param("k") = chart::code_value(cell("k#"));
    cmbMoein.items().assign(first_column_of(q));
}

void TfrmSanad::init_Tafsil_Combo(const std::string& code, const std::string& level)
{
    const int l = level == "2" ? 2 : 1;
    auto account = chart::find_tafsil(prog.dmHoruf.ADOConnection, code, l);
    detail_box(l).set_text(account ? account->name : std::string());
}

std::vector<std::string> TfrmSanad::level_titles(int level, bool by_title)
{
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"TName\" from \"Tafsil\" where \"tl\" = :l");
    if (by_title) q.sql().add("order by \"TName\"");
    q.param("l") = std::int64_t { level };
    return first_column_of(q);
}

std::vector<std::string> TfrmSanad::related_titles(const std::string& tafsil)
{
    return names_of(chart::riz_tafsils_of_tafsil(prog.dmHoruf.ADOConnection, tafsil));
}

std::vector<std::string> TfrmSanad::allowed_titles()
{
    return names_of(chart::tafsils_of_moein(prog.dmHoruf.ADOConnection, cell("k#"), cell("m#")));
}

void TfrmSanad::show_row_titles()
{
    auto& c = prog.dmHoruf.ADOConnection;
    clear_names();
    const std::string k = cell("k#");
    const std::string m = cell("m#");
    if (k.empty()) {
        txtDes.set_text(cell("des"));
        return;
    }
    if (auto kol = chart::find_kol(c, k)) cmbKol.set_text(kol->name);
    if (auto moein = m.empty() ? std::optional<chart::Account> {} : chart::find_moein(c, k, m)) {
        cmbMoein.set_text(moein->name);
        init_Mcombos();
    }
    for (int level = 1; level <= 8; ++level) {
        const std::string t = cell(detail_field(level));
        if (t.empty() || t == "0") continue;
        if (level <= 2 && (k.empty() || m.empty())) continue;
        auto account = chart::find_tafsil(c, t, level);
        detail_box(level).set_text(account ? account->name : std::string());
        detail_box(level).items().assign(level == 1   ? allowed_titles()
                                         : level == 2 ? related_titles(cell("t#1"))
                                                      : level_titles(level));
    }
    txtDes.set_text(cell("des"));
}

// Choosing by title runs the checks that typing the code runs: what hung below the former
// account no longer holds, and levels 1 and 2 take only what the groups allow.
void TfrmSanad::cmbKolSelect()
{
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"K#\" from \"Kol\" where \"KName\" = :n");
    q.param("n") = cmbKol.text();
    q.open();
    if (q.is_empty()) return;
    set_cell("k#", q.field(0).as_integer());
    clear_below_kol();
    init_Mcombos();
    const std::string k = cell("k#");
    if (k == prog.frmMain.strDaryaftaniCode || k == prog.frmMain.strPardakhtaniCode) {
        pnlEDate.set_visible(true);
        txtEDate.clear();
        if (txtEDate.can_focus()) txtEDate.set_focus();
    } else {
        pnlEDate.set_visible(false);
        txtEDate.clear();
    }
}

void TfrmSanad::cmbMoeinSelect()
{
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"M#\", \"Have\" from \"Moein\" where \"K#\" = :k and \"MName\" = :n");
    q.param("k") = chart::code_value(cell("k#"));
    q.param("n") = cmbMoein.text();
    q.open();
    if (q.is_empty()) return;
    set_cell("m#", q.field(0).as_integer());
    open_all_details();
    empty_details_from(1);
    lock_all_details();
    if (q.field(1).as_string() != chart::has_yes) return;
    cmbT1.items().assign(allowed_titles());
    set_detail_open(1, true);
}

// A detail account chosen by its title: its code goes into the row and the chain below it
// opens as far as the account calls for. Of accounts sharing a title the lowest code wins.
void TfrmSanad::cmbTSelect(int level)
{
    auto& c = prog.dmHoruf.ADOConnection;
    const std::string title = detail_box(level).text();
    std::optional<std::int64_t> code;
    if (level <= 2) {
        const auto allowed = level == 1 ? chart::tafsils_of_moein(c, cell("k#"), cell("m#"))
                                        : chart::riz_tafsils_of_tafsil(c, cell("t#1"));
        for (const auto& account : allowed)
            if (account.name == title && (!code || account.code < *code)) code = account.code;
    } else {
        db::Query q(c);
        q.sql().add("select \"T#\" from \"Tafsil\" where \"tl\" = :l and \"TName\" = :n order by \"T#\"");
        q.param("l") = std::int64_t { level };
        q.param("n") = title;
        q.open();
        if (!q.is_empty()) code = q.field(0).as_integer();
    }
    if (!code) {
        // Not an account this row may take: refused as a typed code is.
        detail_box(level).set_text({});
        clear_cell(detail_field(level));
        return;
    }
    set_cell(detail_field(level), *code);
    if (level == 8) {
        go_column(colDes);
        return;
    }
    const auto account = chart::find_tafsil(c, std::to_string(*code), level);
    // Choosing at level 7 leaves the last box's title as it is.
    for (int l = level + 1; l <= (level == 7 ? 7 : 8); ++l) detail_box(l).set_text({});
    // The two upper boxes keep the focus; deeper ones hand it on to the grid.
    const bool moves_on = level >= 3;
    if (account && account->have == chart::has_yes) {
        detail_box(level + 1).items().assign(level == 1 ? related_titles(cell("t#1")) : level_titles(level + 1));
        set_detail_open(level + 1, true);
        if (moves_on) go_detail_or_des(level + 1);
    } else {
        for (int l = level + 1; l <= 8; ++l) set_detail_open(l, false);
        if (moves_on) go_column(colDes);
    }
}

void TfrmSanad::clear_below_kol()
{
    open_all_details();
    if (!cell("m#").empty()) clear_cell("m#");
    empty_details_from(1);
    lock_all_details();
    cmbMoein.set_text({});
}

// Enter in a code column: the code is tested against the chart, its title shown, and the
// walk goes as deep as the has flags call for.
void TfrmSanad::enter_check(int col)
{
    auto& c = prog.dmHoruf.ADOConnection;
    const std::string k = cell("k#");
    const std::string m = cell("m#");
    if (col == colKol) {
        if (cell("rno").empty()) set_next_rno();
        if (auto kol = chart::find_kol(c, k)) {
            cmbKol.set_text(kol->name);
            cmbMoein.items().clear();
            init_Mcombos();
            go_column(colMoein);
        } else {
            clear_cell("k#");
            go_column(colKol);
        }
        const std::string now = cell("k#");
        if (!now.empty() && (now == prog.frmMain.strDaryaftaniCode || now == prog.frmMain.strPardakhtaniCode)) {
            pnlEDate.set_visible(true);
            txtCHNo.clear();
            txtEDate.clear();
            if (txtCHNo.can_focus()) txtCHNo.set_focus();
        } else {
            pnlEDate.set_visible(false);
            txtCHNo.clear();
            txtEDate.clear();
        }
        clear_below_kol();
        return;
    }
    if (col == colMoein) {
        cmbMoein.set_text({});
        auto moein = chart::find_moein(c, k, m);
        if (!moein) {
            clear_cell("m#");
            go_column(colMoein);
            return;
        }
        cmbMoein.set_text(moein->name);
        init_Mcombos();
        if (moein->have == chart::has_yes) {
            set_detail_open(1, true);
            cmbT1.set_text({});
            cmbT1.items().assign(allowed_titles());
            go_detail_or_des(1);
        } else {
            lock_all_details();
            go_column(colDes);
        }
        return;
    }
    const int level = col - colT1 + 1;
    if (level < 1 || level > 8) return;
    const std::string code = cell(detail_field(level));
    if (level < 8) {
        for (int l = level + 1; l <= 8; ++l) set_detail_open(l, true);
        empty_details_from(level + 1);
    }
    auto account = chart::find_tafsil(c, code, level);
    if (!account || (level == 1 && code == "0")) {
        clear_cell(detail_field(level));
        go_column(col);
        return;
    }
    detail_box(level).set_text(account->name);
    if (level == 8) {
        go_column(colDes);
        return;
    }
    if (account->have != chart::has_yes) {
        for (int l = level + 1; l <= 8; ++l) set_detail_open(l, false);
        go_column(colDes);
    } else {
        detail_box(level + 1).items().assign(level == 1 ? related_titles(code) : level_titles(level + 1));
        set_detail_open(level + 1, true);
        go_detail_or_des(level + 1);
    }
    if (level == 1) {
        if (chart::tafsils_of_moein(c, k, m, code).empty()) {
            cmbT1.set_text({});
            clear_cell("t#1");
            go_column(colT1);
        } else if (chart::riz_tafsils_of_tafsil(c, code).empty()) {
            go_column(colDes);
        } else {
            cmbT2.items().assign(related_titles(code));
        }
    } else if (level == 2) {
        if (chart::riz_tafsils_of_tafsil(c, cell("t#1"), code).empty()) {
            cmbT2.set_text({});
            clear_cell("t#2");
            go_column(col);
        }
    }
}

// ---- the row walk ---------------------------------------------------------------------------

void TfrmSanad::DBGrid1KeyPress(forms::KeyPressEvent& e)
{
    const int col = column();
    if (e.ch == "\r") {
        forms::swallow_errors([&] {
            try {
                enter_walk();
            } catch (const db::DbError& error) {
                if (error.kind() == db::ErrorKind::NotInEditMode) adoqbs.edit();
                throw;
            }
        });
        // The walk has moved on by itself; the grid only closes its editor.
        return;
    }
    if (e.ch == "\b" || e.ch.empty()) return;
    // Codes and amounts are whole numbers: any other character is refused.
    const bool amount_column = col == colBed || col == colBes;
    if (amount_column && is_decimal_point(e.ch)) {
        e.clear();
        services().message_box(kWholeRials, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        return;
    }
    const bool numeric = (col >= colKol && col <= colT1 + 7) || amount_column;
    if (numeric && forms::refuse_non_digit(e)) return;
    if (!DBGrid1.editing()) return;
    const std::size_t typed = forms::utf8::split(DBGrid1.editor_text()).size();
    const std::size_t limit = col == colDes ? 150 : (col == colBed || col == colBes) ? 18 : 9;
    if (typed >= limit) e.clear();
}

void TfrmSanad::enter_walk()
{
    const int col = column();
    const bool amount_column = col == colBed || col == colBes;
    if (amount_column) {
        const std::string k = cell("k#");
        const std::string m = cell("m#");
        if (!k.empty() && !m.empty() && Both_Bed_Bes_Teydoreh(k, m)) {
            const std::int64_t balance = prog.frmMain.Ret_Gardesh(k, m, working_key()) + amount("bed") - amount("bes");
            const std::string mah = check_Kol_Mah(k);
            if (balance < 0 && amount("bes") > 0 && mah == "1")
                services().message_box("طبق تعاریف اولیه ، مانده این حساب طی دوره باید بدهکار باشد", caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
            if (balance > 0 && mah == "2")
                services().message_box("طبق تعاریف اولیه ، مانده این حساب طی دوره باید بستانکار باشد", caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        }
        if (((col == colBed && amount("bed") > 0) || col == colBes) && !m.empty()) {
            db::Query q(prog.dmHoruf.ADOConnection);
            q.sql().add("select \"expire\" from \"Moein\" where \"K#\" = :k and \"M#\" = :m");
            q.param("k") = chart::code_value(k);
            q.param("m") = chart::code_value(m);
            q.open();
            if (!q.is_empty() && q.field(0).as_integer() == 1) {
                auto& dialog = prog.frmPeygiri;
                dialog.mskDate.clear();
                dialog.mmoDes.clear();
                dialog.show_modal();
                s1 = dialog.mskDate.text();
                s2 = text::trim(dialog.mmoDes.text());
                m_followup_ran = true;
            }
        }
    }
    show_doc_sums();
    // A new row's debit becomes complete only through the amount rules below (its credit
    // set to 0), so it is stored at C with a row opened above the first line.
    const bool new_debit = col == colBed && adoqbs.state() == db::DatasetState::Insert;
    if (amount_column && row_complete() && !new_debit) {
        if (!m_fixed) store_at_a4();
        return;
    }
    switch (col) {
    case colRno: break;
    case colDes:
        DBGrid1.column(colBed).set_read_only(false);
        go_column(colBed);
        break;
    case colBed:
        settle_amount(colBed, colBes);
        go_column(colBes);
        break;
    case colBes:
        if (!settle_amount(colBes, colBed)) go_column(colBed);
        break;
    default:
        if (col >= colKol && col <= colT1 + 7) enter_check(col);
        break;
    }
    if (column() == colBes && row_complete() && !m_fixed) store_at_c();
}

bool TfrmSanad::settle_amount(int col, int other)
{
    // A line is a debit or a credit: an amount on one side zeroes and locks the other.
    const std::string field = kFields[col];
    if (cell(field).empty()) set_cell(field, std::int64_t { 0 });
    const bool entered = amount(field) != 0;
    if (entered) set_cell(kFields[other], std::int64_t { 0 });
    DBGrid1.column(other).set_read_only(entered);
    return entered;
}

bool TfrmSanad::store_row()
{
    open_all_details();
    for (int level = 1; level <= 8; ++level)
        if (cell(detail_field(level)).empty()) set_cell(detail_field(level), std::int64_t { 0 });
    // A row the rows query holds as loaded is a stored line; a new row is not, and the
    // number it was given is free (the insert-row command moved the lines off it).
    const std::int64_t rno = db::to_int64(cell("rno"));
    if (adoqbs.state() != db::DatasetState::Insert && update_bs_row(rno)) return true;
    insert_into_bs();
    return false;
}

void TfrmSanad::store_at_a4()
{
    const bool updated = store_row();
    show_doc_sums();
    txtEDate.clear();
    txtCHNo.clear();
    pnlEDate.set_visible(false);
    clear_names();
    // A new line is in the grid as stored, with an empty row after it; an update is read
    // back as the store holds it.
    if (updated) {
        open_sanad_rows();
        append_blank_row();
    } else {
        set_next_rno();
    }
}

void TfrmSanad::store_at_c()
{
    const bool updated = store_row();
    show_doc_sums();
    txtEDate.clear();
    pnlEDate.set_visible(false);
    if (updated) open_sanad_rows();
    insert_row_above_first();
}

void TfrmSanad::undo_row()
{
    // A stored line returns to what was loaded; a new row is dropped, which closes the gap
    // an inserted row opened.
    if (m_fixed || !adoqbs.active() || adoqbs.state() == db::DatasetState::Browse) return;
    adoqbs.cancel();
}

void TfrmSanad::adoqbsAfterCancel(std::int64_t cancelled_rno)
{
    if (m_reloading) return;
    forms::swallow_errors([&] {
        const int moved = run("update \"bs\" set \"rno\" = \"rno\" - 1"
                              " where \"s#\" = :key and \"syear\" = :y and \"rno\" > :r",
                              { { "r", cancelled_rno } });
        if (moved > 0) open_sanad_rows();
    });
    forms::swallow_errors([&] { ensure_edit(); });
}

void TfrmSanad::adoqbsNewRecord()
{
    if (m_reloading) return;
    forms::swallow_errors([&] { strPrevDes = top_stored_line().second; });
}

void TfrmSanad::adoqbsAfterScroll()
{
    if (m_reloading || !visible()) return;
    forms::swallow_errors([&] { show_row_titles(); });
}

void TfrmSanad::DBGrid1KeyDown(forms::KeyEvent& e)
{
    using forms::Key;
    if (e.key == Key::Up && DBGrid1.row() <= 0) {
        txtSDes.set_focus();
        e.clear();
        return;
    }
    if (e.key == Key::Escape && e.shift.none()) {
        // Escape closes the window from the grid as well, pending row and all.
        e.clear();
        btnExit.click();
        return;
    }
    if (!m_fixed) forms::swallow_errors([&] { ensure_edit(); });
    const int col = column();
    if (col == colBed && amount("bes") != 0) DBGrid1.column(colBed).set_read_only(false);
    if (col == colBes && amount("bed") != 0) DBGrid1.column(colBes).set_read_only(false);
    if (e.key == Key::Enter || e.key == Key::Up || e.key == Key::Down || e.key == Key::Left || e.key == Key::Right ||
        e.key == Key::Tab || e.key == Key::Escape || (e.key >= Key::F1 && e.key <= Key::F12))
        return;
    struct Need {
        int column;
        const char* field;
        const char* message;
        int focus;
    };
    static const Need needs[] = {
        { colMoein, "k#", "...برای انتخاب معین ، انتخاب کل ضروری است", colKol },
        { colT1, "k#", "...برای انتخاب تفصیل ، انتخاب کل ضروری است", colKol },
        { colT1, "m#", "...برای انتخاب تفصیل ، انتخاب معین ضروری است", colMoein },
        { colT1 + 1, "k#", "...برای انتخاب ریزتفصیل ، انتخاب کل ضروری است", colKol },
        { colT1 + 1, "m#", "...برای انتخاب ریزتفصیل ، انتخاب معین ضروری است", colMoein },
        { colT1 + 1, "t#1", "...برای انتخاب ریزتفصیل ، انتخاب تفصیل ضروری است", colT1 },
    };
    for (const auto& need : needs) {
        if (need.column != col || !cell(need.field).empty()) continue;
        e.clear();
        services().message_box(need.message, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
        go_column(need.focus);
        return;
    }
}

bool TfrmSanad::chain_calls_for(int level)
{
    // Only a level that has accounts to choose calls the walk back: a has flag alone
    // would send the focus to a cell that nothing can fill.
    auto& c = prog.dmHoruf.ADOConnection;
    if (level == 1) {
        if (cell("k#").empty() || cell("m#").empty()) return false;
        auto moein = chart::find_moein(c, cell("k#"), cell("m#"));
        return moein && moein->have == chart::has_yes && !chart::tafsils_of_moein(c, cell("k#"), cell("m#")).empty();
    }
    if (cell("t#1").empty()) return false;
    auto t1 = chart::find_tafsil(c, cell("t#1"), 1);
    return t1 && t1->have == chart::has_yes && !chart::riz_tafsils_of_tafsil(c, cell("t#1")).empty();
}

void TfrmSanad::DBGrid1ColEnter()
{
    if (m_fixed || !adoqbs.active()) return;
    forms::swallow_errors([&] {
        const int col = column();
        // Past an empty t#1 or t#2 that the chain calls for, the walk goes back to it.
        for (int level : { 1, 2 }) {
            if (col > colT1 + level - 1 && cell(detail_field(level)).empty() && chain_calls_for(level) &&
                DBGrid1.column(colT1 + level - 1).visible()) {
                go_column(colT1 + level - 1);
                return;
            }
        }
        if (col == colBed) {
            txtDes.set_text(cell("des"));
            if (cell("bes").empty()) set_cell("bes", std::int64_t { 0 });
            if (cell("bed").empty()) set_cell("bed", std::int64_t { 0 });
            if (amount("bes") == 0) {
                DBGrid1.column(colBed).set_read_only(false);
                DBGrid1.column(colBes).set_read_only(true);
            }
        } else if (col == colBes) {
            if (cell("bed").empty()) set_cell("bed", std::int64_t { 0 });
            DBGrid1.column(colBed).set_read_only(false);
            DBGrid1.column(colBes).set_read_only(false);
        }
    });
}

// ---- pickers and editors ----------------------------------------------------------------

void TfrmSanad::F3Pick()
{
    m_define_rno.reset();
    auto warn = [&](const char* text, int focus) {
        services().message_box(text, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        go_column(focus);
    };
    if (active_control() == &cmbKol) { cmbKol.drop_down(); return; }
    if (active_control() == &cmbMoein) { cmbMoein.drop_down(); return; }
    const std::string k = cell("k#");
    const std::string m = cell("m#");
    const std::string t1 = cell("t#1");
    auto& c = prog.dmHoruf.ADOConnection;
    switch (column()) {
    case colKol:
        prog.frmKolGrid.intFormKind = 0;
        prog.frmKolGrid.show_modal();
        break;
    case colMoein:
        if (k.empty()) return warn("...ابتدا می بایست کل مورد نظر را انتخاب نمایید", colKol);
        prog.frmMoeinGrid.intFormKind = 0;
        prog.frmMoeinGrid.show_modal();
        break;
    case colT1:
        if (k.empty() && m.empty()) return warn("...ابتدا می بایست کل و معین مورد نظر را انتخاب نمایید", colKol);
        if (m.empty()) return warn("...ابتدا می بایست معین مورد نظر را انتخاب نمایید", colMoein);
        if (!chart::tafsils_of_moein(c, k, m).empty()) {
            prog.frmTafsilGrid.intFormKind = 0;
            prog.frmTafsilGrid.intTLevel = 1;
            prog.frmTafsilGrid.show_modal();
        } else {
            warn(".برای این معین تفصیلی وجود ندارد", colDes);
        }
        break;
    case colT1 + 1:
        if (k.empty() && m.empty() && t1.empty()) return warn("...ابتدا می بایست کل ، معین و تفصیل مورد نظر را انتخاب نمایید ", colKol);
        if (m.empty() && t1.empty()) return warn("...ابتدا می بایست معین و تفصیل مورد نظر را انتخاب نمایید ", colMoein);
        if (t1.empty()) return warn("...ابتدا می بایست تفصیل مورد نظر را انتخاب نمایید", colT1);
        if (!chart::riz_tafsils_of_tafsil(c, t1).empty()) {
            prog.frmRiztafsil.intFormKind = 0;
            prog.frmRiztafsil.show_modal();
        } else {
            warn("برای این تفصیل ریز تفصیلی وجود ندارد", colDes);
        }
        break;
    default:
        if (column() >= colT1 + 2 && column() <= colT1 + 7) {
            const int level = column() - colT1 + 1;
            detail_box(level).items().assign(level_titles(level));
            if (detail_box(level).can_focus()) detail_box(level).set_focus();
            detail_box(level).drop_down();
        }
        break;
    }
}

void TfrmSanad::F12Define()
{
    m_define_rno = cell("rno");
    int col = column();
    if (active_control() == &cmbKol) col = colKol;
    else if (active_control() == &cmbMoein) col = colMoein;
    switch (col) {
    case colKol:
        prog.frmKol.intFromSanad = true;
        prog.frmKol.show_modal();
        break;
    case colMoein:
        prog.frmMoein.intFromSanad = true;
        prog.frmMoein.cmbKNo.set_text(cell("k#"));
        prog.frmMoein.cmbKName.set_text(cmbKol.text());
        prog.frmMoein.cmbMNo.set_enabled(true);
        prog.frmMoein.cmbMName.set_enabled(true);
        prog.frmMoein.cmbMNo.set_text(
            std::to_string(chart::ret_Max_kolno(prog.dmHoruf.ADOConnection, db::to_int64(cell("k#").empty() ? "0" : cell("k#")))));
        prog.frmMoein.show();
        break;
    case colT1:
    case colT1 + 1:
        prog.frmTafsil.intTLevel = col == colT1 ? 1 : 2;
        prog.frmTafsil.lblLevel.set_caption(col == colT1 ? "1" : "2");
        prog.frmTafsil.intFromSanad = true;
        prog.frmTafsil.show_modal();
        break;
    default: break;
    }
}

// ---- save and close ---------------------------------------------------------------------

void TfrmSanad::btnSaveClick()
{
    save_sanad();
}

bool TfrmSanad::save_sanad()
{
    if (txtAtf.text().empty()) txtAtf.set_text(std::to_string(calc_atf_number()));
    if (!if_Date_valid(txtDate.text())) {
        services().message_box("تاريخ نادرست است", caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        txtDate.clear();
        return false;
    }
    if (stored_line_count() == 0) {
        if (!m_closing) close();
        return true;
    }
    if (boolCloseSave &&
        services().message_box("آيا واقعاً قصد ثبت سند را داريد", caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNo) != ui::ModalResult::Yes)
        return false;
    // The current row counts when it is about to be stored with the rest.
    std::int64_t bed = return_sum_bed_for_this_doc();
    std::int64_t bes = return_sum_bes_for_this_doc();
    const bool current_counts = !m_fixed && row_complete() && !if_rno_exists(cell("rno").empty() ? 0 : db::to_int64(cell("rno")));
    if (current_counts) {
        bed += amount("bed");
        bes += amount("bes");
    }
    if (bed != bes &&
        services().message_box("تفاضل بدهکار و بستانکار در سند مخالف صفر مي باشد، لذا اين سند بصورت سند ناقص ذخيره خواهد شد. آيا مطمئن به ذخيره اين سند هستيد", caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNo) != ui::ModalResult::Yes)
        return false;
    if (!m_fixed && adoqbs.active() && adoqbs.state() != db::DatasetState::Browse) {
        if (column() == colBed) {
            if (cell("bed").empty()) set_cell("bed", std::int64_t { 0 });
            if (amount("bed") != 0) set_cell("bes", std::int64_t { 0 });
        } else if (column() == colBes) {
            if (cell("bes").empty()) set_cell("bes", std::int64_t { 0 });
            if (amount("bes") != 0) set_cell("bed", std::int64_t { 0 });
        }
    }
    if (!m_fixed && row_complete()) store_at_c();
    // The voucher is saved with its lines numbered from 1: the blank row the insert-row
    // command opened goes again, and takes its gap with it.
    if (!m_fixed && adoqbs.active() && adoqbs.state() == db::DatasetState::Insert) adoqbs.cancel();
    show_doc_sums();
    const bool incomplete = return_sum_bed_for_this_doc() != return_sum_bes_for_this_doc();
    if (txtSecondary.text().empty()) txtSecondary.set_text("0");
    bool refused = false;
    {
        // Drawing the number and writing the voucher is one unit: a second workstation
        // saving at the same moment waits and draws the next number.
        auto& c = prog.dmHoruf.ADOConnection;
        db::Transaction t(c);
        const std::int64_t final_number = calc_s_number();
        const std::int64_t key = db::to_int64(working_key());
        if (m_loaded && if_sanad_in_hs_exist(key)) {
            refused = if_sanad_fixed(key);
            if (!refused)
                run("update \"hs\" set \"sdate\" = :d, \"satach\" = :a, \"sdes\" = :des, \"ufix\" = :u, \"tem\" = :t,"
                    " \"secondary\" = :sec, \"atf\" = :atf where \"s#\" = :key and \"syear\" = :y",
                    { { "d", txtDate.text() }, { "a", db::to_int64(txtAttach.text()) }, { "des", txtSDes.text() },
                      { "u", std::string(incomplete ? kYes : "") }, { "t", std::string(incomplete ? "" : kYes) },
                      { "sec", db::to_int64(txtSecondary.text()) }, { "atf", db::to_int64(txtAtf.text()) } });
        } else {
            move_key_off(final_number);
            fix_current_Sno(final_number);
            const std::int64_t atf = calc_atf_number();
            txtAtf.set_text(std::to_string(atf));
            run("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"sstatus\", \"satach\", \"sdes\", \"syear\", \"ufix\", \"tem\", \"fix\", \"secondary\", \"atf\")"
                " values (:s, :d, 0, '', :a, :des, :y, :u, :t, '', :sec, :atf)",
                { { "s", final_number }, { "d", txtDate.text() }, { "a", db::to_int64(txtAttach.text()) },
                  { "des", txtSDes.text() }, { "u", std::string(incomplete ? kYes : "") },
                  { "t", std::string(incomplete ? "" : kYes) }, { "sec", db::to_int64(txtSecondary.text()) },
                  { "atf", atf } });
            if (!m_loaded) {
                run("delete from \"working_keys\" where \"id\" = :id", { { "id", m_key_id } });
                m_key_id = 0;
            }
        }
        if (!refused) t.commit();
    }
    // Told only once the database is free again.
    if (refused) {
        services().message_box("اين سند قطعي شده و به هيچ وجه قابل تغيير نمي باشد", caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        return false;
    }
    if (m_closing) return true;
    new_sanad();
    if (txtDate.can_focus()) txtDate.set_focus();
    txtAtf.set_text(std::to_string(calc_atf_number()));
    return true;
}

void TfrmSanad::btnExitClick()
{
    m_closing = true;
    close();
}

void TfrmSanad::FormCloseQuery(bool& can_close)
{
    if (m_closing) return;
    if (stored_line_count() == 0) return;
    switch (services().message_box("آيا مايل به ذخيره اين سند هستيد", caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNoCancel)) {
    case ui::ModalResult::Yes: {
        boolCloseSave = true;
        m_closing = true;
        bool saved = false;
        try {
            saved = save_sanad();
        } catch (...) {
            m_closing = false;
            throw;
        }
        // A save that stopped at one of its checks keeps the window and the typed lines.
        if (!saved) {
            m_closing = false;
            can_close = false;
        }
        break;
    }
    case ui::ModalResult::No:
        forms::swallow_errors([&] { adoqbs.cancel(); });
        break;
    default: can_close = false; break;
    }
}

void TfrmSanad::FormClose(forms::CloseAction& action)
{
    m_closing = true;
    txtDate.clear();
    show_all_tafsils();
    pnlEDate.set_visible(false);
    txtSDes.clear();
    txtAttach.set_text("0");
    m_reloading = true;
    adoqbs.close();
    m_reloading = false;
    delete_temporary_rows();
    m_closing = false;
}
