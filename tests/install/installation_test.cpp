/*
 * Runs the installer against a temporary folder and checks what it leaves behind: folders,
 * Setting.ini and the catalogues DZoda, Quenfor, dravinel and master. Some tests call
 * install::make_installation or install::create_catalogues directly to reach refusals and error
 * texts, while the template tests install through the fixture and then compare tables, columns and
 * starting rows. Catalogue gives them a connection and turns query results into strings, so whole
 * results can be compared at once. The Old template is checked for what it lacks as much as for
 * what it holds, since the upgrade has to find those gaps.
 */
#include "program_fixture.h"

#include "install/installation.h"
#include "install/scripts.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "platform/os/paths.h"
#include "platform/report/shipped_layouts.h"
#include "session/Passwords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

using test_support::ProgramTest;
using Installation = ProgramTest;
using Template = ProgramTest;

// Opens one catalogue by name for checking. The name serves both as the connection's name and as
// the catalogue in the connection string.
struct Catalogue {
    explicit Catalogue(const std::filesystem::path& folder, const std::string& name) : connection(name, folder) {
        connection.set_connection_string(test_support::catalogue_connection_string(name));
    }
    void exec(const std::string& sql) {
        db::Query query(connection);
        query.sql().add(sql);
        query.exec_sql();
    }
    // Returns the whole result as text, row by row. A null becomes "<null>", so it cannot pass for
    // an empty string in a comparison. The optional h is bound to :h only when it is not empty, so
    // a statement that uses :h needs a non-empty value.
    std::vector<std::vector<std::string>> rows(const std::string& sql, const std::string& h = {}) {
        db::Query query(connection);
        query.sql().add(sql);
        if (!h.empty())
            query.param("h") = h;
        query.open();
        std::vector<std::vector<std::string>> result;
        for (; !query.eof(); query.next()) {
            result.emplace_back();
            for (int i = 0; i < query.field_count(); ++i)
                result.back().push_back(query.field(i).is_null() ? "<null>" : query.field(i).as_string());
        }
        return result;
    }
    db::Connection connection;
};

// Order matters in both lists: they are compared with the tables position by position, and the Old
// template is checked against a prefix of each. In hs the first 10 columns are the old ones;
// secondary and atf come with the upgrade.
const Names hs_columns { "s#", "sdate", "skind", "sstatus", "satach", "sdes", "syear", "ufix", "tem", "fix", "secondary", "atf" };
// The first 17 columns, up to rno, are those of the Old template. A new column therefore belongs
// after them, or the prefix taken in the Old test no longer fits.
const Names bs_columns { "s#", "k#", "m#", "t#1", "t#2", "t#3", "t#4", "t#5", "t#6", "t#7", "t#8", "des", "bed", "bes",
                         "syear", "edate", "rno", "ch#", "alarmdate", "alarmdes", "bank" };

TEST_F(Installation, LaysOutFoldersSettingsAndCatalogues) {
    auto options = install_options();
    // A value set on purpose, so that reading 4 back from Setting.ini shows the option was carried
    // through.
    options.sysid = 4;
    install::make_installation(options);

    for (const auto& folder : install::installation_folders())
        EXPECT_TRUE(std::filesystem::is_directory(temp.path() / folder)) << folder;
    // One connection to master is enough to ask after the other catalogues.
    Catalogue probe(data_folder(), "master");
    for (const std::string catalogue : { "DZoda", "Quenfor", "dravinel", "master" }) {
        EXPECT_TRUE(probe.connection.database_exists(catalogue)) << catalogue;
        // Only the file engine keeps a catalogue as a .db file in the data folder; on a server
        // there is no such file to look for.
        if (!test_support::engine_is_server()) {
            EXPECT_TRUE(std::filesystem::is_regular_file(data_folder() / (catalogue + ".db"))) << catalogue;
        }
    }

    ini::IniFile settings(temp.path() / "Zoda_vusk/Source/Setting.ini");
    ASSERT_TRUE(settings.exists());
    EXPECT_EQ(settings.read_string("Setting", "computer"), options.server);
    EXPECT_EQ(settings.read_string("Setting", "sqluser"), options.sqluser);
    // The password must not reach the settings file. The key itself has to be absent, not merely
    // empty.
    EXPECT_FALSE(settings.key_exists("Setting", "sqlpassword"));
    EXPECT_EQ(settings.read_string("Setting", "dbname"), "DZoda");
    EXPECT_EQ(settings.read_integer("Setting", "sysid"), 4);
    EXPECT_EQ(settings.read_string("Setting", "cheq"), "0");
    EXPECT_EQ(settings.read_integer("Setting", "version"), 527);
    EXPECT_FALSE(settings.read_string("Setting", "title").empty());
    // The first workplace entry repeats the title and catalogue of the main section, so the two
    // must agree from the start.
    EXPECT_EQ(settings.read_string("Workplace", "w0"), settings.read_string("Setting", "title"));
    EXPECT_EQ(settings.read_string("Workplace", "d0"), "DZoda");
}

TEST_F(Installation, RefusesToOverwriteAnExistingCatalogueOrABadName) {
    auto options = install_options();
    install::make_installation(options);
    const auto data = data_folder();
    // Picks the overload that fits the engine under test: server and user for a server, the data
    // folder for files. The refusals below have to be the same through both.
    const auto create_again = [&](const std::string& name) {
        if (test_support::engine_is_server())
            install::create_catalogues(options.server, options.sqluser, name, install::Template::Current, false);
        else
            install::create_catalogues(data, name, install::Template::Current, false);
    };
    Catalogue accounting(data, "DZoda");
    // A marker row: if the refused second creation had replaced or emptied the catalogue, voucher
    // 77 would be gone.
    accounting.exec("insert into \"hs\" (\"s#\", \"syear\") values (77, '05')");
    // An existing catalogue is a runtime_error, a bad name an invalid_argument. The latter derives
    // from logic_error, so neither expectation can be met by the other's exception.
    EXPECT_THROW(create_again("DZoda"), std::runtime_error);
    EXPECT_EQ(accounting.rows("select \"s#\" from \"hs\""), (std::vector<std::vector<std::string>> { { "77" } }));

    // Covers an empty name, signs that could end a statement or leave the folder, and names the
    // suite keeps for itself. "MASTER" shows that the comparison with those ignores case.
    for (const char* bad : { "", "a;drop", "../x", "Quenfor", "MASTER" })
        EXPECT_THROW(create_again(bad), std::invalid_argument) << bad;
    // A server that cannot be reached: nothing is made there and the settings stay.
    const auto settings = std::filesystem::file_size(temp.path() / "Zoda_vusk/Source/Setting.ini");
    // The options now differ from the stored settings in server and user. The call has to fail
    // before Setting.ini is rewritten with them, which the file size taken beforehand is compared
    // against.
    options.server = "127.0.0.1:1";
    options.sqluser = "velmoran";
    EXPECT_THROW(install::make_installation(options), db::DbError);
    EXPECT_EQ(std::filesystem::file_size(temp.path() / "Zoda_vusk/Source/Setting.ini"), settings);
}

// What stops an installation is told in Persian on its first line; the place or the system's
// reason follows.
TEST_F(Installation, WhatStopsAnInstallationOpensWithAPersianLine) {
    namespace fs = std::filesystem;
    // A regular file used as the installation root below, so that no folder can be created beneath
    // it.
    const fs::path plain = temp.path() / "plain";
    std::ofstream(plain) << "not a folder";
    // Where the first shipped layout would be written. A case below puts a folder there, which
    // makes writing the file fail.
    const auto layout_place = temp.path() / "Zoda_vusk/Reports" / report::shipped_layouts().front().file;
    auto options = install_options();
    const auto create_again = [&](const std::string& name) {
        if (test_support::engine_is_server())
            install::create_catalogues(options.server, options.sqluser, name, install::Template::Current, false);
        else
            install::create_catalogues(data_folder(), name, install::Template::Current, false);
    };
    // The cases share the temporary folder and run in the order listed. The second leaves a folder
    // in the layout's place, and the last one must remove it before it can complete an
    // installation, so they cannot be reordered freely.
    const struct {
        const char* what;
        std::function<void()> run;
        std::string lead;
    } cases[] = {
        { "the drive is a file",
          [&] {
              // Works on a copy, because the later cases still need the original root in options.
              auto on_a_file = options;
              on_a_file.root = plain;
              install::make_installation(on_a_file);
          },
          "پوشه " + (plain / "Zoda_vusk/Source").string() + " ساخته نشد" },
        { "a report layout's place is a folder",
          [&] {
              fs::create_directories(layout_place);
              install::make_installation(options);
          },
          "پرونده " + layout_place.string() + " نوشته نشد" },
        { "no data folder",
          [&] { install::create_catalogues(temp.path() / "none", "DZoda", install::Template::Current, false); },
          "پوشه داده ها وجود ندارد: " + (temp.path() / "none").string() },
        { "a name with other signs", [&] { create_again("a;drop"); }, "نام پايگاه داده \"a;drop\" درست نيست" },
        { "a name of the suite", [&] { create_again("Quenfor"); },
          "اين نام از پايگاه هاي خود سيستم است و نام محيط کاري نمي شود: Quenfor" },
        { "a catalogue already there",
          [&] {
              // Clears the obstacle, then installs in full so that DZoda exists; only the
              // create_again call after that is meant to fail.
              fs::remove_all(layout_place);
              install::make_installation(options);
              create_again("DZoda");
          },
          "پايگاه داده زير از قبل وجود دارد و دست نخورده ماند: DZoda" },
    };
    for (const auto& c : cases) {
        try {
            c.run();
            // ADD_FAILURE records the failure without throwing, so the handler below does not
            // catch it and the remaining cases still run.
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const std::exception& e) {
            const std::string text = e.what();
            // Compares the whole first line, not just its beginning. When the message has no line
            // break, find returns npos and substr yields the full text.
            EXPECT_EQ(text.substr(0, text.find('\n')), c.lead) << c.what;
        }
    }
}

// Needs no fixture, as looking up a script by name touches neither folders nor a database. An
// unknown name must throw instead of yielding an empty script that would run without effect.
TEST(Scripts, UnknownScriptNameThrows) {
    EXPECT_THROW(install::script("no/such"), std::out_of_range);
    EXPECT_FALSE(install::script("old/accounting").empty());
}

TEST_F(Template, CurrentHasEveryTableOfEachCatalogue) {
    install();
    const auto data = data_folder();
    // Tables are listed per catalogue because a name can occur in more than one: cust is expected
    // in both DZoda and Quenfor, controls in both Quenfor and master. Only presence is checked, so
    // a further table does not fail the test.
    const std::vector<std::pair<std::string, Names>> catalogues {
        { "DZoda", { "controls_velmoran", "microsoft_sql", "sysusr", "groups", "Kol", "Moein", "Tafsil", "tg", "tgr",
                     "tgr2", "mgr", "des", "hs", "bs", "bargashti", "transactions", "blist", "unit", "kala", "cust",
                     "hf", "bf", "company", "persons", "t1", "t2", "tempvusk", "tempvusk1" } },
        { "Quenfor", { "bank", "dc", "pcheq", "cheq", "tasvieh", "cheqtasvieh", "pcheqtasvieh", "cost", "cust", "controls" } },
        { "dravinel", { "sno" } },
        { "master", { "controls" } },
    };
    for (const auto& [name, tables] : catalogues) {
        Catalogue catalogue(data, name);
        for (const auto& table : tables)
            EXPECT_TRUE(catalogue.connection.table_exists(table)) << name << "." << table;
    }
}

// An insert without a column list assigns its values by position, so a column added in the middle
// or moved would put values in the wrong place. That is why whole ordered lists are compared here,
// not just the presence of names.
TEST_F(Template, CurrentColumnOrdersMatchTheStatementsThatInsertByPosition) {
    install();
    const auto data = data_folder();
    Catalogue accounting(data, "DZoda");
    EXPECT_EQ(accounting.connection.column_names("hs"), hs_columns);
    // The state the database keeps on every line comes last, after every column the program writes.
    Names current_bs = bs_columns;
    current_bs.push_back("counted");
    EXPECT_EQ(accounting.connection.column_names("bs"), current_bs);
    EXPECT_EQ(accounting.connection.column_names("microsoft_sql"),
              (Names { "logid", "loginfo", "setting", "doc", "rep", "tools", "pwhash" }));
    EXPECT_EQ(accounting.connection.column_names("Moein"),
              (Names { "M#", "MName", "K#", "Have", "scope", "active", "expire" }));
    EXPECT_EQ(accounting.connection.column_names("Tafsil"), (Names { "T#", "TName", "Have", "tl", "active" }));
    EXPECT_EQ(accounting.connection.column_names("controls_velmoran"), (Names { "levels", "cy", "dar", "par" }));
    Catalogue suite(data, "Quenfor");
    // For bank the count and the last column are checked, not the full list. The Old template has
    // 11 columns here, so the upgrade has to account for four.
    EXPECT_EQ(suite.connection.column_count("bank"), 15);
    EXPECT_EQ(suite.connection.column_names("bank").back(), "rname");
}

TEST_F(Template, CurrentRows) {
    install();
    const auto data = data_folder();
    Catalogue accounting(data, "DZoda");
    using Rows = std::vector<std::vector<std::string>>;
    // Read by position: levels first, the fiscal year second.
    EXPECT_EQ(accounting.rows("select * from controls_velmoran"), (Rows { { "2", "05", "1113", "2111" } }));
    // Code 0 has a row at each of the two detail levels, both inactive.
    EXPECT_EQ(accounting.rows("select \"T#\", \"tl\", \"active\" from \"Tafsil\" where \"T#\" = 0 order by \"tl\""),
              (Rows { { "0", "1", "0" }, { "0", "2", "0" } }));
    // union all keeps both rows; a plain union would merge the two equal zeros into one, and a
    // missing row could go unnoticed.
    EXPECT_EQ(accounting.rows("select \"t#\" from \"t1\" union all select \"t#\" from \"t2\""), (Rows { { "0" }, { "0" } }));

    const auto users = accounting.rows("select * from microsoft_sql");
    // ASSERT stops the test here, because the lines below index users[0].
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0][0], "1");
    // 1234 as its salted hash; the old column keeps only the moderator's role.
    EXPECT_EQ(users[0][1], passwords::role_marker(true, {}));
    EXPECT_TRUE(passwords::is_moderator(users[0][1], {}));
    // Index 6 is pwhash, the last column of microsoft_sql. The hash is salted, so it is checked
    // through verify and not against a fixed string.
    EXPECT_TRUE(passwords::verify(users[0][6], "1234"));
    EXPECT_EQ(users[0][2], "1111");
    // Columns 3 to 5 are doc, rep and tools, each a string of ten ones, while setting at index 2
    // has four.
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(users[0][static_cast<std::size_t>(i)], "1111111111");

    // Every general account of the minimal chart has a subsidiary account, and the
    // cheque accounts of the settings exist.
    EXPECT_TRUE(accounting.rows("select \"K#\" from \"Kol\" where \"K#\" not in (select \"K#\" from \"Moein\")").empty());
    // 1113 and 2111 are the values expected in dar and par of controls_velmoran above, so a change
    // to either has to be made in both places.
    EXPECT_EQ(accounting.rows("select count(*) from \"Kol\" where \"K#\" in (1113, 2111)"), (Rows { { "2" } }));

    Catalogue master(data, "master");
    EXPECT_EQ(master.rows("select opendlg from controls"), (Rows { { "0" } }));
    Catalogue suite(data, "Quenfor");
    EXPECT_EQ(suite.rows("select * from controls").size(), 1u);
}

TEST_F(Template, OldLacksEverythingTheUpgradeAdds) {
    install(install::Template::Old);
    const auto data = data_folder();
    Catalogue accounting(data, "DZoda");
    // Comparing with a prefix of the current list also proves that the upgrade can reach the
    // current order by appending columns only.
    EXPECT_EQ(accounting.connection.column_names("bs"), Names(bs_columns.begin(), bs_columns.begin() + 17));
    EXPECT_EQ(accounting.connection.column_names("hs"), Names(hs_columns.begin(), hs_columns.begin() + 10));
    // The Old template has no pwhash and no columns for rights, just the first two of the current
    // seven.
    EXPECT_EQ(accounting.connection.column_names("microsoft_sql"), (Names { "logid", "loginfo" }));
    for (const char* table : { "tg", "tgr", "mgr", "groups", "transactions", "unit", "bargashti", "des", "company",
                               "persons", "blist" })
        EXPECT_FALSE(accounting.connection.table_exists(table)) << table;
    // Columns missing from tables that do exist in the Old template, as opposed to the tables
    // above that are missing entirely.
    const std::vector<std::pair<std::string, std::string>> added {
        { "Moein", "scope" }, { "Moein", "active" }, { "Moein", "expire" }, { "Kol", "mah" }, { "Kol", "g#" },
        { "Tafsil", "active" }, { "controls_velmoran", "dar" }, { "controls_velmoran", "par" },
    };
    for (const auto& [table, column] : added)
        EXPECT_FALSE(accounting.connection.column_exists(table, column)) << table << "." << column;
    // No keys yet: the upgrade adds them, so a duplicate code must still be storable.
    EXPECT_NO_THROW(accounting.exec("insert into \"Kol\" (\"K#\", \"KName\") values (1111, 'x')"));

    // Three users here against one in the Current template, and rows in the main tables, so an
    // upgrade has data to carry over and not just empty tables.
    EXPECT_EQ(accounting.rows("select * from microsoft_sql").size(), 3u);
    for (const char* table : { "hs", "bs", "Kol", "Moein", "Tafsil" })
        EXPECT_FALSE(accounting.rows(std::string("select * from \"") + table + "\"").empty()) << table;

    Catalogue suite(data, "Quenfor");
    EXPECT_FALSE(suite.connection.column_exists("bank", "t#1"));
    EXPECT_EQ(suite.connection.column_count("bank"), 11);
    EXPECT_FALSE(suite.rows("select * from bank").empty());
    Catalogue master(data, "master");
    // The catalogue master exists in the Old template too; only its controls table is missing.
    EXPECT_FALSE(master.connection.table_exists("controls"));
}

TEST_F(Installation, DemoChartLinksEverySubsidiaryThatCarriesDetails) {
    install(install::Template::Current, true);
    Catalogue accounting(data_folder(), "DZoda");
    using Rows = std::vector<std::vector<std::string>>;
    // Takes the marker for "has details" from subsidiary 1 of account 1114 instead of spelling it
    // out. That row must exist in the demo chart and carry details, or the query below would look
    // for the wrong value.
    const std::string has_detail = accounting.rows("select \"Have\" from \"Moein\" where \"K#\" = 1114 and \"M#\" = 1")[0][0];
    // A subsidiary account that carries a detail account must accept a group with level-1 members.
    EXPECT_TRUE(accounting.rows("select m.\"K#\", m.\"M#\" from \"Moein\" m where m.\"Have\" = :h and not exists "
                                "(select 1 from \"mgr\" g join \"tgr\" r on r.\"id\" = g.\"id\" and r.\"tl\" = 1 "
                                "where g.\"K#\" = m.\"K#\" and g.\"M#\" = m.\"M#\")", has_detail).empty());
    EXPECT_GT(std::stoi(accounting.rows("select count(*) from \"Kol\"")[0][0]), 20);
    // Leaves out the rows with code 0, which are placeholders present in the minimal chart as
    // well; the next check makes sure the demo chart neither drops nor doubles them.
    EXPECT_GT(std::stoi(accounting.rows("select count(*) from \"Tafsil\" where \"T#\" <> 0")[0][0]), 10);
    EXPECT_EQ(accounting.rows("select count(*) from \"Tafsil\" where \"T#\" = 0"), (Rows { { "2" } }));
}

}  // namespace
