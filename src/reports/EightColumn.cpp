#include "reports/EightColumn.h"

#include "reports/LevelReports.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"
#include "session/Text.h"
#include "reports/LedgerFamily.h"

#include <utility>
#include <vector>

namespace eight_column {

namespace {

// A printed account column: what it is computed from and what the layout calls it.
struct Column {
    std::string source;
    std::string alias;
};

std::vector<Column> columns(Level level)
{
    const Column t1 { "coalesce(\"bs\".\"t#1\", 0)", "j#" };
    const Column t1_name { "coalesce(\"t1\".\"TName\", '')", "cname3" };
    switch (level) {
    case Level::General:
        return { { "\"Kol\".\"K#\"", "K#" }, { "\"Kol\".\"KName\"", "Cname" } };
    case Level::Subsidiary:
        return { { "\"bs\".\"k#\"", "k#" }, { "\"Moein\".\"MName\"", "cname1" }, { "\"bs\".\"m#\"", "m#" },
                 { "\"Kol\".\"KName\"", "cname2" } };
    case Level::Detail:
        return { { "\"bs\".\"k#\"", "k#" }, { "\"Kol\".\"KName\"", "cname1" }, { "\"bs\".\"m#\"", "m#" },
                 { "\"Moein\".\"MName\"", "cname2" }, t1, t1_name };
    case Level::DetailPair:
        return { { "\"bs\".\"k#\"", "k#" }, { "\"Kol\".\"KName\"", "cname1" }, { "\"bs\".\"m#\"", "m#" },
                 { "\"Moein\".\"MName\"", "cname2" }, t1, t1_name, { "coalesce(\"bs\".\"t#2\", 0)", "t#" },
                 { "coalesce(\"t2\".\"TName\", '')", "cname4" } };
    }
    return {};
}

// The codes the rows come in: general, subsidiary, then the detail codes.
std::vector<std::string> order(Level level)
{
    switch (level) {
    case Level::General: return { "\"Kol\".\"K#\"" };
    case Level::Subsidiary: return { "\"bs\".\"k#\"", "\"bs\".\"m#\"" };
    case Level::Detail: return { "\"bs\".\"k#\"", "\"bs\".\"m#\"", "coalesce(\"bs\".\"t#1\", 0)" };
    case Level::DetailPair:
        return { "\"bs\".\"k#\"", "\"bs\".\"m#\"", "coalesce(\"bs\".\"t#1\", 0)", "coalesce(\"bs\".\"t#2\", 0)" };
    }
    return {};
}

// A detail code names its account when the chart has it; code 0 (or none) is a line
// without one and counts under 0 whether or not the code-0 row is there.
std::string detail_join(const std::string& alias, int tl)
{
    const std::string code = "\"bs\".\"t#" + std::to_string(tl) + "\"";
    return "left join \"Tafsil\" as \"" + alias + "\" on \"" + alias + "\".\"T#\" = " + code + " and \"" + alias
           + "\".\"tl\" = " + std::to_string(tl);
}

std::string detail_kept(const std::string& alias, int tl)
{
    return "(\"" + alias + "\".\"T#\" is not null or coalesce(\"bs\".\"t#" + std::to_string(tl) + "\", 0) = 0)";
}

std::string join(const std::vector<std::string>& parts)
{
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

}  // namespace

void balance(db::Query& q, Level level, const Range& range, const RangeBoxes& f, const std::string& current_year)
{
    q.close();
    q.sql().clear();
    // The lines are summed per code as stored before the chart names them: joined first,
    // every line would look its names up and carry them into a grouping under the text
    // collation. The summed rows stand under the lines' own name, so that the chart
    // columns read them as they would read the lines; the outer grouping merges the codes
    // that the chart prints alike (no detail code and code 0).
    const std::vector<std::string> stored = level == Level::General      ? std::vector<std::string> { "k#" }
                                            : level == Level::Subsidiary ? std::vector<std::string> { "k#", "m#" }
                                            : level == Level::Detail ? std::vector<std::string> { "k#", "m#", "t#1" }
                                                                     : std::vector<std::string> { "k#", "m#", "t#1", "t#2" };
    std::vector<std::string> codes, inner_group;
    for (const auto& c : stored) {
        codes.push_back("\"bs\".\"" + c + "\" as \"" + c + "\"");
        inner_group.push_back("\"bs\".\"" + c + "\"");
    }
    std::vector<std::string> select, group;
    for (const auto& c : columns(level)) {
        select.push_back(c.source + " as \"" + c.alias + "\"");
        group.push_back(c.source);
    }
    for (const char* sum : { "bds1", "bss1", "bds2", "bss2" })
        select.push_back(std::string("sum(\"bs\".\"") + sum + "\") as \"" + sum + "\"");
    q.sql().add("select " + join(select) + " from (");
    // The opening voucher's lines and the rest's are summed apart, each line into two
    // plain sums rather than four conditional ones: the embedded store groups fewer values
    // per line, and the server's planner, costing four sums in one grouping too dear to
    // hash, sorted every line of the year at the detail levels. The outer grouping adds
    // the halves up as the conditional sums did: a half with lines of a code brings its
    // zeros, a half without brings nothing. A voucher without a kind is turnover.
    // Where the filter asks nothing of the headers, the lines alone are read: the year's
    // few opening vouchers, looked up once by number (in the year the filter binds), are
    // all the halves need of them.
    const report_filter::Headers headers = report_filter::headers_for(f);
    const bool joined = headers == report_filter::Headers::Joined;
    const std::string opening_numbers =
        "(select \"hs\".\"s#\" from \"hs\" where \"hs\".\"syear\" = :year and \"hs\".\"skind\" = 2"
        " and \"hs\".\"s#\" is not null)";
    const std::string opening = joined ? "coalesce(\"hs\".\"skind\", 0) = 2" : "\"bs\".\"s#\" in " + opening_numbers;
    const std::string turnover =
        joined ? "coalesce(\"hs\".\"skind\", 0) <> 2" : "\"bs\".\"s#\" not in " + opening_numbers;
    report_filter::Bindings values;
    report_filter::Bindings filter_values;
    auto add_half = [&](bool of_opening) {
        std::vector<std::string> sums = codes;
        struct Sum {
            const char* column;
            const char* name;
            bool of_opening;
        };
        for (const Sum& sum : { Sum { "bed", "bds1", true }, Sum { "bes", "bss1", true }, Sum { "bed", "bds2", false },
                                Sum { "bes", "bss2", false } })
            sums.push_back((sum.of_opening == of_opening ? "sum(\"bs\".\"" + std::string(sum.column) + "\")" : "0")
                           + std::string(" as \"") + sum.name + "\"");
        q.sql().add("select " + join(sums));
        if (joined) {
            // Headers first (the cross join fixes the order), each one's lines found by its
            // number; both numbers stay bare, so that the server's planner knows how many
            // headers there are and hashes them rather than the lines.
            q.sql().add("from \"hs\" cross join \"bs\"");
            q.sql().add("where \"hs\".\"s#\" = \"bs\".\"s#\" and " + (of_opening ? opening : turnover));
        } else {
            q.sql().add("from \"bs\" where " + report_filter::counted_lines() + " and " + (of_opening ? opening : turnover));
        }
        if (!range.all) {
            const std::string bounded = level == Level::Detail       ? "coalesce(\"bs\".\"t#1\", 0)"
                                        : level == Level::DetailPair ? "coalesce(\"bs\".\"t#2\", 0)"
                                                                     : "\"bs\".\"k#\"";
            q.sql().add("and " + bounded + " between :AF and :AU");
        }
        // Both halves name the same parameters: the values are bound once.
        filter_values = report_filter::add_current_year_conditions(q, f, current_year, headers);
        q.sql().add("group by " + join(inner_group));
    };
    add_half(false);
    q.sql().add("union all");
    add_half(true);
    if (!range.all) {
        values.emplace_back("AF", db::to_int64(db::Value(range.from)));
        values.emplace_back("AU", db::to_int64(db::Value(range.to)));
    }
    values.insert(values.end(), filter_values.begin(), filter_values.end());
    q.sql().add(") as \"bs\"");
    q.sql().add("join \"Kol\" on \"Kol\".\"K#\" = \"bs\".\"k#\"");
    if (level != Level::General)
        q.sql().add("join \"Moein\" on \"Moein\".\"K#\" = \"bs\".\"k#\" and \"Moein\".\"M#\" = \"bs\".\"m#\"");
    if (level == Level::Detail || level == Level::DetailPair)
        q.sql().add(detail_join("t1", 1));
    if (level == Level::DetailPair)
        q.sql().add(detail_join("t2", 2));
    if (level == Level::Detail)
        q.sql().add("where " + detail_kept("t1", 1));
    if (level == Level::DetailPair)
        q.sql().add("where " + detail_kept("t1", 1) + " and " + detail_kept("t2", 2));
    q.sql().add("group by " + join(group));
    q.sql().add("order by " + join(order(level)));
    report_filter::bind(q, values);
    q.open();
}

void run(Program& prog, forms::Button& button, Level level, const Range& range, const RangeBoxes& f,
         const std::string& file, const std::string& date_name, const std::function<void()>& after_run)
{
    level_reports::with_button_disabled(button, [&] {
        balance(prog.frmReport.adoqTemp, level, range, f, prog.frmMain.strCurrentYear);
        const bool by_date = f.by_date();
        // The range printed reaches the layout, so a printout says what it covers.
        const TfrmReport::Params params {
            { "title", prog.frmMain.RepTitle },
            { date_name, prog.frmMain.MiladyToShamsi(date_value(prog.services.now())) },
            { "S1", by_date ? f.txtDF.text() : f.txtSF.text() },
            { "S2", by_date ? f.txtDU.text() : f.txtSU.text() },
            { "fild", by_date ? report_texts::kLedgerTabDate : report_texts::kLedgerTabSanad },
            { "year", prog.frmMain.strCurrentYear },
        };
        prog.frmReport.run_report({ file, params, false, true, nullptr, {} });
    });
    if (after_run)
        after_run();
}

void created(RangePanel& p)
{
    p.TabSheet1.set_caption(report_texts::kLedgerTabSanad);
    p.TabSheet2.set_caption(report_texts::kLedgerTabDate);
    p.TabControl1.set_active_page(&p.TabSheet1);
    p.pnlD.set_visible(false);
    p.txtDF.set_edit_mask(report_texts::kDesignDateMask);
    p.txtDU.set_edit_mask(report_texts::kDesignDateMask);
    p.rbTemp.set_caption(report_texts::kTemp);
    p.rbFix.set_caption(report_texts::kFix);
    p.rbBoth.set_caption(report_texts::kBoth);
    for (auto* box : { &p.txtSF, &p.txtSU })
        box->on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
}

forms::Arrangement arrangement(RangePanel& p, const Layout& l)
{
    using A = forms::Arrangement;
    p.arrange_range();
    l.accounts.set_arrangement(A::fields({ { l.from, A::row({ l.from_code, l.from_name }) },
                                           { l.to, A::row({ l.to_code, l.to_name }) } },
                                         1));
    l.close.set_visible(false);
    l.exit.set_visible(false);
    return A::column({ l.heading, p.TabControl1, p.pnlS, p.pnlD, p.Panel2, l.all, l.accounts, A::stretch(),
                       A::buttons({ l.run, l.other_run, l.close, l.exit }) });
}

void wire_range(RangePanel& p, std::function<void()> run)
{
    auto on_enter = [](forms::Edit& box, std::function<void()> action) {
        box.on_key_down = [action](forms::KeyEvent& e) {
            if (e.key == forms::Key::Enter) {
                e.clear();
                action();
            }
        };
    };
    on_enter(p.txtSF, [&to = p.txtSU] { to.set_focus(); });
    on_enter(p.txtDF, [&to = p.txtDU] { to.set_focus(); });
    on_enter(p.txtSU, run);
    on_enter(p.txtDU, run);
    for (auto* box : { &p.txtDF, &p.txtDU }) {
        box->on_click = [box] { box->select_all(); };
        box->on_enter = [box] { box->select_all(); };
    }
    p.TabControl1.on_change = [&p] {
        const bool by_date = p.range().by_date();
        p.pnlD.set_visible(by_date);
        p.pnlS.set_visible(!by_date);
    };
}

void reset_range(RangePanel& p, const std::string& largest_voucher)
{
    p.txtSU.set_text(largest_voucher);
    p.txtSF.set_text("1");
    p.rbBoth.set_checked(true);
}

void focus_range(const RangeBoxes& f)
{
    ledger_family::focus_selected(f.by_date() ? static_cast<forms::Edit&>(f.txtDF) : f.txtSF);
}

void wire_bound(forms::ComboBox& code, forms::ComboBox& name,
                std::function<std::optional<std::string>(const std::string&)> name_of, std::function<void()> next)
{
    code.on_key_press = [&name](forms::KeyPressEvent& e) {
        name.set_text("");
        forms::refuse_non_digit(e);
    };
    code.set_max_length(forms::WholeNumber::Int);
    code.on_key_down = [&code, &name, name_of, next](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter)
            return;
        e.clear();
        name.set_text("");
        const auto found = text::all_digits(code.text()) ? name_of(code.text()) : std::nullopt;
        if (!found) {
            code.select_all();
            return;
        }
        name.set_text(*found);
        next();
    };
    code.on_select = [&code, &name] { name.set_item_index(code.item_index()); };
    name.on_select = [&code, &name] { code.set_item_index(name.item_index()); };
}

bool checks_pass(forms::Form& window, const RangeBoxes& f, bool all, forms::ComboBox& from, forms::ComboBox& to,
                 const std::string& message)
{
    if (const auto w = report_filter::range_warning(f))
        return level_reports::warn(window, *w);
    if (all)
        return true;
    for (auto* box : { &from, &to })
        if (!text::all_digits(box->text())) {
            level_reports::warn(window, message);
            box->set_focus();
            return false;
        }
    return true;
}

}  // namespace eight_column
