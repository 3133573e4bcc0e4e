/*
 * Turns the report filter's boxes into SQL conditions and keeps those boxes in step with the
 * fiscal year and the chosen tab. A window checks its boxes with range_warning and year_chosen,
 * then add_conditions appends lines with named parameters and returns their values, which bind
 * assigns once the text is complete. The lookup helpers close the query they are given and replace
 * its text, so its former result is lost. The state lives in the controls and queries passed in.
 */
#include "reports/ReportFilter.h"

#include "reports/ReportTexts.h"
#include "session/ShamsiDate.h"
#include "session/ShamsiDateSql.h"
#include "session/Text.h"

#include <algorithm>
#include <stdexcept>

namespace report_filter {

// A max over no rows still yields one row, holding null, so a year without vouchers is told by the
// null test and not by an empty result.
std::string calc_s_number(db::Query& query, const std::string& year_code)
{
    query.close();
    query.sql().clear();
    query.sql().add("select max(\"s#\") from \"hs\" where \"syear\" = :year");
    query.param("year") = year_code;
    query.open();
    const auto& v = query.field(0).value();
    return db::is_null(v) ? std::string("1") : query.field(0).as_string();
}

// order_by is joined on as SQL text, not bound, so it has to be a whole clause. Code and name are
// read by position, which relies on them being the first two columns of the table.
void init_Kcombos(db::Query& query, forms::ComboBox& cmbKno, forms::ComboBox& cmbKname, const std::string& order_by)
{
    cmbKno.items().clear();
    cmbKname.items().clear();
    query.close();
    query.sql().clear();
    query.sql().add("select * from \"Kol\"" + order_by);
    query.open();
    for (; !query.eof(); query.next()) {
        cmbKno.items().add(query.field(0).as_string());
        cmbKname.items().add(query.field(1).as_string());
    }
}

std::optional<std::string> kol_name(db::Query& query, const std::string& code)
{
    query.close();
    query.sql().clear();
    query.sql().add("select \"KName\" from \"Kol\" where \"K#\" = :code");
    // Blanks around the code are dropped and the rest must be digits before it is converted: " 12
    // " is looked up as 12, while "1a" returns nothing without opening the query.
    const auto t = text::trim_blanks(code);
    if (!text::all_digits(t))
        return std::nullopt;
    query.param("code") = db::to_int64(db::Value(t));
    query.open();
    if (query.is_empty())
        return std::nullopt;
    return query.field(0).as_string();
}

std::function<void(forms::KeyEvent&)> general_code_enter(db::Query& query, forms::ComboBox& cmbKno,
                                                         forms::ComboBox& cmbKname, std::function<void()> found,
                                                         std::function<bool()> go_on, std::function<void()> missed)
{
    // The handler keeps references to the query and both boxes, so they must outlive the control
    // it is assigned to; the three callbacks are moved in and owned by it.
    return [&query, &cmbKno, &cmbKname, found = std::move(found), go_on = std::move(go_on),
            missed = std::move(missed)](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter)
            return;
        // Cleared before go_on is asked, so Enter is swallowed even when go_on stops the lookup.
        e.clear();
        if (go_on && !go_on())
            return;
        if (const auto name = kol_name(query, cmbKno.text())) {
            cmbKname.set_text(*name);
            if (found)
                found();
        } else {
            cmbKname.set_text("");
            if (missed)
                missed();
            else
                cmbKno.select_all();
        }
    };
}

int first_year()
{
    return 1380;
}

int last_year(const std::string& current_year_code, std::chrono::system_clock::time_point now)
{
    // With a current year of 1395 and today in 1398 the candidates are 1400, 1396 and 1399, giving
    // 1400; with 1402 and 1404 they are 1400, 1403 and 1405, giving 1405.
    return std::max({ 1400, std::stoi(four_digit_year(current_year_code)) + 1, persian_year(now) + 1 });
}

bool year_key(forms::UpDown& updown, forms::KeyEvent& e)
{
    if (e.key != forms::Key::Up && e.key != forms::Key::Down)
        return false;
    updown.step(e.key == forms::Key::Up ? forms::UpDown::Arrow::Up : forms::UpDown::Arrow::Down);
    e.clear();
    return true;
}

void activate(const FilterBoxes& f, const std::string& current_year_code, std::chrono::system_clock::time_point now)
{
    const auto mask = year_date_mask(current_year_code);
    f.txtDF.set_edit_mask(mask);
    f.txtDU.set_edit_mask(mask);
    for (auto* updown : { &f.UpDown1, &f.UpDown2 })
        updown->set_range(first_year(), last_year(current_year_code, now));
}

std::optional<std::string> range_warning(const FilterBoxes& f)
{
    return range_warning(f.range());
}

std::optional<std::string> range_warning(const RangeBoxes& f)
{
    if (f.by_date()) {
        // The fixed year digits do not count: only what the user typed.
        if (f.txtDF.is_blank() || f.txtDU.is_blank())
            return report_texts::kEnterDate;
    } else if (!text::all_digits(f.txtSF.text()) || !text::all_digits(f.txtSU.text())) {
        // A bound that is no whole number is as good as none: it never reaches the statement.
        return report_texts::kEnterSanads;
    }
    return std::nullopt;
}

bool year_chosen(const FilterBoxes& f)
{
    return f.rbtnCurrentYear.checked() || f.rbtnYearsFU.checked();
}

std::string counted_lines(const std::string& lines)
{
    return "\"" + lines + "\".\"counted\" = 1";
}

Headers headers_for(const RangeBoxes& f)
{
    // The voucher tab with rbBoth checked, or with no state radio checked, gives Absent; the date
    // tab gives Joined whatever the state.
    return f.by_date() || f.rbTemp.checked() || f.rbFix.checked() ? Headers::Joined : Headers::Absent;
}

namespace {

// The table that answers for a voucher's year and number: its header where joined.
std::string voucher_table(Headers headers)
{
    return headers == Headers::Joined ? "hs" : "bs";
}

void add_range_and_state(db::Query& query, const RangeBoxes& f, Headers headers, Bindings& values)
{
    // Joining the headers without need is allowed, but leaving them out when a date or state is
    // asked would make the text name "hs" without having it.
    if (headers == Headers::Absent && headers_for(f) == Headers::Joined)
        throw std::logic_error("the filter asks the headers, and they are not joined");
    auto& sql = query.sql();
    if (f.by_date()) {
        sql.add("and \"hs\".\"sdate\" between :DF and :DU");
        values.emplace_back("DF", f.txtDF.text());
        values.emplace_back("DU", f.txtDU.text());
    } else {
        sql.add("and \"" + voucher_table(headers) + "\".\"s#\" between :SF and :SU");
        // Relies on range_warning having passed: the texts are converted without another check.
        values.emplace_back("SF", db::to_int64(db::Value(f.txtSF.text())));
        values.emplace_back("SU", db::to_int64(db::Value(f.txtSU.text())));
    }
    if (f.rbTemp.checked()) {
        sql.add("and \"hs\".\"tem\" = :state");
        values.emplace_back("state", std::string(report_texts::kYes));
    } else if (f.rbFix.checked()) {
        sql.add("and \"hs\".\"fix\" = :state");
        values.emplace_back("state", std::string(report_texts::kYes));
    }
}

}  // namespace

// The query must already hold its "where", since each added line starts with "and". With neither
// year radio checked no year line is added and the statement is not limited by year, so
// year_chosen has to be tested first.
Bindings add_conditions(db::Query& query, const FilterBoxes& f, const std::string& current_year_code, Headers headers)
{
    Bindings values;
    auto& sql = query.sql();
    const std::string year = "\"" + voucher_table(headers) + "\".\"syear\"";
    if (headers == Headers::Joined)
        sql.add("and " + counted_lines());
    if (f.rbtnCurrentYear.checked()) {
        sql.add("and " + year + " = :year");
        values.emplace_back("year", current_year_code);
    } else if (f.rbtnYearsFU.checked()) {
        // Years compare as four-digit years, so that a range reaching 1400 reads right.
        sql.add("and " + four_digit_year_sql(year, YearColumn::Text) + " between :FYear and :UYear");
        values.emplace_back("FYear", text::trim_blanks(f.txtFYear.text()));
        values.emplace_back("UYear", text::trim_blanks(f.txtUYear.text()));
    }
    // Only the years are matched here; pairing by voucher number has to come from the caller's own
    // text.
    if (headers == Headers::Joined)
        sql.add("and \"hs\".\"syear\" = \"bs\".\"syear\"");
    add_range_and_state(query, f.range(), headers, values);
    return values;
}

Bindings add_current_year_conditions(db::Query& query, const RangeBoxes& f, const std::string& current_year_code,
                                     Headers headers)
{
    Bindings values;
    auto& sql = query.sql();
    if (headers == Headers::Joined)
        sql.add("and " + counted_lines());
    sql.add("and \"" + voucher_table(headers) + "\".\"syear\" = :year");
    values.emplace_back("year", current_year_code);
    if (headers == Headers::Joined)
        sql.add("and \"hs\".\"syear\" = \"bs\".\"syear\"");
    add_range_and_state(query, f, headers, values);
    return values;
}

void bind(db::Query& query, const Bindings& values)
{
    for (const auto& [name, value] : values)
        query.param(name) = value;
}

void defaults_on_show(const FilterBoxes& f, const std::string& largest_voucher)
{
    if (!year_chosen(f))
        f.rbtnCurrentYear.set_checked(true);
    f.txtSU.set_text(largest_voucher);
    f.txtSF.set_text("1");
    f.rbBoth.set_checked(true);
    if (f.by_date())
        f.txtDF.owner().set_active_control(&f.txtDF);
    else
        f.txtSF.owner().set_active_control(&f.txtSF);
}

void tab_changed(const FilterBoxes& f)
{
    const bool by_date = f.by_date();
    // The panels are switched before the focus moves, so the target box is on the visible one when
    // asked whether it can take the focus. If it cannot, it is only recorded as the active
    // control.
    f.pnlD.set_visible(by_date);
    f.pnlS.set_visible(!by_date);
    forms::Control& target = by_date ? static_cast<forms::Control&>(f.txtDF) : f.txtSF;
    if (target.can_focus())
        target.set_focus();
    else
        target.owner().set_active_control(&target);
}

void tab_order_from(int at, std::initializer_list<forms::Control*> controls)
{
    for (auto* c : controls)
        c->set_tab_order(at++);
}

}  // namespace report_filter
