#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "treasury/TreasuryStore.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What the cheque windows share: lists coloured and filtered by status and sorted by a
// click on a column title, amount and date boxes checked before they reach a statement,
// and status changes that hold only while the cheque is as the window showed it.
namespace treasury {

// Another workstation moved the cheque since the window read it.
class ChequeChanged final : public std::runtime_error {
public:
    ChequeChanged() : std::runtime_error("the cheque is no longer in the status the window showed") { }
};

// Runs a statement that must change exactly the rows it names; ChequeChanged otherwise, so
// that the caller's transaction rolls back instead of using a cheque twice.
void change_cheque(db::Connection& suite, const std::string& sql,
                   const std::vector<std::pair<std::string, db::Value>>& params, int rows = 1);

// An amount of whole Rials above 0, as a bigint column holds it; nothing for an empty box,
// a decimal point, letters or 0.
std::optional<std::int64_t> cheque_amount(const std::string& text);
// A date box "yy/mm/dd" with every digit and a month and day the calendar has.
bool cheque_date(const std::string& text);
// Amount boxes take digits, Backspace and the decimal point (refused later, with a message).
void amount_key(forms::KeyPressEvent& e);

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
