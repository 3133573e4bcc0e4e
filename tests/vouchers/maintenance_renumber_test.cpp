/*
 * Drives the commands that renumber, delete, merge, sort, copy and finalise vouchers through their
 * menus and windows, then checks the tables, the sibling cheque book and the attachment folders.
 * Every piece carries the number its voucher was created with, so order() and expect_in_step() can
 * tell where it went, while tags() takes a snapshot for the commands that must change nothing. Two
 * helpers make the database refuse a statement or the final commit, to show that a failed command
 * leaves both books and the files as they were. Scripted answers and window handlers have to be
 * registered before the command is clicked.
 */
#include "voucher_fixture.h"

#include "install/counted_lines.h"
#include "platform/db/connection.h"
#include "platform/db/engine.h"
#include "session/ShamsiDate.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/ChangeSno_Unit.h"
#include "vouchers/Copy_Unit.h"
#include "vouchers/DelS_Unit.h"
#include "vouchers/Fixer_Unit.h"
#include "vouchers/MergSanad_Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using voucher_test::Rows;
using voucher_test::Typist;

namespace {

// A small book: vouchers 1..n of the current year, each tagged with its first number in
// its description, its lines, its invoice and its entry in the sibling cheque book, so
// that after any renumbering every piece can be traced to the voucher it came with.
class MaintenanceTest : public voucher_test::VoucherTest {
protected:
    void SetUp() override
    {
        // A skip inside the base SetUp returns only from that function, so it is tested for here
        // before prog is touched. The tag column goes in last, which refuse_parking() relies on
        // when it copies sno by column position.
        VoucherTest::SetUp();
        if (IsSkipped()) return;
        year = prog->frmMain.strCurrentYear;
        cheques().exec("alter table \"sno\" add \"tag\" int");
    }
    db::Connection& book() { return prog->dmHoruf.ADOConnection; }
    test_support::Catalogue& cheques()
    {
        // Opened on first use and kept until the test ends or resets it. A call after a reset
        // builds the catalogue anew, so a test that drops the cheque book must not come back here.
        if (!m_cheques) m_cheques = std::make_unique<test_support::Catalogue>(data_folder(), "dravinel");
        return *m_cheques;
    }
    // Voucher n dated 05/mm/dd; `fix` makes it permanent, `kind` sets its kind.
    void voucher(int n, const std::string& date, const std::string& fix = "", int kind = 0, int bed = 100, int bes = 100)
    {
        const std::string s = std::to_string(n);
        // The values follow the column order of hs. Exactly one of tem and fix is set: with an
        // empty fix the voucher is temporary, otherwise permanent. The last value, atf, starts
        // equal to the number.
        exec("insert into \"hs\" values (" + s + ", '" + year + "/" + date + "', " + std::to_string(kind) + ", '', 0, 'v"
             + s + "', '" + year + "', '', '" + (fix.empty() ? kYes : "") + "', '" + fix + "', 0, " + s + ")");
        // Two lines, one on the debit side and one on the credit side, so the default amounts of
        // 100 and 100 give a balanced voucher.
        line(n, n, 1, bed, 0);
        line(n, n, 2, 0, bes);
        exec("insert into \"hf\" (\"f#\", \"s#\", \"syear\") values (" + s + ", " + s + ", " + year + ")");
        exec("insert into \"bf\" (\"f#\", \"s#\", \"syear\", \"r#\") values (" + s + ", " + s + ", '" + year + "', 1)");
        cheques().exec("insert into \"sno\" (\"s#\", \"syear\", \"tag\") values (" + s + ", '" + year + "', " + s + ")");
    }
    void line(int sno, int tag, int rno, int bed, int bes)
    {
        // sno is the number the line is filed under and tag the voucher it belongs to. The tag
        // goes into the description, which stays the same when the number changes.
        exec(test_support::insert_line_values + std::to_string(sno) + ", 1111, 1, 0, 0, 0, 0, 0, 0, 0, 0, 'v"
             + std::to_string(tag) + "', " + std::to_string(bed) + ", " + std::to_string(bes) + ", '" + year
             + "', '  /  /  ', " + std::to_string(rno) + ", '', '', '', '')");
    }
    void book_of(int n)
    {
        // The day is padded to two digits, so voucher 3 gets 02/03 and the date fills the eight
        // characters of sdate. Dates rise with the numbers, so sorting an untouched book by date
        // would leave it as it is.
        for (int i = 1; i <= n; ++i) voucher(i, "02/" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    }
    // The year's attachment folders: voucher n's holds "v<n>.txt" and a "scan.pdf" of its
    // own, each reading "v<n>".
    fs::path attachments() const
    {
        return fs::path(prog->frmPass.strDrive) / "Zoda_vusk" / "Attachments" / four_digit_year(year);
    }
    void files_for(int n) const
    {
        // One file name is unique to the voucher and the other, scan.pdf, is the same in every
        // folder, so joining two folders has to deal with a name clash. The content tells whose
        // file it is even after a rename.
        const fs::path folder = attachments() / std::to_string(n);
        fs::create_directories(folder);
        for (const std::string& name : { "v" + std::to_string(n) + ".txt", std::string("scan.pdf") })
            std::ofstream(folder / name) << "v" << n;
    }
    // Folder -> its files as name=content; set-aside folders as "set-aside/<name>".
    using Folders = std::map<std::string, std::vector<std::string>>;
    static std::vector<std::string> contents(const fs::path& folder)
    {
        std::vector<std::string> out;
        for (const auto& f : fs::directory_iterator(folder)) {
            std::ifstream in(f.path());
            out.push_back(f.path().filename().string() + "=" + std::string(std::istreambuf_iterator<char>(in), {}));
        }
        // A directory is listed in no fixed order, so the result is sorted to make comparisons
        // repeatable.
        std::sort(out.begin(), out.end());
        return out;
    }
    Folders folders() const
    {
        Folders out;
        // Tests that create no files have no folder for the year. They get an empty map, which
        // still compares equal before and after.
        if (!fs::is_directory(attachments())) return out;
        for (const auto& d : fs::directory_iterator(attachments())) {
            const std::string name = d.path().filename().string();
            // A plain file standing where a folder is expected is recorded under its name with a
            // marker instead of being opened as a directory. The set-aside folder is read one
            // level deeper, so its entries cannot be confused with the vouchers' own folders.
            if (!d.is_directory()) out[name] = { "(a file)" };
            else if (name != "set-aside") out[name] = contents(d.path());
            else
                for (const auto& aside : fs::directory_iterator(d.path()))
                    out["set-aside/" + aside.path().filename().string()] = contents(aside.path());
        }
        return out;
    }
    // What the user was told of files that could not follow their voucher.
    const std::string kUnmoved = "اين ضمايم به سند خود منتقل نشدند و در اين محل مانده اند:";
    std::vector<std::string> unmoved_told() const
    {
        std::vector<std::string> out;
        for (const auto& text : services.message_texts())
            if (text.starts_with(kUnmoved)) out.push_back(text);
        return out;
    }
    static std::vector<std::string> own(int n)
    {
        const std::string v = "v" + std::to_string(n);
        // Listed in the sorted order that contents() returns, so the two can be compared directly.
        return { "scan.pdf=" + v, v + ".txt=" + v };
    }

    // Number -> tag of every header, line, invoice and sibling entry, in number order, and
    // the attachment folders.
    struct Tags {
        // One list for each table, the last from the cheque book. The defaulted comparison covers
        // all of them and the folders, so one EXPECT_EQ shows that nothing in the snapshot moved.
        std::vector<std::string> hs, bs, hf, bf, sno;
        Folders files;
        bool operator==(const Tags&) const = default;
    };
    Tags tags()
    {
        // Joins the columns of each row into one string, so a difference shows up as a readable
        // line in the test output.
        auto lines = [](const Rows& rows) {
            std::vector<std::string> out;
            for (const auto& r : rows) {
                std::string joined;
                for (const auto& v : r) joined += v + "|";
                out.push_back(joined);
            }
            return out;
        };
        // The extra sort columns settle the order of rows that share a voucher number, as the
        // lines of one voucher do. Without them two equal books could give different snapshots.
        return { lines(rows("select \"s#\", \"sdes\", \"ufix\", \"tem\", \"fix\" from \"hs\" order by \"s#\"")),
                 lines(rows("select \"s#\", \"des\", \"rno\" from \"bs\" order by \"s#\", \"rno\", \"des\"")),
                 lines(rows("select \"s#\", \"f#\" from \"hf\" order by \"s#\", \"f#\"")),
                 lines(rows("select \"s#\", \"f#\" from \"bf\" order by \"s#\", \"f#\"")),
                 lines(cheques().rows("select \"s#\", \"tag\" from \"sno\" order by \"s#\", \"tag\"")), folders() };
    }
    // The tags each number carries, as original voucher numbers: hs, lines, invoice, sno.
    std::vector<int> order()
    {
        // Drops the leading v of each description, so v5 gives 5. The position in the result is
        // the new number less one as long as the numbers have no gaps: 1, 2, 5 means that old
        // voucher 5 is now number 3.
        std::vector<int> out;
        for (const auto& r : rows("select \"sdes\" from \"hs\" order by \"s#\"")) out.push_back(std::stoi(r[0].substr(1)));
        return out;
    }
    // Every line, invoice and sibling entry sits under the voucher it came with, and the
    // numbers run 1..n.
    void expect_in_step()
    {
        // The expected tag is taken from the header itself. With old voucher 5 at number 3, the
        // lines, the invoices and the cheque book entry filed under 3 must all say 5.
        const Rows headers = rows("select \"s#\", \"sdes\" from \"hs\" order by \"s#\"");
        for (std::size_t i = 0; i < headers.size(); ++i) {
            const std::string s = headers[i][0];
            EXPECT_EQ(s, std::to_string(i + 1));
            const std::string tag = headers[i][1].substr(1);
            for (const auto& r : rows("select \"des\" from \"bs\" where \"s#\" = " + s))
                EXPECT_EQ(r[0], "v" + tag) << "line of voucher " << s;
            // Exactly one invoice is expected under each number, so this check does not suit a
            // book with a merged voucher, which holds the invoices of both.
            EXPECT_EQ(rows("select \"f#\" from \"hf\" where \"s#\" = " + s), (Rows { { tag } })) << s;
            EXPECT_EQ(rows("select \"f#\" from \"bf\" where \"s#\" = " + s), (Rows { { tag } })) << s;
            EXPECT_EQ(cheques().rows("select \"tag\" from \"sno\" where \"s#\" = " + s), (Rows { { tag } })) << s;
        }
    }
    // Runs a maintenance window modally with a script of what the user does in it.
    void in_window(forms::MenuItem& command, const std::string& form, std::function<void(forms::Form&)> user)
    {
        // The click opens the window and runs the handler before it returns, so scripts may refer
        // to the caller's local variables. Cancel closes the window once the script is done.
        services.on_modal(form, [user](forms::Form& f) {
            user(f);
            return ui::ModalResult::Cancel;
        });
        command.click();
    }
    static void type_into(forms::Form& f, forms::Edit& box, const std::string& text)
    {
        box.set_focus();
        // Selecting everything first makes the typed text replace what the box already holds
        // instead of being added to it.
        box.select_all();
        f.type_text(text);
    }
    void delete_range(const std::string& from, const std::string& until)
    {
        // The Yes is queued before the window opens, because the script has no chance to answer
        // between its click and the question.
        services.answer_next(ui::ModalResult::Yes);
        in_window(prog->frmMain.N11, "frmDelS", [&](forms::Form& f) {
            type_into(f, prog->frmDelS.txtFrom, from);
            type_into(f, prog->frmDelS.txtUntil, until);
            prog->frmDelS.btnDel.user_click();
        });
    }
    void move(const std::string& from, const std::string& until)
    {
        // No answer is queued, unlike for deleting, merging and sorting. The voucher numbered from
        // is placed just before the one numbered until; one past the last number puts it at the
        // end.
        in_window(prog->frmMain.N12, "frmChangeSno", [&](forms::Form& f) {
            type_into(f, prog->frmChangeSno.txtFrom, from);
            type_into(f, prog->frmChangeSno.txtUntil, until);
            prog->frmChangeSno.btnDo.user_click();
        });
    }
    void merge(const std::string& one, const std::string& two, bool first_is_main)
    {
        // first_is_main picks the voucher that takes over the other's lines. merge("2", "5",
        // false) joins 2 to 5, and since 2 then disappears the result is numbered 4.
        services.answer_next(ui::ModalResult::Yes);
        in_window(prog->frmMain.N127, "frmMergSanad", [&](forms::Form& f) {
            auto& w = prog->frmMergSanad;
            type_into(f, w.txtSanadno1, one);
            type_into(f, w.txtSanadno2, two);
            (first_is_main ? w.rbNo1 : w.rbNo2).user_click();
            w.btnDel.user_click();
        });
    }
    void sort_by_date()
    {
        // This command runs straight from the menu without a window of its own, so only its
        // question needs an answer.
        services.answer_next(ui::ModalResult::Yes);
        prog->frmMain.N103.click();
    }
    std::string last_text() const { return services.last_message().text; }

    // A table that takes no number below 0: the numbers a renumbering passes through on
    // its way are refused there, half way through the command, as a full disk would.
    static void refuse_parking(db::Connection& c, const std::string& table, bool refuse = true)
    {
        // Each list must name the table's columns in their real order, since the rows are copied
        // over with select *. The percent sign marks where the check on the voucher number goes.
        static const std::map<std::string, std::string> columns = {
            { "hs", "\"s#\" int %, \"sdate\" varchar(8), \"skind\" int, \"sstatus\" varchar(50), \"satach\" int,"
                    " \"sdes\" varchar(500), \"syear\" varchar(2), \"ufix\" varchar(3), \"tem\" varchar(3),"
                    " \"fix\" varchar(3), \"secondary\" int, \"atf\" int" },
            { "bf", "\"f#\" bigint, \"s#\" int %, \"syear\" varchar(2), \"r#\" int, \"kala#\" bigint,"
                    " \"kname\" varchar(300), \"kcount\" bigint, \"vahed\" varchar(50), \"fi\" bigint, \"jam\" bigint" },
            { "sno", "\"s#\" int %, \"syear\" varchar(2), \"tag\" int" },
        };
        std::string declared = columns.at(table);
        // Zero is let through on purpose: invoices of deleted vouchers are filed under it, and
        // only numbers below it are refused. Calling again with refuse set to false rebuilds the
        // table without the check.
        declared.replace(declared.find('%'), 1, refuse ? "check (\"s#\" >= 0)" : "");
        const std::string t = "\"" + table + "\"";
        const std::string old = "\"" + table + "_was\"";
        // The lines' triggers read the headers by name: the embedded store must not follow the
        // rename into them, and the triggers of the old table go with it and are put back.
        const bool embedded = c.engine_kind() == db::EngineKind::Sqlite;
        if (embedded) c.engine().run("pragma legacy_alter_table = on", {});
        // The table is rebuilt under its own name and the rows are copied back, so the program
        // finds the same data with one more rule. Indexes of the old table are not carried over.
        test_support::exec(c, "alter table " + t + " rename to " + old);
        test_support::exec(c, "create table " + t + " (" + declared + ")");
        test_support::exec(c, "insert into " + t + " select * from " + old);
        test_support::exec(c, "drop table " + old);
        if (embedded) c.engine().run("pragma legacy_alter_table = off", {});
        if (table == "hs") install::keep_lines_counted(c);
    }

    // The database takes every statement and refuses only its final commit, as a server that
    // loses its disk at the last moment would: a row of `table` changed or deleted leaves a
    // row that a constraint checked at commit refuses. `c` is the program's own connection,
    // whose session the embedded store's switch lives in.
    static void refuse_commit(db::Connection& c, const std::string& table, bool refuse = true)
    {
        // The two engines need different means for the same effect: a trigger on the embedded
        // store, a rule on the server.
        const bool embedded = c.engine_kind() == db::EngineKind::Sqlite;
        auto raw = [&](const std::string& sql) { c.engine().run(sql, {}); };
        auto run = [&](const std::string& sql) { test_support::exec(c, sql); };
        const std::string t = "\"" + table + "\"";
        if (refuse) {
            // gate_keys stays empty, so the value 1 written to gate can never find its key. The
            // constraint is initially deferred, which lets the statement itself succeed and makes
            // the commit fail.
            run("create table \"gate_keys\" (\"id\" int primary key)");
            run("create table \"gate\" (\"ref\" int references \"gate_keys\" (\"id\") deferrable initially deferred)");
            for (const std::string event : { "delete", "update" })
                if (embedded)
                    raw("create trigger \"gate_" + event + "\" after " + event + " on " + t
                        + " begin insert into \"gate\" values (1); end");
                else
                    raw("create rule \"gate_" + event + "\" as on " + event + " to " + t
                        + " do also insert into \"gate\" values (1)");
            // SQLite ignores foreign keys until they are switched on for the connection, and
            // ignores the switch inside a transaction. It is therefore set here, on the program's
            // connection, before the command starts.
            if (embedded) run("pragma foreign_keys = on");
        } else {
            if (embedded) run("pragma foreign_keys = off");
            for (const std::string event : { "delete", "update" })
                raw(embedded ? "drop trigger \"gate_" + event + "\"" : "drop rule \"gate_" + event + "\" on " + t);
            // gate refers to gate_keys, so it has to be dropped first.
            run("drop table \"gate\"");
            run("drop table \"gate_keys\"");
        }
    }

    std::string year;
    const std::string kYes = voucher_test::kYes;
    std::unique_ptr<test_support::Catalogue> m_cheques;
};

}  // namespace

TEST_F(MaintenanceTest, DeleteMoveMergeAndSortKeepEveryPieceWithItsVoucher)
{
    book_of(9);
    // The boxes in reverse order act on 3..4; 5..9 close up.
    delete_range("4", "3");
    EXPECT_EQ(last_text(), "عمليات حذف با موفقيت انجام گرفت");
    // Old vouchers 3 and 4 are gone, and old 5 has moved up to number 3.
    EXPECT_EQ(order(), (std::vector<int> { 1, 2, 5, 6, 7, 8, 9 }));
    expect_in_step();
    // Invoices of the deleted vouchers stay, filed under no voucher.
    EXPECT_EQ(rows("select \"f#\" from \"hf\" where \"s#\" = 0 order by \"f#\""), (Rows { { "3" }, { "4" } }));

    move("6", "2");   // old 8 goes before old 2
    // Number 6 is held by old voucher 8 at this point. It goes in before number 2, and those from
    // 2 to 5 move down by one.
    EXPECT_EQ(order(), (std::vector<int> { 1, 8, 2, 5, 6, 7, 9 }));
    move("2", "6");   // and back: it ends just before what held 6
    // Number 6 now belongs to old voucher 7, so old 8 lands in front of it. Taking it out of place
    // 2 closed the gap first, which is why it ends up as number 5 and not 6.
    EXPECT_EQ(order(), (std::vector<int> { 1, 2, 5, 6, 8, 7, 9 }));
    move("1", "8");   // after the last voucher
    // Seven vouchers are left, so 8 is the place after the last.
    EXPECT_EQ(order(), (std::vector<int> { 2, 5, 6, 8, 7, 9, 1 }));
    expect_in_step();

    sort_by_date();
    EXPECT_EQ(last_text(), "مرتب سازي اسناد بر حسب تاريخ سند با موفقيت انجام شد");
    // book_of() gave later dates to higher numbers, so sorting by date brings back the original
    // order whatever the moves did.
    EXPECT_EQ(order(), (std::vector<int> { 1, 2, 5, 6, 7, 8, 9 }));
    expect_in_step();
    expect_no_errors();
}

TEST_F(MaintenanceTest, SortingKeepsEqualDatesInOrderAndTheClosingVoucherLast)
{
    voucher(1, "12/29", kYes, 1);   // the closing voucher
    voucher(2, "03/01");
    voucher(3, "01/15");
    voucher(4, "03/01");
    voucher(5, "12/29");
    sort_by_date();
    // Vouchers 2 and 4 share a date and keep their order. Vouchers 1 and 5 also share one, where
    // keeping the order would put 1 first, but its kind 1 sends it to the end. Being permanent
    // does not stop it from being renumbered.
    EXPECT_EQ(order(), (std::vector<int> { 3, 2, 4, 5, 1 }));
    expect_in_step();
    expect_no_errors();
}

TEST_F(MaintenanceTest, MergeJoinsTheLinesAndRecomputesTheState)
{
    book_of(6);
    // Voucher 2 loses its credit line: joined to 5 the whole is out of balance.
    exec("delete from \"bs\" where \"s#\" = 2 and \"rno\" = 2");
    // Debits come to 200 and credits to 100, because voucher 2 has only its debit line left.
    merge("2", "5", false);   // 5 is the main voucher
    EXPECT_EQ(last_text(), ".عملیات با موفقیت انجام شد");
    EXPECT_EQ(order(), (std::vector<int> { 1, 3, 4, 5, 6 }));
    // The main voucher keeps its rows 1 and 2, and the line of the other is added after them as
    // row 3.
    EXPECT_EQ(rows("select \"des\", \"rno\" from \"bs\" where \"s#\" = 4 order by \"rno\""),
              (Rows { { "v5", "1" }, { "v5", "2" }, { "v2", "3" } }));
    EXPECT_EQ(rows("select \"ufix\", \"tem\" from \"hs\" where \"s#\" = 4"), (Rows { { kYes, "" } }));
    // Both cheque book entries stay, now under the one number, and old voucher 6 closes up to 5.
    EXPECT_EQ(cheques().rows("select \"tag\" from \"sno\" where \"s#\" = 4 order by \"tag\""), (Rows { { "2" }, { "5" } }));
    EXPECT_EQ(cheques().rows("select \"tag\" from \"sno\" where \"s#\" = 5"), (Rows { { "6" } }));
    EXPECT_EQ(rows("select \"f#\" from \"hf\" where \"s#\" = 4 order by \"f#\""), (Rows { { "2" }, { "5" } }));
    expect_no_errors();
}

TEST_F(MaintenanceTest, RefusalsChangeNothing)
{
    book_of(5);
    // Voucher 3 becomes permanent and gets kind 3, the combination that is refused for deleting
    // and merging but allowed to move.
    exec("update \"hs\" set \"fix\" = '" + kYes + "', \"tem\" = '' where \"s#\" in (3)");
    exec("update \"hs\" set \"skind\" = 3 where \"s#\" = 3");
    const Tags before = tags();
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* message;
    };
    const std::vector<Case> cases = {
        { "delete over a permanent voucher", [&] { delete_range("2", "4"); },
          "در اين بازه سند قطعي وجود دارد.عمليات حذف براي اسناد قطعي امکان پذير نمي باشد" },
        { "delete with a box empty", [&] { in_window(prog->frmMain.N11, "frmDelS", [&](forms::Form& f) {
              type_into(f, prog->frmDelS.txtFrom, "2");
              prog->frmDelS.btnDel.user_click();
          }); },
          "شماره سندي كه مي خواهيد حذف كنيد را وارد نماييد" },
        { "move of a voucher that does not exist", [&] { move("9", "2"); },
          "بعلت بروز خطا عمليات جابجايي اسناد انجام نگرفت" },
        { "move past the place after the last", [&] { move("2", "9"); },
          "بعلت بروز خطا عمليات جابجايي اسناد انجام نگرفت" },
        { "merge of a voucher with itself", [&] { merge("2", "2", true); }, ".به علت بروز خطا عملیات انجام نگرفت" },
        { "merge with a missing voucher", [&] { merge("2", "8", true); }, ".به علت بروز خطا عملیات انجام نگرفت" },
        { "merge of a permanent voucher", [&] { merge("3", "4", false); }, ".به علت بروز خطا عملیات انجام نگرفت" },
    };
    // The cases share one book without setting it up again. That works because each of them must
    // leave it equal to the first snapshot.
    for (const auto& c : cases) {
        c.run();
        EXPECT_EQ(last_text(), c.message) << c.what;
        EXPECT_EQ(tags(), before) << c.what;
    }
    // A permanent voucher of kind 3 may move; another permanent one may not.
    move("3", "1");
    EXPECT_EQ(order(), (std::vector<int> { 3, 1, 2, 4, 5 }));
    // After the move the permanent voucher holds number 1. Taking away its kind 3 is the only
    // change before the next attempt, so the refusal comes from that alone.
    exec("update \"hs\" set \"skind\" = 0 where \"s#\" = 1");
    move("1", "4");
    EXPECT_EQ(last_text(), "اين سند قطعي شده است.جابجايي امكان پذير نمي باشد");
    expect_no_errors();
}

TEST_F(MaintenanceTest, AFailureHalfWayLeavesBothBooksAsTheyWere)
{
    struct Case {
        const char* what;
        bool sibling;        // the failing statement is in the sibling cheque book
        const char* table;   // none: every statement runs and the commit is refused
        std::function<void()> run;
        const char* message;   // none: the default error box
    };
    const char* kDelFailed = "عمليات حذف انجام نگرفت";
    const char* kMoveFailed = "بعلت بروز خطا عمليات جابجايي اسناد انجام نگرفت";
    const char* kMergeFailed = ".به علت بروز خطا عملیات انجام نگرفت";
    const std::vector<Case> cases = {
        { "delete, headers", false, "hs", [this] { delete_range("2", "3"); }, kDelFailed },
        { "delete, invoices", false, "bf", [this] { delete_range("2", "3"); }, kDelFailed },
        { "delete, sibling", true, "sno", [this] { delete_range("2", "3"); }, kDelFailed },
        { "delete, the book's commit", false, nullptr, [this] { delete_range("2", "3"); }, kDelFailed },
        { "move, invoices", false, "bf", [this] { move("5", "2"); }, kMoveFailed },
        { "move, sibling", true, "sno", [this] { move("5", "2"); }, kMoveFailed },
        { "move, the book's commit", false, nullptr, [this] { move("5", "2"); }, kMoveFailed },
        { "move, the sibling's commit", true, nullptr, [this] { move("5", "2"); }, kMoveFailed },
        { "merge, headers", false, "hs", [this] { merge("2", "4", true); }, kMergeFailed },
        { "merge, invoices", false, "bf", [this] { merge("2", "4", true); }, kMergeFailed },
        { "merge, sibling", true, "sno", [this] { merge("2", "4", true); }, kMergeFailed },
        { "merge, the book's commit", false, nullptr, [this] { merge("2", "4", true); }, kMergeFailed },
        { "sort, invoices", false, "bf", [this] { sort_by_date(); }, nullptr },
        { "sort, sibling", true, "sno", [this] { sort_by_date(); }, nullptr },
        { "sort, the book's commit", false, nullptr, [this] { sort_by_date(); }, nullptr },
    };
    book_of(6);
    for (int n = 1; n <= 6; ++n) files_for(n);
    // Without this the dates would already be in order and the sort would have nothing to
    // renumber, so its cases could not fail half way.
    exec("update \"hs\" set \"sdate\" = '" + year + "/01/01' where \"s#\" = 6");
    for (const auto& c : cases) {
        // A check in the table binds whoever writes to it, so any connection can put it there. The
        // refused commit depends on a setting of the session, so it needs the connection the
        // program itself commits on.
        auto& conn = c.sibling ? cheques().connection() : book();
        const Tags before = tags();
        auto& program_conn = c.sibling ? prog->dmHoruf.adocDravinel : book();
        const char* watched = c.sibling ? "sno" : "hs";
        if (c.table) refuse_parking(conn, c.table);
        else refuse_commit(program_conn, watched);
        // Clears earlier messages, so that the text or error checked below can only come from this
        // command.
        services.clear_record();
        c.run();
        // The refusal is lifted before the snapshot is taken, leaving the database ready for the
        // next case.
        if (c.table) refuse_parking(conn, c.table, false);
        else refuse_commit(program_conn, watched, false);
        EXPECT_EQ(tags(), before) << c.what;
        if (c.message) EXPECT_EQ(last_text(), c.message) << c.what;
        else EXPECT_EQ(services.take_errors().size(), 1u) << c.what;
        services.clear_record();
    }
}

TEST_F(MaintenanceTest, AttachmentFoldersFollowTheirVouchers)
{
    // Vouchers 1..6, the sixth dated first and filed without attachments.
    auto fresh_book = [&] {
        // Emptying whole tables also removes invoices that an earlier delete filed under number 0.
        // Removing the year's folder does the same for files set aside.
        for (const char* t : { "hs", "bs", "hf", "bf" }) exec(std::string("delete from \"") + t + "\"");
        cheques().exec("delete from \"sno\"");
        fs::remove_all(attachments());
        book_of(6);
        // Sorting now puts old voucher 6 first and moves the others down by one: folder 1 becomes
        // 2, folder 5 becomes 6, and no folder 1 is left.
        exec("update \"hs\" set \"sdate\" = '" + year + "/01/01' where \"s#\" = 6");
        for (int n = 1; n <= 5; ++n) files_for(n);
    };
    struct Case {
        const char* what;
        std::function<void()> run;
        Folders expected;
    };
    // Folders set aside keep the number the voucher had when it was deleted. In the merge both
    // vouchers bring a scan.pdf: the main voucher's keeps the name and the other's becomes scan
    // (2).pdf.
    const std::vector<Case> cases = {
        { "delete 3 to 2: their folders are set aside, 4 and 5 close up", [&] { delete_range("3", "2"); },
          { { "1", own(1) }, { "2", own(4) }, { "3", own(5) }, { "set-aside/2", own(2) }, { "set-aside/3", own(3) } } },
        { "move 5 before 2", [&] { move("5", "2"); },
          { { "1", own(1) }, { "2", own(5) }, { "3", own(2) }, { "4", own(3) }, { "5", own(4) } } },
        { "renumber by date: the voucher without files comes first", [&] { sort_by_date(); },
          { { "2", own(1) }, { "3", own(2) }, { "4", own(3) }, { "5", own(4) }, { "6", own(5) } } },
        { "merge 2 into 4: the joined voucher, now 3, keeps both scans", [&] { merge("2", "4", false); },
          { { "1", own(1) },
            { "2", own(3) },
            { "3", { "scan (2).pdf=v2", "scan.pdf=v4", "v2.txt=v2", "v4.txt=v4" } },
            { "4", own(5) } } },
    };
    for (const auto& c : cases) {
        fresh_book();
        services.clear_record();
        c.run();
        EXPECT_EQ(folders(), c.expected) << c.what;
        expect_no_errors();
        EXPECT_TRUE(unmoved_told().empty()) << c.what;
    }

    // A main voucher whose place holds a plain file cannot take the other's files: they are
    // set aside, not left for the voucher that takes number 2 next, and the user is told where.
    fresh_book();
    // The folder of the main voucher is replaced by a plain file with the same name, so there is
    // no directory to put the files of voucher 2 into.
    fs::remove_all(attachments() / "4");
    std::ofstream(attachments() / "4") << "not a folder";
    services.clear_record();
    merge("2", "4", false);
    const Folders after = folders();
    EXPECT_EQ(after.at("set-aside/2"), own(2));
    // Old voucher 3 closes up to number 2, so files left behind in folder 2 would have ended up
    // with it. The plain file follows its own voucher from 4 to 3.
    EXPECT_EQ(after.at("2"), own(3));
    EXPECT_EQ(after.at("3"), (std::vector<std::string> { "(a file)" }));
    const fs::path aside = attachments() / "set-aside" / "2";
    // One message names every file on a line of its own, with the full path it has now.
    EXPECT_EQ(unmoved_told(), (std::vector<std::string> { kUnmoved + "\n" + (aside / "scan.pdf").string() + "\n"
                                                          + (aside / "v2.txt").string() }));
    // The merge itself still counts as done, and its message is the last one shown.
    EXPECT_EQ(last_text(), ".عملیات با موفقیت انجام شد");
    expect_no_errors();
}

// The workstation cannot put its mark on the attachment folder (a folder stands where the
// mark goes): the change is not made, and the user is told which folder, in Persian.
TEST_F(MaintenanceTest, AnAttachmentFolderThatCannotBeMarkedStopsTheChange)
{
    voucher(1, "03/01");
    voucher(2, "01/15");
    files_for(1);
    files_for(2);
    const fs::path root = attachments().parent_path();
    // The mark belongs in the folder above the years, not in the year's own. A directory with that
    // name makes writing it fail on any platform.
    fs::create_directory(root / ".folder-id");
    const Tags before = tags();
    sort_by_date();
    const auto errors = services.take_errors();
    // This has to stop the test on a mismatch, because the next line reads the first error and
    // there may be none.
    ASSERT_EQ(errors.size(), 1u);
    // Only the beginning is compared, up to the folder's path and the line break. What follows it
    // is left open.
    EXPECT_TRUE(errors.front().starts_with("پوشه ضمايم براي جابجايي ضمايم اسناد آماده نشد:\n" + root.string() + "\n"))
        << errors.front();
    EXPECT_EQ(tags(), before);
}

TEST_F(MaintenanceTest, AVoucherBeingTypedIsLeftAlone)
{
    book_of(5);
    show();
    Typist user(sanad());
    user.header("0203");
    user.line("1111", "1", "typing", "100", "");
    // The half-typed line is already stored in bs under the number shown in this box. Its voucher
    // has no header yet, so order() does not count it.
    const std::string key = sanad().txtSno1.text();
    const Rows held = rows("select \"s#\", \"des\" from \"bs\" where \"des\" = 'typing'");
    ASSERT_EQ(held, (Rows { { key, "typing" } }));

    delete_range("1", "2");
    merge("1", "2", true);
    sort_by_date();
    move("2", "1");
    EXPECT_EQ(rows("select \"s#\", \"des\" from \"bs\" where \"des\" = 'typing'"), held);
    // Five finished vouchers less two deleted and one merged leaves two.
    EXPECT_EQ(order().size(), 2u);

    // Saved, it takes the next number after what is left.
    user.line("3111", "1", "typing", "", "100");
    // The credit of 100 balances the debit typed before the other commands ran. Saving gives the
    // voucher number 3, right after the two that remain.
    user.f10();
    EXPECT_EQ(rows("select distinct \"s#\" from \"bs\" where \"des\" = 'typing'"), (Rows { { "3" } }));
    expect_no_errors();
}

TEST_F(MaintenanceTest, WithoutTheSiblingBookOnlyTheBookChanges)
{
    book_of(3);
    // Both connections to the cheque book, the test's and the program's, are closed first, since a
    // server refuses to drop a database that is still in use. From here on tags() and
    // expect_in_step() cannot be used, as they would open it again.
    m_cheques.reset();
    prog->dmHoruf.adocDravinel.close();
    book().drop_database("dravinel");
    move("3", "1");
    EXPECT_EQ(order(), (std::vector<int> { 3, 1, 2 }));
    delete_range("2", "2");
    // Number 2 is old voucher 1 after the move, so that is the one deleted.
    EXPECT_EQ(order(), (std::vector<int> { 3, 2 }));
    expect_no_errors();
}

TEST_F(MaintenanceTest, RenumberingHoldsUnderUniqueKeys)
{
    book_of(6);
    // With these keys no number may be held twice even for a moment, so a shift that gives a
    // voucher its neighbour's number while the neighbour still has it would be refused.
    exec("create unique index \"UX_hs\" on \"hs\" (\"syear\", \"s#\")");
    exec("create unique index \"UX_bs\" on \"bs\" (\"syear\", \"s#\", \"rno\")");
    move("6", "1");
    delete_range("2", "2");
    // At this point the order is 6, 2, 3, 4, 5, so old voucher 3 is joined to old 6. Its lines
    // need new row numbers, because rows 1 and 2 are taken there.
    merge("1", "3", true);
    EXPECT_EQ(last_text(), ".عملیات با موفقیت انجام شد");
    sort_by_date();
    EXPECT_EQ(order(), (std::vector<int> { 2, 4, 5, 6 }));
    expect_no_errors();
}

TEST_F(MaintenanceTest, CopyAndMakePermanent)
{
    book_of(4);
    exec("update \"hs\" set \"fix\" = '" + kYes + "', \"tem\" = '' where \"s#\" = 2");
    // Voucher 3 loses its credit line, and its header is marked incomplete by hand, since plain
    // SQL does not go through the program.
    exec("delete from \"bs\" where \"s#\" = 3 and \"rno\" = 2");
    exec("update \"hs\" set \"ufix\" = '" + kYes + "', \"tem\" = '' where \"s#\" = 3");
    auto copy = [&](const std::string& number) {
        in_window(prog->frmMain.N84, "frmCopy", [&](forms::Form& f) {
            type_into(f, prog->frmCopy.txtSno, number);
            f.press(forms::Key::Enter);
            prog->frmCopy.btnCopy.user_click();
        });
    };
    copy("2");   // a permanent voucher's copy is an ordinary temporary one
    EXPECT_EQ(last_text(), "عمليات گرفتن کپي با موفقيت انجام گرفت");
    // The copy takes the next free number, 5, and gets it in atf too, while the description shows
    // where it came from.
    EXPECT_EQ(rows("select \"sdes\", \"skind\", \"ufix\", \"tem\", \"fix\", \"atf\" from \"hs\" where \"s#\" = 5"),
              (Rows { { "v2", "0", "", kYes, "", "5" } }));
    EXPECT_EQ(rows("select \"des\", \"rno\" from \"bs\" where \"s#\" = 5 order by \"rno\""), (Rows { { "v2", "1" }, { "v2", "2" } }));
    copy("3");   // out of balance: incomplete
    EXPECT_EQ(rows("select \"ufix\", \"tem\" from \"hs\" where \"s#\" = 6"), (Rows { { kYes, "" } }));
    copy("40");
    EXPECT_EQ(last_text(), "بعلت بروز خطا عمليات کپي گيري انجام نشد");
    // Four vouchers and two copies; the failed third copy leaves no header behind.
    EXPECT_EQ(rows("select count(*) from \"hs\""), (Rows { { "6" } }));

    auto fix = [&](const std::string& from, const std::string& until) {
        in_window(prog->frmMain.N13, "frmFixer", [&](forms::Form& f) {
            type_into(f, prog->frmFixer.txtFrom, from);
            type_into(f, prog->frmFixer.txtUntil, until);
            prog->frmFixer.BitBtn1.user_click();
        });
    };
    // Voucher 2 is permanent already, but voucher 1 before it is not, and that is enough for a
    // refusal.
    fix("2", "2");
    EXPECT_EQ(last_text(), "براي قطعي کردن مي بايست تمام اسناد قبلي قطعي شده باشند.عمليات قطعي کردن اسناد انجام نگرفت");
    fix("1", "3");
    EXPECT_EQ(last_text(), "در اين بازه سند ناقص وجود دارد.عمليات قطعي كردن اسناد انجام نگرفت");
    // The boxes may be filled in reverse order, as for deleting, and a voucher in the range that
    // is already permanent does no harm.
    fix("2", "1");
    EXPECT_EQ(last_text(), "عمليات قطعي كردن با موفقيت انجام گرفت");
    EXPECT_EQ(rows("select \"s#\", \"tem\", \"fix\" from \"hs\" where \"s#\" <= 2 order by \"s#\""),
              (Rows { { "1", "", kYes }, { "2", "", kYes } }));
    // By month: the second month holds incomplete voucher 3 until it is balanced.
    auto fix_month = [&](int month) {
        in_window(prog->frmMain.N13, "frmFixer", [&](forms::Form&) {
            auto& w = prog->frmFixer;
            w.TabControl.choose_page(w.tabPerMonth);
            w.cmbMonth.drop_down();
            // The list counts from 0, so month 2 is entry 1.
            w.cmbMonth.choose(month - 1);
            w.BitBtn1.user_click();
        });
    };
    fix_month(2);
    EXPECT_EQ(last_text(), "در اين بازه سند ناقص وجود دارد.عمليات قطعي كردن اسناد انجام نگرفت");
    // Only the marks in the headers change; voucher 3 still lacks its credit line. That the next
    // run succeeds shows that the command goes by these marks and does not add up the lines.
    exec("update \"hs\" set \"ufix\" = '', \"tem\" = '" + kYes + "'");
    fix_month(2);
    // Vouchers 1 and 2 were made permanent above, and this run takes in the others, the two copies
    // among them.
    EXPECT_EQ(rows("select count(*) from \"hs\" where \"fix\" = '" + kYes + "'"), (Rows { { "6" } }));
    expect_no_errors();
}
