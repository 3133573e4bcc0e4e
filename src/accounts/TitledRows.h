#pragma once

#include "accounts/ChartEditors.h"

#include <cstddef>
#include <string>
#include <vector>

namespace chart_editors {

// The rows of a statement whose column `title` holds the title the user typed, whichever
// keyboard typed its yeh, kaf and digits. The letters are folded here and never in the
// statement: the collations of both engines keep those forms apart, as the stored flags
// need, and no stored title is rewritten. A row titled exactly as typed comes before one
// that differs in those forms; otherwise the statement's order is kept.
std::vector<std::vector<std::string>> rows_titled(db::Connection& c, const std::string& sql, const Params& params,
                                                  std::size_t title, const std::string& typed);

// A row titled as typed is there: a title that differs only in letter forms is the same title.
bool exists_titled(db::Connection& c, const std::string& sql, const Params& params, std::size_t title,
                   const std::string& typed);

}  // namespace chart_editors
