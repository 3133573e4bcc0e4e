#include "platform/report/pages.h"

#include "platform/db/value.h"
#include "platform/report/amount_text.h"
#include "platform/report/template_text.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace report {

namespace {

bool is_number(const db::Value& v)
{
    return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<double>(v);
}

// Nulls first, numbers by value, everything else as text.
int compare_values(const db::Value& a, const db::Value& b)
{
    if (db::is_null(a) || db::is_null(b))
        return db::is_null(a) == db::is_null(b) ? 0 : (db::is_null(a) ? -1 : 1);
    // Codes and amounts, the common keys, compare as they are.
    if (const auto* x = std::get_if<std::int64_t>(&a))
        if (const auto* y = std::get_if<std::int64_t>(&b))
            return *x < *y ? -1 : (*x > *y ? 1 : 0);
    if (is_number(a) && is_number(b)) {
        const double x = db::to_double(a);
        const double y = db::to_double(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (const auto* x = std::get_if<std::string>(&a))
        if (const auto* y = std::get_if<std::string>(&b))
            return x->compare(*y) < 0 ? -1 : (*x == *y ? 0 : 1);
    const auto x = db::to_text(a);
    const auto y = db::to_text(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Groups break where the shown text changes; texts and whole numbers are compared as they
// are, which gives the same answer without spelling every row out.
bool same_text(const db::Value& a, const db::Value& b)
{
    if (a.index() == b.index()
        && (std::holds_alternative<std::int64_t>(a) || std::holds_alternative<std::string>(a)
            || db::is_null(a)))
        return a == b;
    return db::to_text(a) == db::to_text(b);
}

// A key column as the place of each row's value among the column's distinct values, nulls
// first: rows then order by counting and break into groups by a number, without reading
// their values again.
struct KeyRanks {
    std::vector<std::uint32_t> of_row;
    std::uint32_t count = 0;   // distinct values
};

// The ranks of a column whose every value is a whole number or null (codes, the keys reports
// group by); nothing for any other.
std::optional<KeyRanks> whole_number_ranks(const db::Recordset& rows, std::size_t col)
{
    constexpr std::uint32_t null_id = UINT32_MAX;
    KeyRanks ranks;
    ranks.of_row.resize(rows.rows.size());
    std::vector<std::int64_t> distinct;
    std::unordered_map<std::int64_t, std::uint32_t> id_of;
    bool has_null = false;
    // Rows of one code mostly come together: the last one answers before the map is asked.
    std::optional<std::pair<std::int64_t, std::uint32_t>> last;
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
        const db::Value& v = rows.rows[i][col];
        if (std::holds_alternative<std::monostate>(v)) {
            has_null = true;
            ranks.of_row[i] = null_id;
            continue;
        }
        const auto* x = std::get_if<std::int64_t>(&v);
        if (!x)
            return std::nullopt;
        if (!last || last->first != *x) {
            const auto [at, added] = id_of.try_emplace(*x, static_cast<std::uint32_t>(distinct.size()));
            if (added)
                distinct.push_back(*x);
            last.emplace(*x, at->second);
        }
        ranks.of_row[i] = last->second;
    }
    std::vector<std::uint32_t> by_value(distinct.size());
    std::iota(by_value.begin(), by_value.end(), 0U);
    std::sort(by_value.begin(), by_value.end(), [&](std::uint32_t a, std::uint32_t b) { return distinct[a] < distinct[b]; });
    const std::uint32_t first = has_null ? 1 : 0;
    std::vector<std::uint32_t> rank_of_id(distinct.size());
    for (std::uint32_t r = 0; r < by_value.size(); ++r)
        rank_of_id[by_value[r]] = first + r;
    for (auto& id : ranks.of_row)
        id = id == null_id ? 0 : rank_of_id[id];
    ranks.count = first + static_cast<std::uint32_t>(distinct.size());
    return ranks;
}

// The ranks of every key (column, descending), a descending one's reversed; nothing when a
// key is not whole numbers.
std::optional<std::vector<KeyRanks>> ranks_of_keys(const db::Recordset& rows,
                                                   const std::vector<std::pair<std::size_t, bool>>& keys)
{
    std::vector<KeyRanks> all;
    for (auto [col, descending] : keys) {
        auto r = whole_number_ranks(rows, col);
        if (!r)
            return std::nullopt;
        if (descending)
            for (auto& rank : r->of_row)
                rank = r->count - 1 - rank;
        all.push_back(std::move(*r));
    }
    return all;
}

// Orders the rows by their keys' ranks, those equal in every key keeping their order, by
// counting on each key from the last to the first: the order comparing them would give.
void order_by_ranks(const std::vector<KeyRanks>& ranks, std::vector<std::size_t>& order)
{
    std::vector<std::size_t> next(order.size());
    std::vector<std::size_t> start;
    for (std::size_t k = ranks.size(); k-- > 0;) {
        const auto& rank = ranks[k].of_row;
        if (ranks[k].count < 2)
            continue;
        start.assign(ranks[k].count + 1, 0);
        for (std::size_t i : order)
            ++start[rank[i] + 1];
        std::partial_sum(start.begin(), start.end(), start.begin());
        for (std::size_t i : order)
            next[start[rank[i]]++] = i;
        order.swap(next);
    }
}

std::int64_t amount_of(const db::Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return *i;
    if (std::holds_alternative<double>(v))
        return static_cast<std::int64_t>(std::get<double>(v));
    return db::to_int64(v);
}

}  // namespace

int find_column(const db::Recordset& rows, std::string_view alias)
{
    for (std::size_t i = 0; i < rows.columns.size(); ++i)
        if (same_name(rows.columns[i], alias))
            return static_cast<int>(i);
    return -1;
}

std::string value_named(const std::map<std::string, std::string>& values, std::string_view name)
{
    for (const auto& [declared, value] : values)
        if (same_name(declared, name))
            return value;
    return {};
}

struct Pages::Layout {
    // One line of the laid-out report: which row or group it stands for, not its text.
    // Kept small: a long ledger has one for every row.
    struct Entry {
        RowKind kind = RowKind::Detail;
        std::uint32_t row = 0;     // the row shown, the group's first row, or its last for a footer
        std::uint32_t level = 0;   // the group of a header or footer
        std::uint32_t at = 0;      // a footer's or the total's sums; a detail row's running sums

        static Entry of(RowKind kind, std::size_t row, std::size_t level, std::size_t at)
        {
            return { kind, static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(level),
                     static_cast<std::uint32_t>(at) };
        }
    };

    Document frame;            // name, orientation and columns; the pages too when built beforehand
    bool built = false;
    Definition def;
    std::shared_ptr<const db::Recordset> data;
    std::map<std::string, std::string> values;

    std::vector<int> column;   // per layout column; -1 for computed ones
    std::vector<std::vector<std::pair<int, bool>>> terms;
    std::vector<std::size_t> running_slot;   // per layout column, its place among the running ones
    std::size_t running_count = 0;

    std::vector<Entry> flat;
    std::vector<std::vector<std::int64_t>> sums;
    std::vector<std::int64_t> running;   // running_count values per detail row
    std::size_t per_page = 1;
    std::size_t page_count = 1;

    std::int64_t value_of(const std::vector<db::Value>& row, std::size_t c) const
    {
        if (column[c] >= 0)
            return amount_of(row[static_cast<std::size_t>(column[c])]);
        std::int64_t sum = 0;
        for (auto [col, negative] : terms[c])
            sum += negative ? -amount_of(row[static_cast<std::size_t>(col)]) : amount_of(row[static_cast<std::size_t>(col)]);
        return sum;
    }

    std::string lookup(const std::vector<db::Value>* row, const std::string& key) const
    {
        if (def.declares(key))
            return value_named(values, key);
        if (row)
            if (int col = find_column(*data, key); col >= 0)
                return db::to_text((*row)[static_cast<std::size_t>(col)]);
        return {};
    }

    void lay_out();
    Row row_of(const Entry& entry) const;
};

void Pages::Layout::lay_out()
{
    const db::Recordset& rows = *data;
    const std::size_t ncols = def.columns.size();
    for (const auto& c : def.columns) {
        column.push_back(c.alias.empty() ? -1 : find_column(rows, c.alias));
        std::vector<std::pair<int, bool>> t;
        for (const auto& term : c.terms)
            t.emplace_back(find_column(rows, term.alias), term.negative);
        terms.push_back(std::move(t));
        running_slot.push_back(c.running ? running_count++ : 0);
    }
    // Each group's columns, those it lies within first.
    std::vector<std::vector<std::size_t>> group;
    for (const auto& g : def.groups) {
        std::vector<std::size_t> keys;
        for (const auto& w : g.within)
            keys.push_back(static_cast<std::size_t>(find_column(rows, w)));
        keys.push_back(static_cast<std::size_t>(find_column(rows, g.alias)));
        group.push_back(std::move(keys));
    }
    // Groups first, then the declared order; rows equal in both keep the rows' order.
    std::vector<std::pair<std::size_t, bool>> keys;   // column, descending
    for (const auto& g : group)
        for (std::size_t col : g)
            keys.emplace_back(col, false);
    for (const auto& s : def.sort)
        keys.emplace_back(static_cast<std::size_t>(find_column(rows, s.alias)), s.descending);
    std::vector<std::size_t> order(rows.rows.size());
    std::iota(order.begin(), order.end(), 0);
    const auto ranks = ranks_of_keys(rows, keys);
    if (ranks) {
        order_by_ranks(*ranks, order);
    } else if (!keys.empty()) {
        // Rows mostly come in that order already, which one pass tells.
        auto before = [&](std::size_t x, std::size_t y) {
            for (auto [col, descending] : keys)
                if (int c = compare_values(rows.rows[x][col], rows.rows[y][col]))
                    return descending ? c > 0 : c < 0;
            return false;
        };
        if (!std::is_sorted(order.begin(), order.end(), before))
            std::stable_sort(order.begin(), order.end(), before);
    }
    // Groups break where the shown text of a key changes; a group's keys are the first ones,
    // in the groups' order.
    auto same_key = [&](std::size_t k, std::size_t x, std::size_t y) {
        if (ranks)
            return (*ranks)[k].of_row[x] == (*ranks)[k].of_row[y];
        return same_text(rows.rows[x][keys[k].first], rows.rows[y][keys[k].first]);
    };

    // The figures the sums and balances add, read once in the rows' own order: walking the
    // rows in the report's order then reads a small table instead of every row again.
    std::vector<std::size_t> added;   // the columns of those figures
    for (std::size_t c = 0; c < ncols; ++c)
        if (def.columns[c].amount && (def.columns[c].running || def.columns[c].sum))
            added.push_back(c);
    std::vector<std::int64_t> figures(rows.rows.size() * added.size());
    for (std::size_t i = 0, at = 0; i < rows.rows.size(); ++i)
        for (std::size_t c : added)
            figures[at++] = value_of(rows.rows[i], c);

    const std::size_t levels = def.groups.size();
    // A line per row and the total, and the running sums of every row.
    flat.reserve(rows.rows.size() + 1);
    running.reserve(rows.rows.size() * running_count);
    std::vector<std::vector<std::int64_t>> group_sums(levels, std::vector<std::int64_t>(ncols, 0));
    std::vector<std::int64_t> totals(ncols, 0);
    std::vector<std::int64_t> run(ncols, 0);
    std::optional<std::size_t> previous;

    auto close_groups = [&](std::size_t from) {
        for (std::size_t l = levels; l-- > from;) {
            flat.push_back(Entry::of(RowKind::GroupFooter, *previous, l, sums.size()));
            sums.push_back(group_sums[l]);
        }
    };

    for (std::size_t index : order) {
        std::size_t changed = levels;
        if (!previous)
            changed = 0;
        else
            for (std::size_t l = 0, k = 0; l < levels && changed == levels; ++l)
                for (std::size_t end = k + group[l].size(); k < end; ++k)
                    if (!same_key(k, index, *previous)) {
                        changed = l;
                        break;
                    }
        if (changed < levels) {
            if (previous)
                close_groups(changed);
            for (std::size_t l = changed; l < levels; ++l) {
                std::fill(group_sums[l].begin(), group_sums[l].end(), 0);
                if (!def.groups[l].header.empty())
                    flat.push_back(Entry::of(RowKind::GroupHeader, index, l, 0));
            }
            if (changed == 0)
                for (std::size_t c = 0; c < ncols; ++c)
                    if (def.columns[c].reset_by_group)
                        run[c] = 0;
        }
        flat.push_back(Entry::of(RowKind::Detail, index, 0, running.size()));
        const std::int64_t* figure = figures.data() + index * added.size();
        for (std::size_t c : added) {
            const ColumnDefinition& col = def.columns[c];
            const std::int64_t v = *figure++;
            if (col.running) {
                run[c] += v;
                running.push_back(run[c]);
            }
            if (col.sum) {
                totals[c] += v;
                for (auto& s : group_sums)
                    s[c] += v;
            }
        }
        previous = index;
    }
    if (previous)
        close_groups(0);
    if (def.has_total) {
        flat.push_back(Entry::of(RowKind::Total, 0, 0, sums.size()));
        sums.push_back(totals);
    }

    per_page = static_cast<std::size_t>(std::max(1, def.rows_per_page));
    page_count = std::max<std::size_t>(1, (flat.size() + per_page - 1) / per_page);
}

Row Pages::Layout::row_of(const Entry& entry) const
{
    const std::size_t ncols = def.columns.size();
    auto sums_row = [&](RowKind kind, std::string label) {
        Row r { kind, std::vector<std::string>(ncols) };
        for (std::size_t c = 0; c < ncols; ++c)
            if (def.columns[c].sum)
                r.cells[c] = amount_text(sums[entry.at][c]);
        for (std::size_t c = 0; c < ncols; ++c)
            if (!def.columns[c].sum && !def.columns[c].running) {
                r.cells[c] = std::move(label);
                break;
            }
        return r;
    };
    if (entry.kind == RowKind::Total)
        return sums_row(RowKind::Total, def.total_caption);
    const auto& row = data->rows[entry.row];
    auto from_row = [&](const std::string& key) { return lookup(&row, key); };
    switch (entry.kind) {
    case RowKind::GroupHeader:
        return { RowKind::GroupHeader, { fill_template(def.groups[entry.level].header, from_row) } };
    case RowKind::GroupFooter:
        return sums_row(RowKind::GroupFooter, fill_template(def.groups[entry.level].footer, from_row));
    case RowKind::Total:
    case RowKind::Detail:
        break;
    }
    Row r { RowKind::Detail, std::vector<std::string>(ncols) };
    for (std::size_t c = 0; c < ncols; ++c) {
        const ColumnDefinition& col = def.columns[c];
        if (!col.amount)
            r.cells[c] = db::to_text(row[static_cast<std::size_t>(column[c])]);
        else if (col.running)
            r.cells[c] = amount_text(running[entry.at + running_slot[c]]);
        else
            r.cells[c] = amount_text(value_of(row, c));
    }
    return r;
}

Pages::Pages(Definition definition, std::shared_ptr<const db::Recordset> rows, std::map<std::string, std::string> values)
{
    auto layout = std::make_shared<Layout>();
    layout->frame.name = definition.name;
    layout->frame.orientation = definition.orientation;
    for (const auto& c : definition.columns)
        layout->frame.columns.push_back({ c.caption, c.width, c.align });
    layout->frame.heads = definition.heads;
    layout->frame.rows = definition.rows;
    layout->def = std::move(definition);
    layout->data = std::move(rows);
    layout->values = std::move(values);
    layout->lay_out();
    m_layout = std::move(layout);
}

Pages::Pages(Document document)
{
    auto layout = std::make_shared<Layout>();
    layout->frame = std::move(document);
    layout->built = true;
    layout->page_count = layout->frame.pages.size();
    m_layout = std::move(layout);
}

const std::string& Pages::name() const
{
    return m_layout->frame.name;
}

Orientation Pages::orientation() const
{
    return m_layout->frame.orientation;
}

const std::vector<ColumnHead>& Pages::columns() const
{
    return m_layout->frame.columns;
}

const CellStyle& Pages::head_style() const
{
    return m_layout->frame.heads;
}

const CellStyle& Pages::row_style() const
{
    return m_layout->frame.rows;
}

int Pages::count() const
{
    return static_cast<int>(m_layout->page_count);
}

int Pages::rows_per_page() const
{
    const Layout& l = *m_layout;
    std::size_t fullest = 1;
    if (l.built)
        for (const auto& page : l.frame.pages)
            fullest = std::max(fullest, page.rows.size());
    else
        fullest = std::max(fullest, std::min(l.per_page, l.flat.size()));
    return static_cast<int>(fullest);
}

Page Pages::page(int index) const
{
    const Layout& l = *m_layout;
    if (index < 0 || static_cast<std::size_t>(index) >= l.page_count)
        throw std::out_of_range("report " + l.frame.name + " has no page " + std::to_string(index + 1));
    const auto p = static_cast<std::size_t>(index);
    if (l.built)
        return l.frame.pages[p];

    Page page;
    page.number = index + 1;
    auto fill_page = [&](const std::string& key) -> std::string {
        if (key == "page")
            return std::to_string(p + 1);
        if (key == "pages")
            return std::to_string(l.page_count);
        return value_named(l.values, key);
    };
    for (const auto& line : l.def.header)
        page.header.push_back({ fill_template(line.text, fill_page), line.align, line.size, line.bold });
    for (const auto& line : l.def.footer)
        page.footer.push_back({ fill_template(line.text, fill_page), line.align, line.size, line.bold });
    const std::size_t first = p * l.per_page;
    const std::size_t last = std::min(l.flat.size(), first + l.per_page);
    for (std::size_t i = first; i < last; ++i)
        page.rows.push_back(l.row_of(l.flat[i]));
    return page;
}

Document Pages::document() const
{
    if (m_layout->built)
        return m_layout->frame;
    Document doc = m_layout->frame;
    for (int i = 0; i < count(); ++i)
        doc.pages.push_back(page(i));
    return doc;
}

}  // namespace report
