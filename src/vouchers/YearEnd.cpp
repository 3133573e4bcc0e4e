/*
 * Computes the balances that year-end postings work from and writes voucher rows. closing_balances
 * gathers the accounts a closing voucher can take, and unclosed_balances applies the negated
 * conditions to find what it would leave, so the two must be changed together. Both bind their
 * year and flags through bind_flags and read their sums through lines_of. Year codes have two
 * digits and wrap at the century, so they are ordered by their four-digit year. The insert
 * functions each write one row and do not check that a voucher balances.
 */
#include "vouchers/YearEnd.h"

#include "accounts/Chart.h"
#include "platform/db/query.h"
#include "session/ShamsiDate.h"

#include <algorithm>
#include <stdexcept>

namespace yearend {

namespace {

// Expects 0 to 99, which the modulo in both callers guarantees; 9 becomes "09".
std::string two_digits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The digits are checked first because stoi alone would accept a sign, leading blanks or trailing
// text. "9" and "09" both give 9, and the result stays within 0 to 99.
int code_number(const std::string& code)
{
    if (code.empty() || code.size() > 2 || !std::all_of(code.begin(), code.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        throw std::invalid_argument("not a fiscal-year code: \"" + code + "\"");
    return std::stoi(code);
}

// Opens the query itself, so parameters must be bound before the call. Columns are taken by
// position: each select must list k, m, t1, t2, bed and bes in this order, with a literal 0 for a
// level it does not group by.
std::vector<Line> lines_of(db::Query& q)
{
    q.open();
    std::vector<Line> out;
    for (q.first(); !q.eof(); q.next())
        out.push_back({ q.field(0).as_integer(), q.field(1).as_integer(), q.field(2).as_integer(),
                        q.field(3).as_integer(), q.field(4).as_integer(), q.field(5).as_integer() });
    return out;
}

// Saved vouchers only: lines still under a working key have no header.
constexpr const char* kSavedLines =
    "from \"bs\" b join \"hs\" h on h.\"s#\" = b.\"s#\" and h.\"syear\" = b.\"syear\""
    " join \"Kol\" k on k.\"K#\" = b.\"k#\""
    " join \"Moein\" m on m.\"K#\" = b.\"k#\" and m.\"M#\" = b.\"m#\"";

// The flags are bound only where the statement names them: the first closing group uses :no but
// has no :yes.
void bind_flags(db::Query& q, const std::string& year)
{
    q.param("y") = year;
    for (const auto& name : q.param_names()) {
        if (name == "yes") q.param("yes") = std::string(chart::has_yes);
        else if (name == "no") q.param("no") = std::string(chart::has_no);
    }
}

}  // namespace

std::string next_year_code(const std::string& code)
{
    return two_digits((code_number(code) + 1) % 100);
}

std::string previous_year_code(const std::string& code)
{
    // Adding 99 steps back one year without going negative: "00" gives 99 % 100 = 99, and "10"
    // gives 109 % 100 = 9, so "09".
    return two_digits((code_number(code) + 99) % 100);
}

std::vector<std::string> years_in_hs(db::Connection& c)
{
    db::Query q(c);
    q.sql().add("select distinct \"syear\" from \"hs\"");
    q.open();
    std::vector<std::string> years;
    for (q.first(); !q.eof(); q.next()) years.push_back(q.field(0).as_string());
    // Sorted as plain text, "00" would come before "99" even where it is the later year.
    std::sort(years.begin(), years.end(),
              [](const std::string& a, const std::string& b) { return four_digit_year(a) < four_digit_year(b); });
    return years;
}

// Number, atf and states are stored as given, so the caller has to draw sno and atf beforehand.
// satach and secondary are always written as 0.
void insert_header(db::Connection& c, const Header& h)
{
    db::Query q(c);
    q.sql().add("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"sstatus\", \"satach\", \"sdes\", \"syear\", \"ufix\", \"tem\", \"fix\", \"secondary\", \"atf\")");
    q.sql().add("values (:s, :d, :kind, :status, 0, :des, :y, :u, :t, :f, 0, :atf)");
    q.param("s") = h.sno;
    q.param("d") = h.sdate;
    q.param("kind") = std::int64_t { h.skind };
    q.param("status") = h.sstatus;
    q.param("des") = h.sdes;
    q.param("y") = h.syear;
    q.param("u") = h.ufix;
    q.param("t") = h.tem;
    q.param("f") = h.fix;
    q.param("atf") = h.atf;
    q.exec_sql();
}

// bed and bes go in as they stand in line; a caller that reverses a balance must swap them first.
// The values match the column list by position, with t#3 to t#8 fixed at 0.
void insert_line(db::Connection& c, const std::string& year, std::int64_t sno, std::int64_t rno, const Line& line,
                 const std::string& des, const std::string& edate)
{
    db::Query q(c);
    q.sql().add("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"t#3\", \"t#4\", \"t#5\", \"t#6\", \"t#7\", \"t#8\",");
    q.sql().add("\"des\", \"bed\", \"bes\", \"syear\", \"edate\", \"rno\", \"ch#\", \"alarmdate\", \"alarmdes\", \"bank\")");
    q.sql().add("values (:s, :k, :m, :t1, :t2, 0, 0, 0, 0, 0, 0, :des, :bed, :bes, :y, :e, :rno, '', '', '', '')");
    q.param("s") = sno;
    q.param("k") = line.k;
    q.param("m") = line.m;
    q.param("t1") = line.t1;
    q.param("t2") = line.t2;
    q.param("des") = des;
    q.param("bed") = line.bed;
    q.param("bes") = line.bes;
    q.param("y") = year;
    q.param("e") = edate;
    q.param("rno") = rno;
    q.exec_sql();
}

// The Have flags keep the three groups apart, so no line is summed twice. Totals stay gross:
// debits of 500 and credits of 300 on one account come back as bed 500 and bes 300, not as 200. An
// account whose totals are equal is dropped by the having clause.
std::vector<Line> closing_balances(db::Connection& c, const std::string& year)
{
    const std::string sums = "sum(b.\"bed\"), sum(b.\"bes\") ";
    const std::string having = " having sum(b.\"bed\") <> sum(b.\"bes\")";
    const std::string groups[] = {
        "select b.\"k#\", b.\"m#\", 0, 0, " + sums + kSavedLines
            + " where b.\"syear\" = :y and m.\"Have\" = :no"
              " group by b.\"k#\", b.\"m#\"" + having + " order by b.\"k#\", b.\"m#\"",
        "select b.\"k#\", b.\"m#\", b.\"t#1\", 0, " + sums + kSavedLines
            + " join \"Tafsil\" t1 on t1.\"T#\" = b.\"t#1\" and t1.\"tl\" = 1"
              " where b.\"syear\" = :y and m.\"Have\" = :yes and t1.\"Have\" = :no"
              " group by b.\"k#\", b.\"m#\", b.\"t#1\"" + having + " order by b.\"k#\", b.\"m#\", b.\"t#1\"",
        "select b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\", " + sums + kSavedLines
            + " join \"Tafsil\" t1 on t1.\"T#\" = b.\"t#1\" and t1.\"tl\" = 1"
              " join \"Tafsil\" t2 on t2.\"T#\" = b.\"t#2\" and t2.\"tl\" = 2"
              " where b.\"syear\" = :y and m.\"Have\" = :yes and t1.\"Have\" = :yes and t2.\"Have\" = :no"
              " group by b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\"" + having
            + " order by b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\"",
    };
    std::vector<Line> out;
    for (const auto& sql : groups) {
        db::Query q(c);
        q.sql().add(sql);
        bind_flags(q, year);
        const auto group = lines_of(q);
        out.insert(out.end(), group.begin(), group.end());
    }
    return out;
}

std::vector<Line> unclosed_balances(db::Connection& c, const std::string& year)
{
    // Exactly the lines that none of the three closing groups takes.
    db::Query q(c);
    q.sql().add("select b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\", sum(b.\"bed\"), sum(b.\"bes\")");
    q.sql().add("from \"bs\" b join \"hs\" h on h.\"s#\" = b.\"s#\" and h.\"syear\" = b.\"syear\"");
    // Left joins keep lines whose codes are not in the chart; the inner joins of kSavedLines would
    // lose the very lines wanted here.
    q.sql().add("  left join \"Kol\" k on k.\"K#\" = b.\"k#\"");
    q.sql().add("  left join \"Moein\" m on m.\"K#\" = b.\"k#\" and m.\"M#\" = b.\"m#\"");
    q.sql().add("  left join \"Tafsil\" t1 on t1.\"T#\" = b.\"t#1\" and t1.\"tl\" = 1");
    q.sql().add("  left join \"Tafsil\" t2 on t2.\"T#\" = b.\"t#2\" and t2.\"tl\" = 2");
    q.sql().add("where b.\"syear\" = :y and not (k.\"K#\" is not null and m.\"M#\" is not null and (");
    // A missing chart row makes Have null, and the negation of an unknown condition is still
    // unknown, so where would drop the line. coalesce keeps each comparison true or false.
    q.sql().add("  coalesce(m.\"Have\", '') = :no or (coalesce(m.\"Have\", '') = :yes and (coalesce(t1.\"Have\", '') = :no");
    q.sql().add("  or (coalesce(t1.\"Have\", '') = :yes and coalesce(t2.\"Have\", '') = :no)))))");
    q.sql().add("group by b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\" having sum(b.\"bed\") <> sum(b.\"bes\")");
    q.sql().add("order by b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\"");
    bind_flags(q, year);
    return lines_of(q);
}

// Levels that are 0 are printed too: k 10, m 2, t1 7 and t2 0 give "10-2-7-0".
std::string account_text(const Line& line)
{
    return std::to_string(line.k) + "-" + std::to_string(line.m) + "-" + std::to_string(line.t1) + "-"
        + std::to_string(line.t2);
}

}  // namespace yearend
