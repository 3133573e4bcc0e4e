/*
 * Reads a statement's whole result and picks the rows by title in memory, first as typed and then
 * with letter forms folded; the existence test runs the same search, so both functions agree on
 * which titles are equal.
 */
#include "accounts/TitledRows.h"

#include "platform/db/arabic_collator.h"
#include "platform/text/letters.h"

#include <iterator>

namespace chart_editors {

std::vector<std::vector<std::string>> rows_titled(db::Connection& c, const std::string& sql, const Params& params,
                                                  std::size_t title, const std::string& typed)
{
    // The books' own comparison, so that diacritics still count for nothing.
    const db::ArabicCollator collator;
    const text::TypedText wanted(typed);
    std::vector<std::vector<std::string>> exact;
    std::vector<std::vector<std::string>> folded;
    for (auto& row : rows(c, sql, params)) {
        // A title index beyond the row's columns throws here.
        const std::string& stored = row.at(title);
        if (collator.compare(stored, typed) == 0) exact.push_back(std::move(row));
        else if (collator.compare(text::folded_letters(stored), wanted.folded()) == 0) folded.push_back(std::move(row));
    }
    // Callers that take element 0 rely on this order to get the exact title when both kinds are
    // found.
    exact.insert(exact.end(), std::make_move_iterator(folded.begin()), std::make_move_iterator(folded.end()));
    return exact;
}

bool exists_titled(db::Connection& c, const std::string& sql, const Params& params, std::size_t title,
                   const std::string& typed)
{
    return !rows_titled(c, sql, params, title, typed).empty();
}

}  // namespace chart_editors
