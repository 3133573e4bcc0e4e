#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "treasury/TreasuryStore.h"
#include "treasury/TreasuryTexts.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What the treasury windows share: lists coloured and filtered by status and sorted by a
// click on a column title, amount and date boxes checked before they reach a statement,
// and status changes that hold only while the cheque is as the window showed it.
namespace treasury {

// A list of records that is read, not edited: a click chooses the whole row.
void list_grid(forms::DBGrid& grid, db::Query& query);

// Enter moves on to the next box of the tab order; every other key goes to `keys`.
void enter_moves_on(forms::Edit& box, std::function<void(forms::KeyPressEvent&)> keys = {});

// A bank-name box's list: `names` and every name the statement reads that they lack, each
// once, in the collation's order; the text typed in the box stays.
void fill_bank_names(forms::ComboBox& box, std::vector<std::string> names, db::Connection& suite, const std::string& sql);

// Another workstation moved the cheque since the window read it.
class ChequeChanged final : public std::runtime_error {
public:
    ChequeChanged() : std::runtime_error(treasury_texts::cheqChanged) { }
};

// Runs a statement that must change exactly the rows it names; ChequeChanged otherwise, so
// that the caller's transaction rolls back instead of using a cheque twice.
void change_cheque(db::Connection& suite, const std::string& sql,
                   const std::vector<std::pair<std::string, db::Value>>& params, int rows = 1);

enum class ChangeOutcome { Done, Changed, Failed };
// Runs `change` in one transaction on the suite and commits it; a ChequeChanged or any
// other failure rolls all of it back.
ChangeOutcome change_in_transaction(db::Connection& suite, const std::function<void()>& change);
// `done` as information; a cheque moved elsewhere or a failure as an error.
void tell_outcome(forms::Form& f, ChangeOutcome outcome, const std::string& done);

// An amount of whole Rials above 0, as a bigint column holds it; nothing for an empty box,
// a decimal point, letters or 0.
std::optional<std::int64_t> cheque_amount(const std::string& text);
// A date box "yy/mm/dd" with every digit and a month and day the calendar has.
bool cheque_date(const std::string& text);
// Amount boxes take digits, Backspace and the decimal point (refused later, with a message).
void amount_key(forms::KeyPressEvent& e);

// The selected row of a list painted orange with white text, every other row black.
void paint_selected_row(forms::DBGrid& grid, db::Query& query);
// Rows in the two list colours by the parity of a number of the row, odd first (the
// number's sign aside); the selected row as above.
void paint_alternating(forms::DBGrid& grid, db::Query& query, std::function<std::int64_t(int recno)> number);

// The cheques a picker has chosen, in three lists at the same index: ids, numbers (the
// one the user sees) and amounts. The select button or a double click on the grid adds
// the current cheque once; a double click on a chosen number takes it out again.
class ChosenCheques final {
public:
    ChosenCheques(forms::ListBox& ids, forms::ListBox& numbers, forms::ListBox& prices);
    ChosenCheques(const ChosenCheques&) = delete;
    ChosenCheques& operator=(const ChosenCheques&) = delete;

    // The picker around the lists: its list of cheques, sorted ascending by a click on a
    // title, the select button above the chosen numbers, and the confirm button that
    // closes it with the choice kept. `price` names the amount column of the query.
    void set_up(forms::Form& picker, forms::DBGrid& grid, db::Query& query, forms::Button& select,
                forms::Button& submit, forms::Button& manage, std::string price);
    void add_current();
    void remove(int index);
    std::vector<std::int64_t> chids() const;
    std::int64_t sum() const;

private:
    forms::ListBox& m_ids;
    forms::ListBox& m_numbers;
    forms::ListBox& m_prices;
    db::Query* m_query = nullptr;
    std::string m_price;
};

// A list of cheques over its query: each row painted by its status, the selected row in
// the list colours; radio buttons that filter by status in memory (the filter outlives a
// new read of the list); the first click on a title sorts ascending, each further click on
// any title reverses the order.
class ChequeList final {
public:
    ChequeList(forms::DBGrid& grid, db::Query& query, std::span<const ChequeStatus> statuses);
    ChequeList(const ChequeList&) = delete;
    ChequeList& operator=(const ChequeList&) = delete;

    // "show all" first, then one button per status in the order of the statuses.
    void bind_filters(forms::RadioButton& all, std::vector<forms::RadioButton*> by_status);
    void show_status(std::optional<int> status);
    // The current row's status; nothing without rows.
    std::optional<int> current_status() const;

private:
    forms::DBGrid& m_grid;
    db::Query& m_query;
    std::span<const ChequeStatus> m_statuses;
    bool m_sorted = false;
    bool m_ascending = true;
};

}  // namespace treasury
