#include "reports/LevelReports.h"

#include "program/Program.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"

#include <stdexcept>

namespace level_reports {

namespace {

std::string quoted(const std::string& table, const std::string& column)
{
    return "\"" + table + "\".\"" + column + "\"";
}

// The account conditions, each a line starting with "and"; their values to bind.
report_filter::Bindings add_bounds(db::Query& q, const std::vector<AccountBound>& accounts)
{
    report_filter::Bindings values;
    int n = 0;
    for (const auto& a : accounts) {
        const std::string from = "a" + std::to_string(++n);
        values.emplace_back(from, db::to_int64(db::Value(a.from)));
        if (a.to.empty()) {
            q.sql().add("and " + quoted("bs", a.column) + " = :" + from);
            continue;
        }
        const std::string to = "a" + std::to_string(++n);
        q.sql().add("and " + quoted("bs", a.column) + " between :" + from + " and :" + to);
        values.emplace_back(to, db::to_int64(db::Value(a.to)));
    }
    return values;
}

void append(report_filter::Bindings& to, const report_filter::Bindings& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

const std::string& code_key(const Level& level)
{
    return level.chart_keys.back();
}

// The lines and their headers, and the condition that pairs them. Where an account is
// chosen its lines lead, found through the account index, and each one's header is looked
// up by number and year: walking the headers instead reads every line of the range to keep
// a few. The unary plus keeps the lines off their own number: a planner without statistics
// would otherwise carry the filter's number range over to them and take it for the
// narrower path. Without an account every line is read anyway, and the headers lead (the
// cross join fixes the order), each one's lines found by its number; there both numbers
// stay bare, so that the server's planner knows how many headers there are and hashes
// them rather than the lines.
std::string lines_with_headers(const std::vector<AccountBound>& accounts, const std::string& joined = {})
{
    if (accounts.empty())
        return "from \"hs\" cross join \"bs\"" + joined;
    return "from \"bs\" cross join \"hs\"" + joined;
}

std::string header_of_line(const std::vector<AccountBound>& accounts)
{
    return accounts.empty() ? "where \"hs\".\"s#\" = \"bs\".\"s#\"" : "where \"hs\".\"s#\" = +\"bs\".\"s#\"";
}

// One detail level's names, kept apart from the join of the lines: grouped, they cannot be
// folded into it, and the embedded store reads them once into a small index of its own
// instead of reaching the chart's key and then its row for every line. The chart's key
// makes each group one account, so every line meets the name it met in the chart itself.
std::string detail_names(const Level& level)
{
    const std::string key = quoted(level.chart, level.chart_keys.back());
    const std::string name = quoted(level.chart, level.name_column);
    return "(select " + key + " as \"" + level.chart_keys.back() + "\", " + name + " as \"" + level.name_column
           + "\" from \"" + level.chart + "\" where \"" + level.chart + "\".\"tl\" = :tl group by " + key + ", " + name
           + ") as \"" + level.chart + "\"";
}

}  // namespace

Level general_level()
{
    return { { "k#" }, "Kol", { "K#" }, 0, "K#", "KName" };
}

Level subsidiary_level()
{
    return { { "k#", "m#" }, "Moein", { "K#", "M#" }, 0, "M#", "MName" };
}

Level detail_level(int level, const std::string& code_alias)
{
    if (level < 1 || level > 8)
        throw std::invalid_argument("no detail level " + std::to_string(level));
    return { { "t#" + std::to_string(level) }, "Tafsil", { "T#" }, level, code_alias, "TName" };
}

int level_number(const std::string& text)
{
    if (text.size() != 1 || text[0] < '1' || text[0] > '8')
        throw std::invalid_argument("no detail level \"" + text + "\"");
    return text[0] - '0';
}

namespace {

using Conditions = std::function<report_filter::Bindings(db::Query&, report_filter::Headers)>;

void trial_balance_of(db::Query& q, const Level& level, const std::vector<AccountBound>& accounts,
                      report_filter::Headers headers, const Conditions& conditions, Zeros zeros, bool balance_columns)
{
    q.close();
    q.sql().clear();
    std::string keys, inner_keys, join, order;
    for (std::size_t i = 0; i < level.row_keys.size(); ++i) {
        const std::string key = "c" + std::to_string(i + 1);
        keys += (i ? ", " : "") + quoted("bs", level.row_keys[i]);
        inner_keys += quoted("bs", level.row_keys[i]) + " as \"" + key + "\", ";
        join += (i ? " and " : "") + quoted(level.chart, level.chart_keys[i]) + " = " + quoted("t", key);
        // Every key orders the rows, so accounts of one code under several upper ones come
        // in a defined order.
        order += quoted(level.chart, level.chart_keys[i]) + ", ";
    }
    std::string upper;
    for (std::size_t i = 0; i < level.upper_aliases.size(); ++i)
        upper += quoted(level.chart, level.chart_keys[i]) + " as \"" + level.upper_aliases[i] + "\", ";
    std::string free_select;
    if (!level.free_key.empty()) {
        const std::string free_code = "coalesce(" + quoted("bs", level.free_key) + ", 0)";
        keys += ", " + free_code;
        inner_keys += free_code + " as \"cf\", ";
        free_select = " \"t\".\"cf\" as \"" + level.free_alias + "\",";
        order += "\"t\".\"cf\", ";
    }
    q.sql().add("select " + upper + quoted(level.chart, code_key(level)) + " as \"" + level.code_alias + "\", "
                + quoted(level.chart, level.name_column) + " as \"Cname\"," + free_select);
    q.sql().add("\"t\".\"BDS\" as \"BDS\", \"t\".\"BSS\" as \"BSS\"");
    if (balance_columns)
        q.sql().add(", case when \"t\".\"BDS\" > \"t\".\"BSS\" then \"t\".\"BDS\" - \"t\".\"BSS\" else 0 end as \"bedmande\","
                    " case when \"t\".\"BSS\" > \"t\".\"BDS\" then \"t\".\"BSS\" - \"t\".\"BDS\" else 0 end as \"besmande\"");
    // The lines are summed per account before the chart is joined.
    q.sql().add("from (select " + inner_keys + "sum(\"bs\".\"bed\") as \"BDS\", sum(\"bs\".\"bes\") as \"BSS\"");
    if (headers == report_filter::Headers::Joined) {
        q.sql().add(lines_with_headers(accounts));
        q.sql().add(header_of_line(accounts));
    } else {
        // Each line tells whether it counts: the headers would be read for nothing.
        q.sql().add("from \"bs\" where " + report_filter::counted_lines());
    }
    auto values = add_bounds(q, accounts);
    append(values, conditions(q, headers));
    q.sql().add("group by " + keys + ") as \"t\", \"" + level.chart + "\"");
    q.sql().add("where " + join);
    if (level.detail_level > 0) {
        // Code 0 is a row without a detail account: no account of its own to print.
        q.sql().add("and \"Tafsil\".\"tl\" = :tl and \"Tafsil\".\"T#\" <> 0");
        values.emplace_back("tl", std::int64_t { level.detail_level });
    }
    if (zeros == Zeros::DropBalanced)
        q.sql().add("and \"t\".\"BDS\" <> \"t\".\"BSS\"");
    else if (zeros == Zeros::DropEmpty)
        q.sql().add("and not (\"t\".\"BDS\" = 0 and \"t\".\"BSS\" = 0)");
    q.sql().add("order by " + order + "\"t\".\"BSS\"");
    report_filter::bind(q, values);
    q.open();
}

}  // namespace

void trial_balance(db::Query& q, const Level& level, const std::vector<AccountBound>& accounts, const FilterBoxes& f,
                   const std::string& current_year, bool with_zero, bool balance_columns)
{
    trial_balance_of(q, level, accounts, report_filter::headers_for(f.range()),
                     [&](db::Query& query, report_filter::Headers headers) {
                         return report_filter::add_conditions(query, f, current_year, headers);
                     },
                     with_zero ? Zeros::Keep : Zeros::DropBalanced, balance_columns);
}

void trial_balance(db::Query& q, const Level& level, const std::vector<AccountBound>& accounts, const RangeBoxes& f,
                   const std::string& current_year, Zeros zeros)
{
    trial_balance_of(q, level, accounts, report_filter::headers_for(f),
                     [&](db::Query& query, report_filter::Headers headers) {
                         return report_filter::add_current_year_conditions(query, f, current_year, headers);
                     },
                     zeros, false);
}

void ledger(db::Query& q, const Level& level, const std::vector<AccountBound>& accounts, const FilterBoxes& f,
            const std::string& current_year, bool aggregated, const std::string& name_alias)
{
    q.close();
    q.sql().clear();
    const std::string code = quoted("bs", level.row_keys.back());
    // A detail code without its chart row (code 0 while its placeholder row is missing)
    // still prints, with an empty name.
    const std::string name = level.detail_level > 0
                                 ? "coalesce(" + quoted(level.chart, level.name_column) + ", '')"
                                 : quoted(level.chart, level.name_column);
    const std::string head = "select " + code + " as \"" + level.code_alias + "\", ";
    const std::string tail = ", \"hs\".\"s#\" as \"Scode\", \"hs\".\"sdate\" as \"Sdate\", " + name + " as \"" + name_alias + "\"";
    if (aggregated)
        q.sql().add(head + "\"hs\".\"sdes\" as \"Cname\", sum(\"bs\".\"bed\") as \"BDS\", sum(\"bs\".\"bes\") as \"BSS\"" + tail);
    else
        q.sql().add(head + "\"bs\".\"des\" as \"Cname\", \"bs\".\"bed\" as \"BDS\", \"bs\".\"bes\" as \"BSS\"" + tail);
    report_filter::Bindings values;
    std::string join;
    for (std::size_t i = 0; i < level.row_keys.size(); ++i)
        join += " and " + quoted(level.chart, level.chart_keys[i]) + " = " + quoted("bs", level.row_keys[i]);
    if (level.detail_level > 0) {
        q.sql().add(lines_with_headers(accounts, " left join " + detail_names(level) + " on "
                                                     + quoted(level.chart, level.chart_keys.back()) + " = " + code));
        values.emplace_back("tl", std::int64_t { level.detail_level });
        q.sql().add(header_of_line(accounts));
    } else {
        q.sql().add(lines_with_headers(accounts, ", \"" + level.chart + "\""));
        q.sql().add(header_of_line(accounts) + join);
    }
    append(values, add_bounds(q, accounts));
    append(values, report_filter::add_conditions(q, f, current_year));
    if (aggregated) {
        q.sql().add("group by \"hs\".\"s#\", \"hs\".\"sdate\", " + name + ", " + code + ", \"hs\".\"syear\", \"hs\".\"sdes\"");
        // Voucher and account break the ties, so both engines print a year alike.
        q.sql().add("order by \"hs\".\"syear\", \"hs\".\"s#\", " + code);
    } else {
        // Where the lines lead, their own year and number (the header's, by the join) order
        // them: the embedded store then takes the year fixed by the filter as sorted already
        // instead of comparing it under the collation on every step of the sort. Beside the
        // detail names kept apart, the number carries a unary plus: the index of the year's
        // lines by number gives that order, and the planner of a large book would take it for
        // the cheaper path and read the whole year's lines to keep one account's.
        const std::string lead = accounts.empty() ? "hs" : "bs";
        const std::string number = (level.detail_level > 0 && !accounts.empty() ? "+" : "") + quoted(lead, "s#");
        q.sql().add("order by " + quoted(lead, "syear") + ", " + number + ", \"bs\".\"bes\", \"bs\".\"rno\"");
    }
    report_filter::bind(q, values);
    q.open();
}

namespace {

std::string today(Program& prog)
{
    return prog.frmMain.MiladyToShamsi(date_value(prog.services.now()));
}

}  // namespace

TfrmReport::Params trial_params(Program& prog, const FilterBoxes& f, const TfrmReport::Params& own)
{
    return trial_params(prog, f.range(), own);
}

TfrmReport::Params trial_params(Program& prog, const RangeBoxes& f, const TfrmReport::Params& own,
                                const std::string& date_name)
{
    TfrmReport::Params params { { "title", prog.frmMain.RepTitle } };
    params.insert(params.end(), own.begin(), own.end());
    params.emplace_back(date_name, today(prog));
    if (f.by_date()) {
        params.emplace_back("Date1", f.txtDF.text());
        params.emplace_back("Date2", f.txtDU.text());
    } else {
        params.emplace_back("S1", f.txtSF.text());
        params.emplace_back("S2", f.txtSU.text());
    }
    params.emplace_back("year", prog.frmMain.strCurrentYear);
    return params;
}

TfrmReport::Params ledger_params(Program& prog, const FilterBoxes& f, const TfrmReport::Params& own)
{
    const bool by_date = f.by_date();
    TfrmReport::Params params {
        { "title", prog.frmMain.RepTitle },
        { "Date", today(prog) },
        { "S1", by_date ? f.txtDF.text() : f.txtSF.text() },
        { "S2", by_date ? f.txtDU.text() : f.txtSU.text() },
        { "year", prog.frmMain.strCurrentYear },
    };
    params.insert(params.end(), own.begin(), own.end());
    return params;
}

void run_ledger(Program& prog, forms::Button& button, const FilterBoxes& f, const Level& level,
                const std::vector<AccountBound>& accounts, const std::string& file, const TfrmReport::Params& own,
                bool aggregated, const std::string& name_alias)
{
    with_button_disabled(button, [&] {
        ledger(prog.frmReport.adoqTemp, level, accounts, f, prog.frmMain.strCurrentYear, aggregated, name_alias);
        prog.frmReport.run_report({ file, ledger_params(prog, f, own), true, false, nullptr,
                                    [&from = f.txtSF] { from.set_text("1"); } });
    });
}

void with_button_disabled(forms::Button& button, const std::function<void()>& run)
{
    button.set_enabled(false);
    try {
        run();
    } catch (...) {
        button.set_enabled(true);
        throw;
    }
    button.set_enabled(true);
}

bool warn(forms::Form& window, const std::string& text)
{
    window.services().message_box(text, window.caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
    return false;
}

}  // namespace level_reports
