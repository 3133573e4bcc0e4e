/*
 * Builds the voucher window and carries out its reads and writes on the lines in bs and the
 * headers in hs. The row handlers end in insert_into_bs or update_bs_row, which write a line, its
 * log entry and the header's state in one transaction. A voucher not yet saved keeps its lines
 * under a working key reserved in working_keys and remembered by m_key_id; another workstation can
 * move that key, so it is looked up again through working_key or key_read, while a loaded
 * voucher's key is taken from txtSno1 as it stands. number_of, any_row and run go through prepare,
 * which fills in year and key. m_reloading silences the dataset handlers while rows are reopened
 * or sorted.
 */
#include "vouchers/Sanad_Unit.h"

#include "accounts/Chart.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_lexer.h"
#include "platform/forms/utf8.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "session/ShamsiDate.h"
#include "session/Text.h"
#include "vouchers/SanadTexts.h"
#include "vouchers/VoucherNumbers.h"

#include <algorithm>
#include <utility>

namespace {

// The server refuses a text longer than its column; the embedded store would not.
void check_length(const std::string& column, const std::string& text, int limit)
{
    // A text exactly at the limit passes. The check throws the store's own error type, so a caller
    // meets the same kind of failure whichever store is in use.
    if (forms::utf8::length(text) > limit)
        throw db::DbError(db::ErrorKind::Constraint, 8152, "متن ستون " + column + " بيش از " + std::to_string(limit) + " حرف دارد");
}

}  // namespace

// Both datasets are built on the connection that the other queries here use, so a transaction
// opened on it also covers what adoqbs posts. The grid's columns are built before the events are
// wired.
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
    // The hidden boxes in this panel still work: show_doc_sums writes the raw sums into them, and
    // their change events refresh the totals the user sees.
    pnlSums.set_enabled(false);
    pnlSums.set_visible(false);
    // These buttons stay hidden but are still clicked from code: mnuSave calls btnSave.click() and
    // Escape in the grid calls btnExit.click(), so removing them would cut those paths.
    btnSave.set_visible(false);
    Button1.set_visible(false);
    btnExit.set_visible(false);
    btnExit.set_cancel(true);
    cmbKol.set_auto_complete(true);
    lblKol.set_caption("كــــــــــــــل");
    lblMoein.set_caption("معيــــــــــن");
    lblT1.set_caption("تفصيـــــــــل");
    lblT2.set_caption("ريـــزتفصيل");
    // The trailing digit is a single byte, so cutting one byte leaves the Persian text whole.
    // Level 3 then gets the number 1 and level 8 the number 6.
    const std::string riz = "ريزتفصيل1";
    for (int level = 3; level <= 8; ++level) {
        detail_label(level).set_caption(riz.substr(0, riz.size() - 1) + std::to_string(level - 2));
    }
    // The boxes start closed and are opened level by level through set_detail_open, which keeps
    // each box in step with its grid column.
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
    // The order here must match kFields and the col constants, because settle_amount uses a column
    // index to pick a field name and detail level n is reached as colT1 + n - 1. The six blank
    // titles are filled in by the loop below.
    const char* titles[14] = { "رديف", "كل", "معين", "تفصيل", "ريزتفصيل", "", "", "", "", "", "", "شرح", "بدهكار", "بستانكار" };
    const int widths[14] = { 40, 55, 50, 55, 60, 60, 60, 60, 62, 54, 60, 210, 100, 100 };
    const std::string riz = "ريزتفصيل1";
    for (int i = 0; i < 14; ++i) {
        std::string title = titles[i];
        // Column 5 is numbered 1 and column 10 is numbered 6, the same numbers the constructor
        // gives the labels of levels 3 to 8.
        if (i >= 5 && i <= 10) title = riz.substr(0, riz.size() - 1) + std::to_string(i - 4);
        DBGrid1.add_column(kFields[i], title, widths[i]);
    }
    // Line numbers are assigned in code, by set_next_rno among others, and updates find their line
    // by this number, so it cannot be typed over.
    DBGrid1.column(colRno).set_read_only(true);
    // Each cell takes what its column holds: a longer line is cut as it is typed, never
    // refused when it is stored.
    for (int col = colKol; col <= colT1 + 7; ++col) DBGrid1.column(col).set_max_length(forms::WholeNumber::Int);
    DBGrid1.column(colDes).set_max_length(kDesLength);
    DBGrid1.column(colBed).set_max_length(forms::WholeNumber::BigInt);
    DBGrid1.column(colBes).set_max_length(forms::WholeNumber::BigInt);
    DBGrid1.column(colBed).set_display_format("#,##0");
    DBGrid1.column(colBes).set_display_format("#,##0");
    // The options are copied, changed and put back, so that the grid's other settings stay as they
    // were.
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
    // The menu item clicks the button instead of calling the handler, so the shortcut and the
    // button share one path.
    mnuSave.on_click = [this] { btnSave.click(); };
    mnuPick.on_click = [this] { F3Pick(); };
    mnuDefine.on_click = [this] { F12Define(); };
    mnuUndo.on_click = [this] { undo_row(); };
    txtSno.on_change = [this] { txtSnoChange(); };
    // A number typed on a Persian layout is the same number.
    txtSno.on_key_press = [](forms::KeyPressEvent& e) {
        // A character that latin_digit does not recognise is left as typed.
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
    // This must come after txtDate.on_exit is set above: header_colours keeps the exit handler it
    // finds and calls it later, whereas one assigned afterwards would replace the colour reset.
    for (forms::Edit* box : { &txtSno, static_cast<forms::Edit*>(&txtDate), &txtAttach, &txtSDes }) header_colours(*box);
    DBGrid1.on_key_press = [this](forms::KeyPressEvent& e) { DBGrid1KeyPress(e); };
    DBGrid1.on_key_down = [this](forms::KeyEvent& e) { DBGrid1KeyDown(e); };
    DBGrid1.on_col_enter = [this] { DBGrid1ColEnter(); };
    // A failed lookup of the titles is swallowed, so a click on a cell does not end in an error.
    DBGrid1.on_cell_click = [this](forms::GridColumn*) { forms::swallow_errors([&] { show_row_titles(); }); };
    adoqbs.on_after_scroll = [this](db::Query&) { adoqbsAfterScroll(); };
    // The number of a new row has to be noted before the cancel, while the row still exists. An
    // edit of a stored line notes nothing, so undoing it renumbers no lines.
    adoqbs.on_before_cancel = [this](db::Query& q) {
        if (q.state() == db::DatasetState::Insert) {
            const std::string rno = q.field("rno").as_string();
            if (!rno.empty()) m_cancelled_rno = db::to_int64(rno);
        }
    };
    adoqbs.on_after_cancel = [this](db::Query&) {
        if (m_cancelled_rno) {
            const auto rno = *m_cancelled_rno;
            // The number is cleared before the handler runs, because the handler may reopen the
            // rows or start a new one, and a leftover number could then renumber the lines a
            // second time.
            m_cancelled_rno.reset();
            adoqbsAfterCancel(rno);
        }
    };
    adoqbs.on_new_record = [this](db::Query&) { adoqbsNewRecord(); };
    txtSumBed.on_change = [this] { txtSumChange(); };
    txtSumBes.on_change = [this] { txtSumChange(); };
    cmbKol.on_select = [this] { cmbKolSelect(); };
    cmbMoein.on_select = [this] { cmbMoeinSelect(); };
    // The level is captured by value, since the loop variable is gone by the time a box is used.
    for (int level = 1; level <= 8; ++level) detail_box(level).on_select = [this, level] { cmbTSelect(level); };
    // Enter in an upper name box goes to the code column of its level, where Enter checks it.
    const std::pair<forms::ComboBox*, int> to_column[]
        = { { &cmbKol, colKol }, { &cmbMoein, colMoein }, { &cmbT1, colT1 }, { &cmbT2, colT1 + 1 } };
    for (const auto& [box, col] : to_column) {
        // The pointer and the column are copied into the handler because the table is local to
        // this method; the boxes themselves belong to the form and outlive the call.
        box->on_key_down = [this, box, col](forms::KeyEvent& e) {
            // While the list is open, Enter is left to the box so that it can pick the highlighted
            // entry.
            if (e.key != forms::Key::Enter || box->dropped_down()) return;
            e.clear();
            go_column(col);
        };
        header_colours(*box);
    }
    wire_keys();
    wire_cheques();
}

void TfrmSanad::header_colours(forms::Edit& box)
{
    // This replaces an enter handler set earlier, unlike the exit handler below, which is chained.
    box.on_enter = [&box] { box.set_color(kFocusColour); };
    // The old handler is copied before the assignment takes place, so the new one calls it and not
    // itself. The colour is reset first and stays reset even if the old handler throws.
    box.on_exit = [&box, previous = box.on_exit] {
        box.set_color(forms::clWhite);
        if (previous) previous();
    };
}

forms::ComboBox& TfrmSanad::detail_box(int level)
{
    // The level runs from 1 to 8 and is not checked here. Callers loop over that range or pass a
    // level they have already limited.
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
    // One query object can serve several statements, as adoqTemp does, so the previous result and
    // text are dropped before the new text goes in.
    q.close();
    q.sql().clear();
    q.sql().add(sql);
    const auto names = q.param_names();
    // A read that finds the key itself binds only what it falls back on.
    const bool finds_key = std::find(names.begin(), names.end(), "key_id") != names.end();
    for (const auto& name : names) {
        // For a write, the key comes from working_key, which reads the reservation afresh and
        // stores the result in txtSno1. For a read rewritten by key_read, the last seen key is
        // enough, because the statement looks up the current one itself.
        if (name == "y") q.param("y") = prog.frmMain.strCurrentYear;
        else if (name == "key") q.param("key") = db::to_int64(finds_key ? txtSno1.text() : working_key());
        else if (name == "key_id") q.param("key_id") = m_key_id;
    }
    // The caller's values are set last, so a bind named y or key would replace the one filled in
    // above.
    for (const auto& bind : binds) q.param(bind.name) = bind.value;
}

// A statement under the working key reads the key and its lines at one moment: another
// workstation's save may move both in between.
void TfrmSanad::key_guard(std::optional<db::Transaction>& t, const std::string& sql)
{
    // Nothing is opened for a loaded voucher, whose key is fixed, or inside a transaction that is
    // already running. When t is filled, the caller has to commit it.
    auto& c = prog.dmHoruf.ADOConnection;
    if (!m_loaded && sql.find(":key") != std::string::npos && !c.in_transaction()) t.emplace(c);
}

// A read finds a new voucher's key in the same statement as its lines: one statement sees
// the book at one moment, so it needs neither the write lock nor a read of the key first.
// Without the reservation row the key last seen stands, as it does for a write.
std::string TfrmSanad::key_read(const std::string& sql) const
{
    // A loaded voucher's key does not move, and with m_key_id at 0 there is no reservation to look
    // up, so the plain :key is enough.
    if (m_loaded || m_key_id == 0) return sql;
    const auto parsed = db::parse_parameters(sql);
    // The pieces are the text around the parameters, one more than there are slots. In "s#" = :key
    // and "syear" = :y the slots are key and y: the first becomes the coalesce lookup and the
    // second is written back as :y.
    std::string out = parsed.pieces.front();
    for (std::size_t i = 0; i < parsed.slots.size(); ++i) {
        out += parsed.slots[i] == "key" ? "coalesce((select \"wkey\" from \"working_keys\" where \"id\" = :key_id), :key)"
                                        : ":" + parsed.slots[i];
        out += parsed.pieces[i + 1];
    }
    return out;
}

std::int64_t TfrmSanad::number_of(const std::string& sql, std::initializer_list<Bind> binds)
{
    db::Query q(prog.dmHoruf.ADOConnection);
    prepare(q, key_read(sql), binds);
    q.open();
    // The first field is read without a check for an empty result, so the statement has to yield a
    // row. The callers here use count, max or a coalesced sum, which do so even with no lines.
    return q.field(0).as_integer();
}

bool TfrmSanad::any_row(const std::string& sql, std::initializer_list<Bind> binds)
{
    db::Query q(prog.dmHoruf.ADOConnection);
    prepare(q, key_read(sql), binds);
    q.open();
    return !q.is_empty();
}

int TfrmSanad::run(const std::string& sql, std::initializer_list<Bind> binds)
{
    auto& c = prog.dmHoruf.ADOConnection;
    // A write under the working key waits for a save that may be moving the key, and only
    // then reads it.
    std::optional<db::Transaction> t;
    // Inside a caller's transaction the statement joins it and is committed or undone with the
    // rest; otherwise it gets one of its own. If exec_sql throws, that one ends without a commit.
    if (!c.in_transaction()) t.emplace(c);
    db::Query q(c);
    prepare(q, sql, binds);
    const int affected = q.exec_sql();
    if (t) t->commit();
    // The count tells the caller whether anything changed; adoqbsAfterCancel reloads the rows when
    // it is above 0.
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
        // The row being inserted is not stored yet. Counting its number would push the next one
        // too high, and its description would be offered as that of the last stored line.
        if (inserting && i == adoqbs.recno()) continue;
        const std::string text = text::trim(db::to_text(adoqbs.value_at(i, rno)));
        if (text.empty()) continue;
        const std::int64_t n = db::to_int64(text);
        // The comparison is strict, so of two equal numbers the first one met keeps its
        // description.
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
    // A voucher with no header gives false, just like one whose header is not marked.
    return any_row("select 1 from \"hs\" where \"s#\" = :s and \"syear\" = :y and \"fix\" = :yes",
                   { { "s", sno }, { "yes", std::string(kYes) } });
}

bool TfrmSanad::if_rno_exists(std::int64_t rno)
{
    return any_row("select 1 from \"bs\" where \"s#\" = :key and \"syear\" = :y and \"rno\" = :r", { { "r", rno } });
}

void TfrmSanad::load_sanad_header()
{
    prepare(adoqTemp, key_read("select * from \"hs\" where \"s#\" = :key and \"syear\" = :y"));
    adoqTemp.open();
    // No header means a voucher that has not been saved, so the boxes are emptied and the
    // attachment count starts at 0.
    if (adoqTemp.is_empty()) {
        txtDate.clear();
        txtAttach.set_text("0");
        txtSDes.clear();
        txtAtf.clear();
        txtSecondary.clear();
        return;
    }
    // These three fields are read by position from a select *, so they depend on the column order
    // of hs; the two below are read by name.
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
    // The bare ":key" stands in for the statement, just to pass the test in key_guard: the key and
    // the rows are then read in one transaction.
    key_guard(t, ":key");
    const std::int64_t key = db::to_int64(working_key());
    // Closing and reopening can cancel a pending row or move the cursor. The flag makes the
    // cancel, new-record and scroll handlers return at once, so a reload does not renumber stored
    // lines.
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
        // Without this reset, a failed open would leave those handlers silent from then on.
        m_reloading = false;
        throw;
    }
    m_reloading = false;
    if (t) t->commit();
}

void TfrmSanad::insert_into_bs()
{
    const std::string kol = cell("k#");
    // Outside these two account codes the date, cheque number and bank are emptied first, because
    // assign_line copies whatever the boxes hold into the line.
    if (kol != prog.frmMain.strDaryaftaniCode && kol != prog.frmMain.strPardakhtaniCode) {
        txtEDate.clear();
        txtCHNo.clear();
        cmbBank.clear();
        reload_banks();
    }
    // The lengths are checked before the transaction, so a text that is too long is refused with
    // nothing written and the row still open for correction.
    check_row_lengths();
    check_length("bank", cmbBank.text(), kBankLength);
    const std::int64_t rno = db::to_int64(cell("rno"));
    bool posted = false;
    try {
        // The line, its log row and the voucher's state are one durable commit. The key is
        // read under the same lock as the write: another workstation's save may have moved it.
        db::Transaction t(prog.dmHoruf.ADOConnection);
        save_log_file(sanad_tx::kLogRow + std::to_string(rno) + sanad_tx::kLogStored, db::to_int64(txtSno.text()));
        assign_line(db::to_int64(working_key()), rno);
        adoqbs.post();
        // From here on the grid counts the row as stored, although the transaction can still fail.
        // The flag tells the handler below whether the grid has to be read again.
        posted = true;
        // This runs after the post and on the same connection, so the sums it compares already
        // include the new line.
        mark_sanad_state();
        t.commit();
    } catch (...) {
        // The grid must not show a line the store does not hold.
        if (posted) forms::swallow_errors([&] { open_sanad_rows(); });
        throw;
    }
    // The order is put right before the new empty row is appended, so that the empty row stays at
    // the end.
    keep_rno_order();
    clear_names();
    txtDes.clear();
    adoqbs.append();
    go_column(colKol);
    // The follow-up belongs to the line just stored; left in place, it would be written into the
    // next one too.
    s1.clear();
    s2.clear();
    m_followup_ran = false;
}

void TfrmSanad::assign_line(std::int64_t key, std::int64_t rno)
{
    // The list is complete before the first of its values is written, so the cells are read as the
    // user left them. The key comes from the caller, who read it inside the transaction.
    std::vector<std::pair<const char*, db::Value>> values = {
        { "s#", key }, { "k#", db::to_int64(cell("k#")) }, { "m#", db::to_int64(cell("m#")) },
        { "des", cell("des") }, { "bed", amount("bed") }, { "bes", amount("bes") },
        { "syear", prog.frmMain.strCurrentYear }, { "edate", txtEDate.text() }, { "rno", rno },
        { "ch#", txtCHNo.text() }, { "alarmdate", s1 }, { "alarmdes", s2 }, { "bank", cmbBank.text() },
    };
    // Each level is rewritten as a whole number; store_row has already put 0 into the blank ones.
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
        // One step down is enough to call for a sort: for 2, 3, 1 the loop stops at 1, as it is
        // below 3. Rows already in order cost a single pass, and equal numbers cause no sort.
        if (n < before) {
            // Sorting may move the cursor, and the scroll handler would then reset the balance
            // lock and reload the titles.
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
    // The bank is not checked here, because update_bs_row does not write it; insert_into_bs checks
    // it separately.
    check_length("des", cell("des"), kDesLength);
    check_length("ch#", txtCHNo.text(), kChequeNoLength);
    check_length("alarmdes", s2, kDesLength);
}

void TfrmSanad::bind_row_values(db::Query& q)
{
    // The names must match the parameters in update_bs_row, which binds the key, year, line number
    // and follow-up itself.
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
    // The same rule as for a new line, except that the bank box is left alone, since this update
    // does not touch the stored bank.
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
    // The key is read inside the transaction, so it cannot move between this read and the update.
    q.param("key") = db::to_int64(working_key());
    q.param("y") = prog.frmMain.strCurrentYear;
    q.param("rno") = rno;
    // No stored line has this number. The transaction ends without a commit, and store_row inserts
    // the row instead; the follow-up values are kept for that insert.
    if (q.exec_sql() == 0) return false;
    // The log entry and the header's state share the commit with the line, so neither is stored
    // without it.
    save_log_file(sanad_tx::kLogRow + std::to_string(rno) + sanad_tx::kLogEdited, db::to_int64(txtSno.text()));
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
    // The sums are refreshed first, because the comparison uses the texts of the two boxes. With
    // bed 500 and bes 300 the header gets ufix; with 500 and 500, or with no lines at all, it gets
    // tem.
    show_doc_sums();
    if (txtSumBed.text() != txtSumBes.text()) update_sanad_to_ufix(key);
    else update_sanad_to_temp(key);
}

void TfrmSanad::update_sanad_to_ufix(std::int64_t sno)
{
    // One statement sets this mark and empties the other, so the header does not carry both.
    // update_sanad_to_temp does the reverse.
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
    // Moves the lines from the working key to the given number. Here :key is still the old key,
    // filled in by prepare.
    run("update \"bs\" set \"s#\" = :f where \"s#\" = :key and \"syear\" = :y", { { "f", final_number } });
}

void TfrmSanad::delete_temporary_rows()
{
    // Only the new voucher this window holds is discarded, even while a stored one is
    // shown; a loaded voucher is never touched, and the key is never a saved number.
    if (m_key_id == 0) return;
    discard_pending_attachments();
    db::Transaction t(prog.dmHoruf.ADOConnection);
    // If the reservation row is gone, the key is unknown and no lines are deleted.
    if (const auto key = held_key()) run("delete from \"bs\" where \"s#\" = :k and \"syear\" = :y", { { "k", *key } });
    run("delete from \"working_keys\" where \"id\" = :id", { { "id", m_key_id } });
    t.commit();
    // Cleared after the commit, so if a delete fails the window still knows its reservation and
    // the call can be repeated.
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
    // Both sums come from one statement and so describe the same moment. They cover stored lines;
    // an amount still being typed is not counted.
    db::Query q(prog.dmHoruf.ADOConnection);
    prepare(q, key_read(sql));
    q.open();
    txtSumBed.set_text(q.field(0).as_string());
    txtSumBes.set_text(q.field(1).as_string());
}

void TfrmSanad::Build_editmask()
{
    txtDate.set_edit_mask(year_date_mask(prog.frmMain.strCurrentYear));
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
    // A missing row is reported as no key, not as an error; working_key then falls back on the
    // last one seen.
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
    // The lookup, the checks for a free key and the insert form one transaction, so a half-made
    // reservation is not left behind.
    db::Transaction t(c);
    if (m_key_id != 0) {
        // A new voucher set aside while a stored one was looked at comes back with its lines.
        const auto held = held_key();
        if (held && lines_under(*held) > 0) {
            t.commit();
            txtSno1.set_text(std::to_string(*held));
            return;
        }
        // The old reservation has no lines under it, so it is given up and a new key is chosen for
        // the current number.
        run("delete from \"working_keys\" where \"id\" = :id", { { "id", m_key_id } });
        m_key_id = 0;
    }
    // The two numbers are joined as text: sysid 12 and next 345 give 12345. Sysid 1 with next 2345
    // gives the same key, which is why the owner is compared below.
    std::int64_t key = std::stoll(std::to_string(sysid) + std::to_string(next));
    db::Query q(c);
    prepare(q, "select \"id\", \"sysid\" from \"working_keys\" where \"wkey\" = :k and \"syear\" = :y", { { "k", key } });
    q.open();
    if (!q.is_empty() && q.field(1).as_integer() == sysid) {
        // Lines this workstation left under the key come back into the new voucher.
        m_key_id = q.field(0).as_integer();
    } else {
        // The key is taken if it is reserved under another sysid, used by a saved voucher or has
        // lines under it. The search then starts at next + 1, as next has just failed.
        if (!q.is_empty() || if_sanad_in_hs_exist(key) || lines_under(key) > 0) key = free_key_for(sysid, next + 1);
        run("insert into \"working_keys\" (\"syear\", \"wkey\", \"sysid\") values (:y, :k, :s)",
            { { "k", key }, { "s", sysid } });
        // The new row's id is read back inside the same transaction. m_key_id is still 0 here, so
        // key_read leaves the statement unchanged.
        m_key_id = number_of("select max(\"id\") from \"working_keys\" where \"wkey\" = :k and \"syear\" = :y", { { "k", key } });
    }
    t.commit();
    txtSno1.set_text(std::to_string(key));
}

void TfrmSanad::move_key_off(std::int64_t number)
{
    // This window's own voucher is not moved off its own key. If the reservation row is gone, the
    // comparison is false and the move goes ahead.
    if (m_key_id != 0 && held_key() == number) return;
    vouchers::move_key_off(prog.dmHoruf.ADOConnection, prog.frmMain.strCurrentYear, number);
}

void TfrmSanad::write_row_code(const std::string& field, const std::string& code)
{
    // An editor opened by F12 writes into the line it was opened from, wherever the user
    // has clicked since.
    if (m_define_rno) {
        const std::string rno = *m_define_rno;
        // The noted line serves one write; later codes go to the row the cursor is on.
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
    // An empty code is stored as an empty value, not as 0, because the walk tests for an empty
    // cell when it decides that a level still has to be filled.
    set_cell(field, code.empty() ? db::Value {} : db::Value { db::to_int64(code) });
}

// ---- grid helpers ---------------------------------------------------------------------

std::string TfrmSanad::cell(const std::string& field)
{
    // With no rows open the answer is an empty text, so callers can test a cell without checking
    // the dataset first.
    if (!adoqbs.active() || adoqbs.is_empty()) return {};
    return text::trim(adoqbs.field(field).as_string());
}

void TfrmSanad::set_cell(const std::string& field, db::Value value)
{
    // Writing to a cell puts a browsed row into edit, so the change stays pending until the row is
    // posted, stored or cancelled.
    ensure_edit();
    adoqbs.field(field).set_value(std::move(value));
}

void TfrmSanad::ensure_edit()
{
    if (!adoqbs.active()) return;
    if (adoqbs.state() == db::DatasetState::Browse) {
        // An empty dataset has no row to edit, so one is appended. A row already in insert or edit
        // is left as it is.
        if (adoqbs.is_empty()) adoqbs.append();
        else adoqbs.edit();
    }
}

void TfrmSanad::go_column(int index)
{
    if (DBGrid1.can_focus() && !DBGrid1.focused()) DBGrid1.set_focus();
    // DBGrid1ColEnter may call this method again to send the walk back to an empty detail level,
    // so read column() afterwards instead of assuming the index given here.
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
    // An empty cell counts as 0; code that must tell the two apart, such as row_complete, tests
    // the cell's text.
    return text.empty() ? 0 : db::to_int64(text);
}

bool TfrmSanad::row_complete()
{
    const std::string k = cell("k#");
    const std::string m = cell("m#");
    // A code of 0 counts as missing, just like an empty one.
    if (k.empty() || k == "0" || m.empty() || m == "0") return false;
    // Both amounts must be filled in, even with 0. Bed 500 with an empty bes is not complete until
    // settle_amount has put 0 on the other side; two zeros are not complete either.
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
    // The grid cell and its name box open and close together, so a code cannot be entered through
    // one while the other is locked.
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
        // Levels that are already empty are not written to. The lists go too, since their entries
        // were chosen for the codes just removed.
        if (!cell(detail_field(l)).empty()) clear_cell(detail_field(l));
        detail_box(l).set_text({});
        detail_box(l).items().clear();
    }
}

void TfrmSanad::append_blank_row()
{
    adoqbs.append();
    go_column(colKol);
    // The number is set after the append, when the new row is in insert state and is left out of
    // the search for the highest one.
    set_next_rno();
}

void TfrmSanad::insert_row_above_first()
{
    // With no rows there is no first number to take over, so the row is simply appended and gets
    // number 1.
    if (adoqbs.is_empty()) {
        append_blank_row();
        return;
    }
    adoqbs.first();
    // The rows are read in order of rno, so the first one holds the lowest number, and the new row
    // is opened at that number.
    insert_row_at(db::to_int64(adoqbs.field("rno").as_string()));
}

// ---- totals ---------------------------------------------------------------------------

void TfrmSanad::txtSumChange()
{
    refresh_totals_display();
}

void TfrmSanad::refresh_totals_display()
{
    // An empty box counts as 0, so the totals can be worked out before any sums have been loaded.
    const std::int64_t d = txtSumBed.text().empty() ? 0 : db::to_int64(txtSumBed.text());
    const std::int64_t c = txtSumBes.text().empty() ? 0 : db::to_int64(txtSumBes.text());
    std::int64_t diff = 0;
    // The larger side names the balance, and the difference is shown without a sign: d 700 and c
    // 500 give 200 on the debit side in red, the reverse gives 200 on the credit side in green.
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
    // The amount in words is built again when the difference has changed, not at every change of a
    // sum.
    if (old_diff != txtDiff.text()) {
        txtHoruf.set_text(" " + prog.dmHoruf.Ragham_be_horuf(std::to_string(diff)) + sanad_tx::kRials);
        txtHoruf.set_font_color(d < c ? forms::clGreen : forms::clRed);
    }
}
