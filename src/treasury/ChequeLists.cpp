/*
 * Supplies the parts that cheque windows share: grid painting, key handling, checks of typed
 * amounts and dates, guarded database changes, and the classes behind a picker and a status list.
 * For a change, change_cheque throws when the row count is wrong, change_in_transaction turns that
 * into an outcome, and tell_outcome shows it. ChosenCheques keeps three list boxes in step, while
 * ChequeList colours, filters and sorts one query. The event handlers hold references or this, so
 * the controls, queries and objects they use must live as long as the events can fire.
 */
#include "treasury/ChequeLists.h"

#include "accounts/ChartEditors.h"
#include "platform/db/arabic_collator.h"
#include "session/ShamsiDate.h"
#include "treasury/TreasuryTexts.h"

#include <algorithm>
#include <cmath>

namespace ce = chart_editors;

namespace treasury {

namespace {

constexpr forms::Color selected_row = forms::rgb(255, 86, 4);
constexpr forms::Color odd_row = forms::rgb(217, 232, 237);
constexpr forms::Color even_row = forms::rgb(255, 245, 242);
// A bigint of Rials, typed as digits.
constexpr std::size_t amount_digits = 18;

}  // namespace

void list_grid(forms::DBGrid& grid, db::Query& query)
{
    grid.set_read_only(true);
    grid.set_data_source(&query);
    // The options are read, changed and written back, so those not named here keep their values.
    auto options = grid.options();
    options.row_select = true;
    options.editing = false;
    grid.set_options(options);
}

// Replaces any key handler the box had. Enter is cleared before the focus moves and never reaches
// `keys`; an empty `keys` lets the other keys through untouched.
void enter_moves_on(forms::Edit& box, std::function<void(forms::KeyPressEvent&)> keys)
{
    box.on_key_press = [&box, keys = std::move(keys)](forms::KeyPressEvent& e) {
        if (e.ch == "\r") {
            e.clear();
            box.owner().select_next(box);
            return;
        }
        if (keys) keys(e);
    };
}

// Names are compared exactly when looking for duplicates: a list of A and B with rows B and C
// gives A, B, C. The collator only decides the order, so two spellings it ranks as equal both
// stay.
void fill_bank_names(forms::ComboBox& box, std::vector<std::string> names, db::Connection& suite, const std::string& sql)
{
    for (const auto& r : ce::rows(suite, sql))
        if (std::find(names.begin(), names.end(), r[0]) == names.end()) names.push_back(r[0]);
    const db::ArabicCollator collator;
    std::sort(names.begin(), names.end(),
              [&](const std::string& a, const std::string& b) { return collator.compare(a, b) < 0; });
    // Taken before the items are replaced and put back afterwards, so the new list does not cost
    // the user what was typed.
    const std::string typed = box.text();
    box.items().assign(std::move(names));
    box.set_text(typed);
}

// The statement has already run when its row count is compared, so a mismatch must be undone by a
// surrounding transaction. With rows = 2 and only one row still matching the condition, that one
// row is changed, ChequeChanged is thrown and change_in_transaction rolls it back.
void change_cheque(db::Connection& suite, const std::string& sql,
                   const std::vector<std::pair<std::string, db::Value>>& params, int rows)
{
    db::Query q(suite);
    q.sql().add(sql);
    for (const auto& [name, value] : params) q.param(name) = value;
    if (q.exec_sql() != rows) throw ChequeChanged();
}

// An exception destroys the uncommitted transaction before the catch body runs, and that undoes
// the work. ChequeChanged has to be caught first: it is itself a std::exception and would
// otherwise be reported as Failed. A commit that throws a std::exception also ends as Failed.
ChangeOutcome change_in_transaction(db::Connection& suite, const std::function<void()>& change)
{
    try {
        db::Transaction t(suite);
        change();
        t.commit();
        return ChangeOutcome::Done;
    } catch (const ChequeChanged&) {
        return ChangeOutcome::Changed;
    } catch (const std::exception&) {
        return ChangeOutcome::Failed;
    }
}

// `done` is shown only on success; the two error texts are fixed.
void tell_outcome(forms::Form& f, ChangeOutcome outcome, const std::string& done)
{
    switch (outcome) {
    case ChangeOutcome::Done: ce::inform(f, done); break;
    case ChangeOutcome::Changed: ce::error(f, treasury_texts::cheqChanged); break;
    case ChangeOutcome::Failed: ce::error(f, treasury_texts::failed); break;
    }
}

// " 1500 " gives 1500, while "1.5" and "0" give nothing. The limit of 18 digits is tested before
// the conversion: the largest such number, 999999999999999999, fits in 64 bits, so std::stoll
// cannot overflow. Leading zeros count towards the 18.
std::optional<std::int64_t> cheque_amount(const std::string& text)
{
    const std::string t = ce::trim(text);
    if (t.empty() || !ce::all_digits(t) || t.size() > amount_digits) return std::nullopt;
    const std::int64_t v = std::stoll(t);
    if (v <= 0) return std::nullopt;
    return v;
}

// The length is tested first, which keeps the indexes below in range. A half-filled "03/1_/05"
// fails on the underscore, and the calendar check sees only text of the right shape.
bool cheque_date(const std::string& text)
{
    if (text.size() != 8 || text[2] != '/' || text[5] != '/') return false;
    for (std::size_t i : { 0u, 1u, 3u, 4u, 6u, 7u })
        if (text[i] < '0' || text[i] > '9') return false;
    return if_Date_valid(text);
}

void amount_key(forms::KeyPressEvent& e)
{
    if (e.ch == ".") return;
    forms::refuse_non_digit(e);
}

// Other rows get only a font colour here, so the background chosen by the grid's row_color stays
// visible; the selected row overrides both.
void paint_selected_row(forms::DBGrid& grid, db::Query& query)
{
    grid.on_draw_column_cell = [&query](forms::DrawCellEvent& e) {
        if (e.recno == query.recno()) {
            e.color = selected_row;
            e.font_color = forms::clWhite;
        } else {
            e.font_color = forms::clBlack;
        }
    };
}

void paint_alternating(forms::DBGrid& grid, db::Query& query, std::function<std::int64_t(int recno)> number)
{
    // Testing for != 0 rather than == 1 matters for negative numbers: -3 % 2 is -1 in C++ and
    // still counts as odd.
    grid.row_color = [number = std::move(number)](int recno) -> std::optional<forms::Color> {
        return number(recno) % 2 != 0 ? odd_row : even_row;
    };
    paint_selected_row(grid, query);
}

// Hides the ids and amounts, so the user works with the numbers alone. The handler keeps this,
// which is why the class cannot be copied.
ChosenCheques::ChosenCheques(forms::ListBox& ids, forms::ListBox& numbers, forms::ListBox& prices)
    : m_ids(ids)
    , m_numbers(numbers)
    , m_prices(prices)
{
    m_ids.set_visible(false);
    m_prices.set_visible(false);
    m_numbers.on_dbl_click = [this] { remove(m_numbers.item_index()); };
}

// Until this has run there is no query, and add_current does nothing. The picker, grid and query
// are kept by reference in the handlers.
void ChosenCheques::set_up(forms::Form& picker, forms::DBGrid& grid, db::Query& query, forms::Button& select,
                           forms::Button& submit, forms::Button& manage, std::string price)
{
    m_query = &query;
    m_price = std::move(price);
    picker.set_border_style(forms::BorderStyle::Dialog);
    picker.set_position(forms::Position::ScreenCenter);
    select.set_caption(treasury_texts::btnSelectCap);
    m_numbers.set_hint(treasury_texts::removeHint);
    submit.set_caption(treasury_texts::btnOkCap);
    manage.set_caption(treasury_texts::btnManageCheqs);
    list_grid(grid, query);
    select.on_click = [this] { add_current(); };
    grid.on_dbl_click = [this] { add_current(); };
    submit.on_click = [&picker] { picker.close(); };
    // Sorts ascending on every click, unlike ChequeList, which reverses; a closed query is left
    // alone.
    grid.on_title_click = [&query](forms::GridColumn* column) {
        if (column && query.active()) query.sort_by({ { column->field_name(), true } });
    };
    using A = forms::Arrangement;
    m_numbers.set_width(140);
    picker.set_arrangement(A::column({
        A::row({ A::fill(grid), A::column({ select, A::fill(m_numbers) }) }),
        A::buttons({ submit, manage }),
    }));
}

void ChosenCheques::add_current()
{
    if (!m_query || !m_query->active() || m_query->is_empty()) return;
    const std::string id = m_query->field("chid").as_string();
    // Duplicates are recognised by id, not by the visible number, so two cheques with the same
    // number can both be chosen.
    if (m_ids.items().index_of(id) >= 0) return;
    m_ids.items().add(id);
    m_numbers.items().add(m_query->field("ch#").as_string());
    // Stored as whole-number text because sum() reads it back with std::stoll; 1500.0 becomes
    // "1500".
    m_prices.items().add(std::to_string(std::llround(m_query->field(m_price).as_float())));
}

// An index out of range, such as -1 when no number is selected, is ignored. The same index leaves
// all three lists, since removing it from one alone would pair ids with the wrong amounts.
void ChosenCheques::remove(int index)
{
    if (index < 0 || index >= m_ids.items().count()) return;
    for (forms::ListBox* list : { &m_ids, &m_numbers, &m_prices }) list->items().remove(index);
}

// Returns the ids in the order they were chosen, and an empty vector when there are none.
std::vector<std::int64_t> ChosenCheques::chids() const
{
    std::vector<std::int64_t> out;
    for (int i = 0; i < m_ids.items().count(); ++i) out.push_back(std::stoll(m_ids.items()[i]));
    return out;
}

std::int64_t ChosenCheques::sum() const
{
    std::int64_t total = 0;
    for (int i = 0; i < m_prices.items().count(); ++i) total += std::stoll(m_prices.items()[i]);
    return total;
}

// The statuses are a view, not a copy, so the array behind them must outlive the list. A row has
// no colour of its own when the status column is absent, its value is null or no status matches.
ChequeList::ChequeList(forms::DBGrid& grid, db::Query& query, std::span<const ChequeStatus> statuses)
    : m_grid(grid)
    , m_query(query)
    , m_statuses(statuses)
{
    m_grid.row_color = [this](int recno) -> std::optional<forms::Color> {
        const auto* f = m_query.find_field("status");
        if (!f) return std::nullopt;
        // Reads the row being painted, not the current one, so painting does not move the query.
        const db::Value& v = m_query.value_at(recno, f->index());
        if (db::is_null(v)) return std::nullopt;
        const auto status = db::to_int64(v);
        for (const auto& s : m_statuses)
            if (s.value == status) return s.colour;
        return std::nullopt;
    };
    paint_selected_row(m_grid, m_query);
    m_grid.on_title_click = [this](forms::GridColumn* column) {
        if (!column || !m_query.active()) return;
        // Clicks on title A, A again and then B sort ascending, descending and ascending: the
        // direction belongs to the list, not to a column.
        m_ascending = m_sorted ? !m_ascending : true;
        m_sorted = true;
        m_query.sort_by({ { column->field_name(), m_ascending } });
    };
}

void ChequeList::bind_filters(forms::RadioButton& all, std::vector<forms::RadioButton*> by_status)
{
    all.on_click = [this] { show_status(std::nullopt); };
    // Stops at the shorter of the two lists; a button beyond the statuses keeps its caption and
    // gets no handler here.
    for (std::size_t i = 0; i < by_status.size() && i < m_statuses.size(); ++i) {
        const ChequeStatus& s = m_statuses[i];
        by_status[i]->set_caption(s.caption);
        by_status[i]->set_color(s.colour);
        by_status[i]->on_click = [this, value = s.value] { show_status(value); };
    }
}

void ChequeList::show_status(std::optional<int> status)
{
    if (!status) {
        m_query.clear_filter();
        return;
    }
    // The column is looked up again for each row rather than remembered, because the filter can
    // outlive the result it was set on. A row with a null status shows only when there is no
    // filter.
    m_query.set_filter([this, value = *status](const std::vector<db::Value>& row) {
        const auto* f = m_query.find_field("status");
        const db::Value& v = row[static_cast<std::size_t>(f->index())];
        return !db::is_null(v) && db::to_int64(v) == value;
    });
}

// The query must be open and hold rows before its current field is read, hence the two tests.
std::optional<int> ChequeList::current_status() const
{
    if (!m_query.active() || m_query.is_empty()) return std::nullopt;
    return static_cast<int>(m_query.field("status").as_integer());
}

}  // namespace treasury
