#include "platform/report/report.h"

#include "platform/db/value.h"
#include "platform/os/paths.h"
#include "platform/report/amount_text.h"
#include "platform/report/report_error.h"
#include "platform/report/template_text.h"

#include <algorithm>
#include <numeric>

namespace report {

namespace {

std::string join(const std::vector<std::string>& items)
{
    std::string out;
    for (const auto& s : items)
        out += (out.empty() ? "" : ", ") + s;
    return out;
}

int find_column(const db::Recordset& rows, std::string_view alias)
{
    for (std::size_t i = 0; i < rows.columns.size(); ++i)
        if (same_name(rows.columns[i], alias))
            return static_cast<int>(i);
    return -1;
}

bool is_number(const db::Value& v)
{
    return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<double>(v);
}

// Nulls first, numbers by value, everything else as text.
int compare_values(const db::Value& a, const db::Value& b)
{
    if (db::is_null(a) || db::is_null(b))
        return db::is_null(a) == db::is_null(b) ? 0 : (db::is_null(a) ? -1 : 1);
    if (is_number(a) && is_number(b)) {
        const double x = db::to_double(a);
        const double y = db::to_double(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const auto x = db::to_text(a);
    const auto y = db::to_text(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

std::int64_t amount_of(const db::Value& v)
{
    if (std::holds_alternative<double>(v))
        return static_cast<std::int64_t>(std::get<double>(v));
    return db::to_int64(v);
}

// What the layout reads of the bound rows, resolved to column positions once.
struct Bound {
    std::vector<int> column;                  // per layout column; -1 for computed ones
    std::vector<std::vector<std::pair<int, bool>>> terms;   // per layout column
    std::vector<int> group;
    std::vector<int> sort;
};

}  // namespace

void ParameterField::AddCurrentValue(const std::string& value)
{
    m_report.set_parameter(m_name, value);
}

Report::Report(Definition definition) : m_definition(std::move(definition)) {}

void Report::SetDataSource(db::Recordset rows, int, int)
{
    std::vector<std::string> missing;
    auto need = [&](const std::string& alias) {
        if (find_column(rows, alias) >= 0)
            return;
        for (const auto& m : missing)
            if (same_name(m, alias))
                return;
        missing.push_back(alias);
    };
    for (const auto& c : m_definition.columns) {
        if (!c.alias.empty())
            need(c.alias);
        for (const auto& t : c.terms)
            need(t.alias);
    }
    for (const auto& s : m_definition.sort)
        need(s.alias);
    for (const auto& g : m_definition.groups) {
        need(g.alias);
        for (const auto* text : { &g.header, &g.footer })
            for (const auto& name : placeholders(*text))
                if (!m_definition.declares(name))
                    need(name);
    }
    if (!missing.empty())
        throw ReportError("report \"" + name() + "\" reads the column" + (missing.size() > 1 ? "s " : " ")
                          + join(missing) + ", which its rows do not have (they have: " + join(rows.columns) + ")");
    m_rows = std::move(rows);
}

ParameterField& Report::GetItemByName(const std::string& name, const std::string&)
{
    for (const auto& declared : m_definition.parameters) {
        if (!same_name(declared, name))
            continue;
        for (auto& f : m_fields)
            if (f->name() == declared)
                return *f;
        m_fields.push_back(std::make_unique<ParameterField>(*this, declared));
        return *m_fields.back();
    }
    throw ReportError("report \"" + this->name() + "\" declares no parameter \"" + name + "\" (it declares: "
                      + join(m_definition.parameters) + ")");
}

void Report::set_parameter(const std::string& name, const std::string& value)
{
    for (const auto& declared : m_definition.parameters)
        if (same_name(declared, name)) {
            m_values[declared] = value;
            return;
        }
    GetItemByName(name);   // throws: not declared
}

std::string Report::parameter(const std::string& name) const
{
    for (const auto& [declared, value] : m_values)
        if (same_name(declared, name))
            return value;
    return {};
}

const db::Recordset& Report::rows() const
{
    if (!m_rows)
        throw ReportError("report \"" + name() + "\" has no rows bound");
    return *m_rows;
}

Document Report::render() const
{
    const db::Recordset& data = rows();
    const Definition& def = m_definition;

    Bound b;
    for (const auto& c : def.columns) {
        b.column.push_back(c.alias.empty() ? -1 : find_column(data, c.alias));
        std::vector<std::pair<int, bool>> terms;
        for (const auto& t : c.terms)
            terms.emplace_back(find_column(data, t.alias), t.negative);
        b.terms.push_back(std::move(terms));
    }
    for (const auto& g : def.groups)
        b.group.push_back(find_column(data, g.alias));
    for (const auto& s : def.sort)
        b.sort.push_back(find_column(data, s.alias));

    // Groups first, then the declared order; rows equal in both keep the rows' order.
    std::vector<std::size_t> order(data.rows.size());
    std::iota(order.begin(), order.end(), 0);
    if (!b.group.empty() || !b.sort.empty())
        std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
            for (int col : b.group)
                if (int c = compare_values(data.rows[x][col], data.rows[y][col]))
                    return c < 0;
            for (std::size_t k = 0; k < b.sort.size(); ++k)
                if (int c = compare_values(data.rows[x][b.sort[k]], data.rows[y][b.sort[k]]))
                    return def.sort[k].descending ? c > 0 : c < 0;
            return false;
        });

    const std::size_t ncols = def.columns.size();
    auto value_of = [&](const std::vector<db::Value>& row, std::size_t c) -> std::int64_t {
        if (b.column[c] >= 0)
            return amount_of(row[b.column[c]]);
        std::int64_t sum = 0;
        for (auto [col, negative] : b.terms[c])
            sum += negative ? -amount_of(row[col]) : amount_of(row[col]);
        return sum;
    };
    auto lookup_in = [&](const std::vector<db::Value>* row) {
        return [this, row, &data](const std::string& key) -> std::string {
            if (m_definition.declares(key))
                return parameter(key);
            if (row)
                if (int col = find_column(data, key); col >= 0)
                    return db::to_text((*row)[col]);
            return {};
        };
    };
    auto label_column = [&]() -> int {
        for (std::size_t c = 0; c < ncols; ++c)
            if (!def.columns[c].sum && !def.columns[c].running)
                return static_cast<int>(c);
        return -1;
    };
    auto sums_row = [&](RowKind kind, const std::vector<std::int64_t>& sums, std::string label) {
        Row r { kind, std::vector<std::string>(ncols) };
        for (std::size_t c = 0; c < ncols; ++c)
            if (def.columns[c].sum)
                r.cells[c] = amount_text(sums[c]);
        if (int c = label_column(); c >= 0)
            r.cells[c] = std::move(label);
        return r;
    };

    std::vector<Row> flat;
    const std::size_t levels = def.groups.size();
    std::vector<std::vector<std::int64_t>> group_sums(levels, std::vector<std::int64_t>(ncols, 0));
    std::vector<std::int64_t> totals(ncols, 0);
    std::vector<std::int64_t> running(ncols, 0);
    const std::vector<db::Value>* previous = nullptr;

    auto close_groups = [&](std::size_t from) {
        for (std::size_t l = levels; l-- > from;)
            flat.push_back(sums_row(RowKind::GroupFooter, group_sums[l],
                                    fill_template(def.groups[l].footer, lookup_in(previous))));
    };

    for (std::size_t index : order) {
        const auto& row = data.rows[index];
        std::size_t changed = levels;
        if (!previous)
            changed = 0;
        else
            for (std::size_t l = 0; l < levels; ++l)
                if (db::to_text(row[b.group[l]]) != db::to_text((*previous)[b.group[l]])) {
                    changed = l;
                    break;
                }
        if (changed < levels) {
            if (previous)
                close_groups(changed);
            for (std::size_t l = changed; l < levels; ++l) {
                std::fill(group_sums[l].begin(), group_sums[l].end(), 0);
                if (!def.groups[l].header.empty())
                    flat.push_back({ RowKind::GroupHeader, { fill_template(def.groups[l].header, lookup_in(&row)) } });
            }
            if (changed == 0)
                for (std::size_t c = 0; c < ncols; ++c)
                    if (def.columns[c].reset_by_group)
                        running[c] = 0;
        }
        Row r { RowKind::Detail, std::vector<std::string>(ncols) };
        for (std::size_t c = 0; c < ncols; ++c) {
            const ColumnDefinition& column = def.columns[c];
            if (!column.amount) {
                r.cells[c] = db::to_text(row[b.column[c]]);
                continue;
            }
            const std::int64_t v = value_of(row, c);
            if (column.running) {
                running[c] += v;
                r.cells[c] = amount_text(running[c]);
            } else {
                r.cells[c] = amount_text(v);
            }
            if (column.sum) {
                totals[c] += v;
                for (auto& sums : group_sums)
                    sums[c] += v;
            }
        }
        flat.push_back(std::move(r));
        previous = &row;
    }
    if (previous)
        close_groups(0);
    if (def.has_total)
        flat.push_back(sums_row(RowKind::Total, totals, def.total_caption));

    Document doc;
    doc.name = def.name;
    doc.orientation = def.orientation;
    for (const auto& c : def.columns)
        doc.columns.push_back({ c.caption, c.width, c.align });
    const std::size_t per_page = static_cast<std::size_t>(def.rows_per_page);
    const std::size_t page_count = std::max<std::size_t>(1, (flat.size() + per_page - 1) / per_page);
    for (std::size_t p = 0; p < page_count; ++p) {
        Page page;
        page.number = static_cast<int>(p + 1);
        auto fill_page = [&](const std::string& key) -> std::string {
            if (key == "page")
                return std::to_string(p + 1);
            if (key == "pages")
                return std::to_string(page_count);
            return parameter(key);
        };
        for (const auto& line : def.header)
            page.header.push_back({ fill_template(line.text, fill_page), line.align, line.size, line.bold });
        for (const auto& line : def.footer)
            page.footer.push_back({ fill_template(line.text, fill_page), line.align, line.size, line.bold });
        const std::size_t first = p * per_page;
        const std::size_t last = std::min(flat.size(), first + per_page);
        for (std::size_t i = first; i < last; ++i)
            page.rows.push_back(flat[i]);
        doc.pages.push_back(std::move(page));
    }
    return doc;
}

std::unique_ptr<Report> Application::OpenReport(const std::filesystem::path& file, int) const
{
    const auto resolved = os::resolve_in_folder(file.parent_path(), file.filename().string());
    auto definition = load_definition(resolved);
    definition.name = file.stem().string();
    return std::make_unique<Report>(std::move(definition));
}

}  // namespace report
