#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>
#include <optional>
#include <string>

// The general and subsidiary account boxes of the bank statement and reconciliation
// windows: a code list and a name list that hold one account at the same index.
namespace treasury {

// The general accounts by name; the subsidiary boxes emptied.
void init_kol_lists(db::Query& query, forms::ComboBox& cmbKNo, forms::ComboBox& cmbKName, forms::ComboBox& cmbMNo,
                    forms::ComboBox& cmbMName);
// The subsidiary accounts of that general code by name, inactive ones included; a code
// that is not a whole number lists none.
void init_moein_lists(db::Query& query, const std::string& kol, forms::ComboBox& cmbMNo, forms::ComboBox& cmbMName);
// The name at the index of the typed code; empty when the code is not listed.
std::string name_of_code(const forms::ComboBox& codes, const forms::ComboBox& names);
// Ctrl+Delete swallowed: these lists never delete a row.
void keep_rows(forms::Control& list);
// A typed account code as the int columns take it; nothing for any other text.
std::optional<std::int64_t> whole_code(const std::string& text);
// An amount in Rials as the bigint columns take it; nothing for any other text.
std::optional<std::int64_t> whole_amount(const std::string& text);

}  // namespace treasury
