#pragma once

#include "platform/db/query.h"
#include "platform/report/definition.h"
#include "platform/report/document.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// The pages of a laid-out report, each built when it is asked for. Laying out walks the
// rows once for their order, the group breaks and the sums, and keeps no text, so the
// first page of a long ledger shows without building the others. Copies share the layout.
class Pages final {
public:
    // The rows as the definition lays them out, with the parameter values of the moment.
    Pages(Definition definition, std::shared_ptr<const db::Recordset> rows, std::map<std::string, std::string> values);
    // Pages built beforehand, handed out as they are.
    explicit Pages(Document document);

    const std::string& name() const;
    Orientation orientation() const;
    const std::vector<ColumnHead>& columns() const;
    const CellStyle& head_style() const;
    const CellStyle& row_style() const;
    int count() const;            // at least one, also for no rows
    // The rows of the fullest page, so that every page of one run can share a row height.
    int rows_per_page() const;
    // std::out_of_range for a page the report does not have.
    Page page(int index) const;
    // Every page at once, for the callers that want them all.
    Document document() const;

private:
    struct Layout;
    std::shared_ptr<const Layout> m_layout;
};

// The position of the column of that alias (case ignored), -1 when the rows have none.
int find_column(const db::Recordset& rows, std::string_view alias);

// The value held under the declared spelling that matches name (case ignored), "" when none.
std::string value_named(const std::map<std::string, std::string>& values, std::string_view name);

}  // namespace report
