/*
 * Puts vouchers straight into the database for tests of the search and listing windows, bypassing
 * the entry form, and reads back what a grid shows. Headers and lines are inserted independently,
 * so a test can leave lines without a header to stand for a voucher still being typed. Texts pass
 * through one quoting helper before they are joined into a statement.
 */
#pragma once

#include "voucher_fixture.h"
#include "session/main_Unit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace browse_test {

// A text as a statement literal, quotes doubled.
inline std::string lit(const std::string& s)
{
    // For example, o'neil becomes 'o''neil', and an empty text becomes ''.
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// The texts of one column of a grid, row by row.
inline std::vector<std::string> column(forms::DBGrid& grid, int col)
{
    // Takes the cell text the grid displays, not the field value, in the current order of its
    // dataset.
    std::vector<std::string> out;
    db::Query& q = *grid.data_source();
    for (int r = 0; r < q.record_count(); ++r) out.push_back(grid.cell_text(r, col));
    return out;
}

class BrowseTest : public voucher_test::VoucherTest {
protected:
    std::string year() const { return prog->frmMain.strCurrentYear; }
    // A saved voucher of that year; flag is the state column that says yes.
    void header(int sno, const std::string& y, const std::string& sdes, const std::string& flag = "tem",
                const std::string& sdate = {})
    {
        // The flag is compared with the column names, so one of the three gets the yes text and
        // the others stay empty; a name that matches none leaves all three empty.
        const auto yes = [&](const char* f) { return lit(flag == f ? voucher_test::kYes : ""); };
        exec("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"satach\", \"sdes\", \"syear\", \"ufix\", \"tem\", \"fix\", "
             "\"secondary\", \"atf\") values (" + std::to_string(sno) + ", " + lit(sdate.empty() ? y + "/01/10" : sdate)
             + ", 0, 0, " + lit(sdes) + ", " + lit(y) + ", " + yes("ufix") + ", " + yes("tem") + ", " + yes("fix") + ", 0, "
             + std::to_string(sno) + ")");
    }
    // Filled by position in line(), so a change in the order of these members must be carried over
    // there.
    struct Line {
        int sno;
        std::string year;
        int rno;
        int kol;
        int moein = 1;
        std::string des {};
        std::int64_t bed = 100;
        std::int64_t bes = 0;
        std::string edate {};
        std::string chno {};
        std::string alarmdate {};
        std::string alarmdes {};
    };
    void add(const Line& l)
    {
        exec("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"des\", \"bed\", \"bes\", \"syear\", \"edate\", \"rno\", "
             "\"ch#\", \"alarmdate\", \"alarmdes\") values (" + std::to_string(l.sno) + ", " + std::to_string(l.kol) + ", "
             + std::to_string(l.moein) + ", 0, 0, " + lit(l.des) + ", " + std::to_string(l.bed) + ", " + std::to_string(l.bes)
             + ", " + lit(l.year) + ", " + lit(l.edate) + ", " + std::to_string(l.rno) + ", " + lit(l.chno) + ", "
             + lit(l.alarmdate) + ", " + lit(l.alarmdes) + ")");
    }
    // A line of 100 on the debit side.
    void line(int sno, const std::string& y, int rno, int kol, int moein, const std::string& des,
              const std::string& alarmdate = "", const std::string& alarmdes = "")
    {
        // The two empty texts are edate and chno, passed just to reach the alarm members behind
        // them.
        add({ sno, y, rno, kol, moein, des, 100, 0, "", "", alarmdate, alarmdes });
    }
};

}  // namespace browse_test
