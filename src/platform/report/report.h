#pragma once

#include "platform/db/query.h"
#include "platform/report/definition.h"
#include "platform/report/document.h"
#include "platform/report/pages.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace report {

class Report;

// A named parameter of an open report.
class ParameterField final {
public:
    ParameterField(Report& report, std::string name) : m_report(report), m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }
    // Parameters take text only, whatever the layout makes of them.
    void AddCurrentValue(const std::string& value);

private:
    Report& m_report;
    std::string m_name;
};

// One report: its layout, the rows bound to it and its parameter values. The operations
// keep the names the system calls them by.
class Report final {
public:
    explicit Report(Definition definition);
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const Definition& definition() const { return m_definition; }
    const std::string& name() const { return m_definition.name; }

    // Binds the rows as the report's only table. Every column the layout reads must be
    // among them (matched without regard to case), else ReportError.
    void SetDataSource(db::Recordset rows, int data_tag = 3, int table_number = 1);
    // The same over rows shared with their query, which never changes what it handed out.
    void SetDataSource(std::shared_ptr<const db::Recordset> rows, int data_tag = 3, int table_number = 1);
    // Our files hold no rows; kept so that a run reads as the system wrote it.
    void DiscardSavedData() {}
    // The declared parameter of that name (case ignored); ReportError when undeclared.
    ParameterField& GetItemByName(const std::string& name, const std::string& subreport = {});

    void set_parameter(const std::string& name, const std::string& value);
    std::string parameter(const std::string& name) const;   // "" until set
    bool has_data() const { return m_rows != nullptr; }
    // Counts every change of rows or values, so that a view can tell its pages are current.
    std::uint64_t revision() const { return m_revision; }
    const db::Recordset& rows() const;

    // Lays the bound rows out, each page built when asked for: ReportError when no rows
    // were bound. The pages keep the rows and the parameter values of this moment.
    Pages pages() const;
    // Every page at once.
    Document render() const;

private:
    Definition m_definition;
    std::shared_ptr<const db::Recordset> m_rows;   // shared with the pages laid out from them
    std::map<std::string, std::string> m_values;   // by declared spelling
    std::vector<std::unique_ptr<ParameterField>> m_fields;
    std::uint64_t m_revision = 0;
};

// The engine's entry: opens layout files by path.
class Application final {
public:
    // The file is looked up in its folder without regard to case; ReportError when it is
    // missing or does not read.
    std::unique_ptr<Report> OpenReport(const std::filesystem::path& file, int open_method = 1) const;
};

}  // namespace report
