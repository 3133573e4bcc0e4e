/*
 * Ties a loaded definition to rows and parameter values and hands all three to Pages for laying
 * out. Binding checks the rows against the columns that the definition's columns, sort and groups
 * name, and each accepted change of rows or values raises the revision that a viewer compares.
 * Rows must be bound before pages() or render(), while parameters may be set before or after
 * binding.
 */
#include "platform/report/report.h"

#include "platform/db/value.h"
#include "platform/os/paths.h"
#include "platform/report/report_error.h"
#include "platform/report/template_text.h"

namespace report {

namespace {

std::string join(const std::vector<std::string>& items)
{
    std::string out;
    for (const auto& s : items)
        out += (out.empty() ? "" : ", ") + s;
    return out;
}

}  // namespace

void ParameterField::AddCurrentValue(const std::string& value)
{
    m_report.set_parameter(m_name, value);
}

Report::Report(Definition definition) : m_definition(std::move(definition)) {}

void Report::SetDataSource(db::Recordset rows, int data_tag, int table_number)
{
    SetDataSource(std::make_shared<const db::Recordset>(std::move(rows)), data_tag, table_number);
}

void Report::SetDataSource(std::shared_ptr<const db::Recordset> shared, int, int)
{
    const db::Recordset& rows = *shared;
    std::vector<std::string> missing;
    // Collects instead of throwing at the first gap, so one error names all the missing columns. A
    // name that differs from a listed one only in case is not listed twice.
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
        for (const auto& w : g.within)
            need(w);
        // A placeholder may name a parameter or a column, and only the undeclared ones are looked
        // for in the rows. With From declared, a header "{City} {From}" needs just City.
        for (const auto* text : { &g.header, &g.footer })
            for (const auto& name : placeholders(*text))
                if (!m_definition.declares(name))
                    need(name);
    }
    if (!missing.empty())
        throw ReportError("report \"" + name() + "\" reads the column" + (missing.size() > 1 ? "s " : " ")
                          + join(missing) + ", which its rows do not have (they have: " + join(rows.columns) + ")");
    // Reached only when nothing is missing, so a refused binding leaves the earlier rows and the
    // revision as they were.
    m_rows = std::move(shared);
    ++m_revision;
}

ParameterField& Report::GetItemByName(const std::string& name, const std::string&)
{
    for (const auto& declared : m_definition.parameters) {
        if (!same_name(declared, name))
            continue;
        // Fields are made on first request and reused after that. Each sits behind its own
        // unique_ptr, so a reference handed out earlier stays valid when the vector grows.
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
            // Stored under the declared spelling, so setting "from" and then "FROM" overwrites one
            // entry. The revision rises even when the value is the same as before.
            m_values[declared] = value;
            ++m_revision;
            return;
        }
    GetItemByName(name);   // throws: not declared
}

std::string Report::parameter(const std::string& name) const
{
    return value_named(m_values, name);
}

const db::Recordset& Report::rows() const
{
    if (!m_rows)
        throw ReportError("report \"" + name() + "\" has no rows bound");
    return *m_rows;
}

Pages Report::pages() const
{
    rows();   // throws: nothing bound
    return Pages(m_definition, m_rows, m_values);
}

Document Report::render() const
{
    return pages().document();
}

std::unique_ptr<Report> Application::OpenReport(const std::filesystem::path& file, int) const
{
    const auto resolved = os::resolve_in_folder(file.parent_path(), file.filename().string());
    auto definition = load_definition(resolved);
    // The name comes from the path as the caller spelled it, not from the resolved file: asking
    // for "kols.rpt" names the report "kols" even if the folder holds "KolS.rpt".
    definition.name = file.stem().string();
    return std::make_unique<Report>(std::move(definition));
}

}  // namespace report
