/*
 * Shows the activity log in a grid and narrows it by date, voucher number, user, system and
 * description. FormShow() reads the transactions table into adoqLogger; from then on filtering and
 * sorting work on those rows through set_filter() and sort_by(), with no new query. Enter in a
 * filter box runs apply_filter(), which turns the ticked boxes into a list of row conditions that
 * must hold together. The constructor only places and wires the controls, so the query stays
 * closed until the window is shown.
 */
#include "session/Logger_Unit.h"

#include "platform/db/error.h"
#include "platform/text/letters.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/ShamsiDate.h"
#include "session/Text.h"

#include <charconv>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace {

const char* const kFilterBox = "فیلتر";
const char* const kFromDate = "از تاریخ";
const char* const kToDate = "تا تاریخ";
const char* const kFromSanad = "از سند";
const char* const kToSanad = "تا سند";
const char* const kId = "شناسه کاربری";
const char* const kSystem = "شناسه سیستم";
const char* const kDes = "شرح";
const char* const kShowAll = "نمایش همه";
const char* const kExit = " خروج ";
// What a date box holds while nothing is typed in it, slashes included. apply_filter() compares
// with it to leave that end of the date range open.
const char* const kBlankDate = "  /  /  ";
const char* const kNotANumber = "شماره سند باید عدد باشد";
// id, sysid, userid, tdate, ttime, des, s#
const std::array<const char*, 7> kTitles = { "ردیف", "شناسه سیستم", "شناسه کاربر", "تاریخ", "زمان", "شرح", "شماره سند" };

// Paired by index with kTitles and with widths in layout(), so a new column needs an entry at the
// same place in all three, and its name in the select of FormShow().
const std::array<const char*, 7> kFields = { "id", "sysid", "userid", "tdate", "ttime", "des", "s#" };

void focus(forms::Control& control)
{
    if (control.can_focus())
        control.set_focus();
}

using Row = std::vector<db::Value>;
using Condition = std::function<bool(const Row&)>;

// Null never satisfies a comparison, as in the filter of a dataset.
Condition text_condition(std::size_t column, std::function<bool(const std::string&)> test)
{
    // The null test comes first, so test receives only real text. The column index is fixed when
    // the condition is built and fits only the select list that was open then.
    return [column, test = std::move(test)](const Row& row) {
        return !db::is_null(row[column]) && test(db::to_text(row[column]));
    };
}

// The number a voucher box holds, trimmed; none for any other text.
std::optional<std::int64_t> voucher_number(const std::string& typed)
{
    const std::string t = text::trim(typed);
    std::int64_t n = 0;
    // A box of spaces trims to nothing and gives no number, yet it does not count as empty in
    // apply_filter(), so it is refused there.
    if (!text::all_digits(t)) return std::nullopt;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), n);
    // Digits that overflow 64 bits end here: 9223372036854775807 is accepted, 9223372036854775808
    // gives none.
    if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return n;
}

Condition number_condition(std::size_t column, std::function<bool(std::int64_t)> test)
{
    return [column, test = std::move(test)](const Row& row) {
        return !db::is_null(row[column]) && test(db::to_int64(row[column]));
    };
}

}  // namespace

// In the initializer list prog means the parameter, so adoqLogger can take its connection before
// the member prog is bound.
TfrmLogger::TfrmLogger(Program& prog)
    : forms::Form(prog.services, "frmLogger")
    , adoqLogger(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    layout();
    lay_out();
    wire_events();
}

void TfrmLogger::layout()
{
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    set_bounds({ 0, 0, 900, 600 });
    GroupBox1.set_caption(kFilterBox);
    GroupBox1.set_bounds({ 10, 10, 880, 110 });
    chkDate.set_caption(kFromDate);
    chkDate.set_bounds({ 780, 20, 90, 22 });
    mskDate1.set_bounds({ 690, 20, 80, 24 });
    Label1.set_caption(kToDate);
    Label1.set_bounds({ 630, 22, 55, 21 });
    mskDate2.set_bounds({ 540, 20, 80, 24 });
    for (forms::MaskEdit* box : { &mskDate1, &mskDate2 }) {
        box->set_edit_mask("!99/99/00;1;_");
        box->set_bidi_mode(forms::BidiMode::LeftToRight);
    }
    chkSanad.set_caption(kFromSanad);
    chkSanad.set_bounds({ 440, 20, 90, 22 });
    txtSanad1.set_bounds({ 360, 20, 70, 24 });
    Label2.set_caption(kToSanad);
    Label2.set_bounds({ 300, 22, 55, 21 });
    txtsanad2.set_bounds({ 220, 20, 70, 24 });
    chkId.set_caption(kId);
    chkId.set_bounds({ 760, 60, 110, 22 });
    txtId.set_bounds({ 660, 60, 90, 24 });
    chkSystem.set_caption(kSystem);
    chkSystem.set_bounds({ 540, 60, 110, 22 });
    txtSystem.set_bounds({ 440, 60, 90, 24 });
    chkDes.set_caption(kDes);
    chkDes.set_bounds({ 370, 60, 60, 22 });
    txtDes.set_bounds({ 130, 60, 230, 24 });
    btnShow.set_caption(kShowAll);
    btnShow.set_bounds({ 20, 60, 100, 30 });
    BitBtn1.set_caption(kExit);
    BitBtn1.set_bounds({ 10, 555, 100, 32 });
    BitBtn1.set_cancel(true);

    DBGrid1.set_bounds({ 10, 130, 880, 415 });
    // The grid draws its rows from the query, so a filter or sort set on adoqLogger changes the
    // view without touching the grid.
    DBGrid1.set_data_source(&adoqLogger);
    DBGrid1.set_read_only(true);
    const std::array<int, 7> widths = { 60, 80, 80, 70, 50, 430, 70 };
    for (std::size_t i = 0; i < kFields.size(); ++i)
        DBGrid1.add_column(kFields[i], kTitles[i], widths[i]);
}

void TfrmLogger::wire_events()
{
    on_show = [this] { FormShow(); };
    btnShow.on_click = [this] { btnShowClick(); };
    BitBtn1.on_click = [this] { close(); };
    DBGrid1.on_title_click = [this](forms::GridColumn* column) { DBGrid1TitleClick(column); };

    // The targets stand in the order of Moves: Enter, Down, Right, Left. From mskDate1, Enter
    // leads to mskDate2 and Down to txtSanad1, while Right and Left have no target.
    wire_box(mskDate1, { &mskDate2, &txtSanad1, nullptr, nullptr });
    wire_box(mskDate2, { &chkSanad, &txtsanad2, nullptr, nullptr });
    wire_box(txtSanad1, { &txtsanad2, &DBGrid1, nullptr, nullptr });
    wire_box(txtsanad2, { &chkId, &DBGrid1, &txtSanad1, nullptr });
    wire_box(txtId, { &chkSystem, &txtSystem, &chkId, nullptr });
    wire_box(txtSystem, { &chkDes, &DBGrid1, &chkSystem, nullptr });
    // With no Enter target, Enter here applies the filter and leaves the focus in the box.
    wire_box(txtDes, { nullptr, &btnShow, nullptr, nullptr });
    btnShow.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Down)
            return;
        e.clear();
        focus(DBGrid1);
    };

    wire_check(chkDate, mskDate1);
    wire_check(chkSanad, txtSanad1);
    wire_check(chkId, txtId);
    wire_check(chkSystem, txtSystem);
    wire_check(chkDes, txtDes);
}

void TfrmLogger::wire_box(forms::Edit& box, Moves moves)
{
    box.on_key_press = [this, enter = moves.enter](forms::KeyPressEvent& e) {
        if (e.ch != "\r")
            return;
        e.clear();
        // A refusal has already put the focus on the voucher box at fault, so the move on is made
        // only after success.
        if (apply_filter() && enter)
            focus(*enter);
    };
    box.on_key_down = [moves](forms::KeyEvent& e) {
        forms::Control* target = nullptr;
        // An arrow pressed with a modifier finds no target and stays with the box, for instance to
        // select text.
        if (e.shift.none()) {
            if (e.key == forms::Key::Down)
                target = moves.down;
            else if (e.key == forms::Key::Right)
                target = moves.right;
            else if (e.key == forms::Key::Left)
                target = moves.left;
        }
        // Without a target the key is not cleared, so Left and Right still move the caret in boxes
        // such as mskDate1.
        if (!target)
            return;
        e.clear();
        focus(*target);
    };
}

void TfrmLogger::wire_check(forms::CheckBox& check, forms::Edit& first_box)
{
    check.on_click = [&check, &first_box] {
        if (check.checked())
            focus(first_box);
    };
    check.on_key_press = [&check, &first_box](forms::KeyPressEvent&) {
        if (check.checked())
            focus(first_box);
    };
    // Left goes to the box whether or not the tick is set, unlike a click or a key press, which
    // need it set.
    check.on_key_down = [&first_box](forms::KeyEvent& e) {
        if (e.key != forms::Key::Left || !e.shift.none())
            return;
        e.clear();
        focus(first_box);
    };
}

void TfrmLogger::FormShow()
{
    // The log is read only here; a filter or order of an earlier opening is gone.
    adoqLogger.close();
    // The form can be shown again with the same query object, so its filter, order and SQL text
    // are emptied before the new text is added.
    adoqLogger.clear_filter();
    adoqLogger.sort_by({});
    adoqLogger.sql().clear();
    adoqLogger.sql().add("select \"id\", \"sysid\", \"userid\", \"tdate\", \"ttime\", \"des\", \"s#\" from \"transactions\"");
    adoqLogger.sql().add("order by \"id\"");
    adoqLogger.open();
    focus(chkDate);
}

bool TfrmLogger::apply_filter()
{
    // With no rows loaded there is nothing to filter; true lets Enter still move to the next box.
    if (!adoqLogger.active())
        return true;
    // Checked before any condition is built, so a refusal returns with the old filter still in
    // place. An empty box passes, as an open end of the range, and an unticked chkSanad skips the
    // check.
    if (chkSanad.checked()) {
        for (forms::Edit* box : { &txtSanad1, &txtsanad2 }) {
            if (box->text().empty() || voucher_number(box->text()))
                continue;
            services().message_box(kNotANumber, "", ui::MessageKind::Warning, ui::Buttons::Ok);
            box->select_all();
            focus(*box);
            return false;
        }
    }
    // Positions are looked up by name, so the order of the select list may change without harm to
    // the conditions.
    const auto column = [this](const char* name) { return static_cast<std::size_t>(adoqLogger.field(name).index()); };
    const std::size_t date = column("tdate");
    const std::size_t sanad = column("s#");
    std::vector<Condition> conditions;
    // Holds even with nothing ticked: rows whose voucher number is null or negative drop out.
    // btnShowClick() removes the filter altogether and brings them back.
    conditions.push_back(number_condition(sanad, [](std::int64_t n) { return n >= 0; }));
    if (chkDate.checked()) {
        // Compared with their four-digit years: 00/01/05 (1400) comes after 99/12/29 (1399).
        if (mskDate1.text() != kBlankDate)
            conditions.push_back(text_condition(date, [from = four_digit_date(mskDate1.text())](const std::string& t) {
                return four_digit_date(t) >= from;
            }));
        if (mskDate2.text() != kBlankDate)
            conditions.push_back(text_condition(date, [to = four_digit_date(mskDate2.text())](const std::string& t) {
                return four_digit_date(t) <= to;
            }));
    }
    // Both ends are included: 10 to 20 keeps 10 and 20 but not 21. No number here can only mean an
    // empty box, since other text was refused above.
    if (chkSanad.checked()) {
        if (const auto from = voucher_number(txtSanad1.text()))
            conditions.push_back(number_condition(sanad, [from = *from](std::int64_t n) { return n >= from; }));
        if (const auto to = voucher_number(txtsanad2.text()))
            conditions.push_back(number_condition(sanad, [to = *to](std::int64_t n) { return n <= to; }));
    }
    // The whole text must match, so 1 does not find 12. A ticked but empty box keeps only rows
    // whose value is an empty string.
    if (chkId.checked())
        conditions.push_back(text_condition(column("userid"), [id = txtId.text()](const std::string& t) { return t == id; }));
    if (chkSystem.checked())
        conditions.push_back(text_condition(column("sysid"), [id = txtSystem.text()](const std::string& t) { return t == id; }));
    // The typed text is prepared once here and reused for each row tested.
    if (chkDes.checked())
        conditions.push_back(text_condition(column("des"), [part = text::TypedText(txtDes.text())](const std::string& t) {
            return part.found_in(t);
        }));
    // The filter owns its conditions, which hold copies of what was typed; later typing has no
    // effect until Enter is pressed again.
    adoqLogger.set_filter([conditions = std::move(conditions)](const Row& row) {
        for (const Condition& condition : conditions)
            if (!condition(row))
                return false;
        return true;
    });
    return true;
}

void TfrmLogger::btnShowClick()
{
    // Ticks and typed text stay, so the next Enter in a filter box applies them again.
    adoqLogger.clear_filter();
}

void TfrmLogger::DBGrid1TitleClick(forms::GridColumn* column)
{
    if (!column || !adoqLogger.active())
        return;
    // The direction is shared by the columns: a first click on the date sorts ascending, and a
    // click on another title then sorts that one descending.
    adoqLogger.sort_by({ { column->field_name(), boolAscending } });
    boolAscending = !boolAscending;
}

// The filter's boxes in two rows, each tick box the caption of its box, over the log.
void TfrmLogger::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::column({
        A::row({ chkDate, mskDate1, Label1, mskDate2, chkSanad, txtSanad1, Label2, txtsanad2, A::stretch() }),
        A::row({ chkId, txtId, chkSystem, txtSystem, chkDes, txtDes, A::stretch(), btnShow }),
    }));
    set_arrangement(A::column({ GroupBox1, A::fill(DBGrid1), A::buttons({ BitBtn1 }) }));
}
