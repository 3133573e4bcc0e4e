/*
 * Builds the book that the report tests run on and reads back what a report bound. SetUp brings up
 * the program, after which a test hands its vouchers to enter, which writes them as rows of hs and
 * bs and also keeps them in book. From that kept copy sums works out expected totals without
 * touching the database, while bound_rows turns the report host's current rows into text for
 * comparison. Rows changed through exec_all are not mirrored in book, so sums does not see them.
 */
#include "book_fixture.h"

#include "platform/db/value.h"
#include "reports/ReportTexts.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

namespace reports_test {

void BookTest::SetUp()
{
    ProgramTest::SetUp();
    // A skip in the base SetUp returns only from that function, so it is checked again here before
    // the program is used.
    if (IsSkipped()) return;
    install();
    start();
    first_display();
    prog->frmMain.RepTitle = "Velmoran Test Firm";
}

void BookTest::enter(const std::vector<Voucher>& vouchers)
{
    db::Connection& connection = prog->dmHoruf.ADOConnection;
    const std::string yes = report_texts::kYes;
    for (const auto& v : vouchers) {
        db::Query h(connection);
        h.sql().add("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"satach\", \"sdes\", \"syear\", \"ufix\", \"tem\", \"fix\")"
                    " values (:s, :d, 0, 0, :des, :y, :u, :t, :f)");
        h.param("s") = std::int64_t(v.sno);
        h.param("d") = v.date;
        h.param("des") = "voucher " + std::to_string(v.sno);
        h.param("y") = v.year;
        // One state sets one of the three flags to yes; the other two are stored as empty strings,
        // not as null.
        h.param("u") = std::string(v.state == State::Incomplete ? yes : "");
        h.param("t") = std::string(v.state == State::Temporary ? yes : "");
        h.param("f") = std::string(v.state == State::Permanent ? yes : "");
        h.exec_sql();
        int rno = 1;
        for (const auto& l : v.lines) {
            db::Query b(connection);
            b.sql().add("insert into \"bs\" (\"s#\", \"syear\", \"rno\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"des\", \"bed\", \"bes\")"
                        " values (:s, :y, :r, :k, :m, :t1, :t2, :des, :bed, :bes)");
            b.param("s") = std::int64_t(v.sno);
            b.param("y") = v.year;
            b.param("r") = std::int64_t(rno++);
            b.param("k") = std::int64_t(l.kol);
            b.param("m") = std::int64_t(l.moein);
            b.param("t1") = std::int64_t(l.t1);
            b.param("t2") = std::int64_t(l.t2);
            b.param("des") = l.des;
            b.param("bed") = l.bed;
            b.param("bes") = l.bes;
            b.exec_sql();
        }
        // Successive calls add to the book, so sums covers the vouchers of all of them.
        book.push_back(v);
    }
}

void BookTest::exec_all(std::initializer_list<const char*> statements)
{
    for (const char* sql : statements)
        test_support::exec(prog->dmHoruf.ADOConnection, sql);
}

std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> BookTest::sums(
    const std::function<bool(const Voucher&)>& keep, const std::function<std::int64_t(const Line&)>& key) const
{
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> out;
    for (const auto& v : book) {
        if (v.state == State::Incomplete || !keep(v))
            continue;
        for (const auto& l : v.lines) {
            // A key met for the first time starts at 0 and 0, so a key with debits alone still
            // gets a credit of 0.
            out[key(l)].first += l.bed;
            out[key(l)].second += l.bes;
        }
    }
    return out;
}

std::vector<std::vector<std::string>> bound_rows(Program& prog)
{
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : prog.frmReport.IRep->rows().rows) {
        std::vector<std::string> cells;
        for (const auto& v : row)
            cells.push_back(db::to_text(v));
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace reports_test
