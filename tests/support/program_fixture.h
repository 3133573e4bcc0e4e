#pragma once

#include "install/installation.h"
#include "platform/db/connection.h"
#include "platform/ui/scripted_services.h"
#include "program/Program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace test_support {

// A folder of its own for one test, removed afterwards.
class TempFolder final {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The engine the program tests run on: the embedded store, or the PostgreSQL server that
// scripts/with-postgres started when VELMORAN_TEST_ENGINE=postgres.
struct TestServer {
    std::string host;
    std::string port;
    std::string user;
    std::string data_source() const { return port.empty() ? host : host + ":" + port; }
};
bool engine_is_server();                        // VELMORAN_TEST_ENGINE=postgres
std::optional<TestServer> test_server();        // from VELMORAN_PG_HOST/PORT/USER
inline constexpr const char* no_server_reason
    = "PostgreSQL case skipped: no server here (VELMORAN_PG_HOST is not set; run the tests under scripts/with-postgres)";
// The connection text of a catalogue on the engine the tests run on (the data folder
// matters only to the embedded store).
std::string catalogue_connection_string(const std::string& catalogue);

// The start of an insert of a line that gives every column the program writes, in the
// lines' order, up to "values (".
inline constexpr const char* insert_line_values
    = "insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"t#3\", \"t#4\", \"t#5\", \"t#6\", \"t#7\","
      " \"t#8\", \"des\", \"bed\", \"bes\", \"syear\", \"edate\", \"rno\", \"ch#\", \"alarmdate\", \"alarmdes\", \"bank\") values (";

// The number of lines whose "counted" differs from what their header says.
std::string miscounted_lines_sql();

// Every row of a statement, each value as text and NULL as "<null>".
using Rows = std::vector<std::vector<std::string>>;
Rows rows(db::Connection& connection, const std::string& sql);
// The rows each joined into one line ("a|b|") and sorted, so that whole tables compare
// whatever order an engine returns them in.
std::vector<std::string> sorted_lines(db::Connection& connection, const std::string& sql);
void exec(db::Connection& connection, const std::string& sql);
// A user as the users window stores one, the password in its old encoded form (the login
// replaces it by its hash), each rights string as given or null.
void add_user(db::Connection& book, const std::string& id, const std::string& password, bool moderator,
              const char* setting, const char* doc, const char* rep, const char* tools);

// A catalogue of an installation on a connection of its own, beside the program's.
class Catalogue final {
public:
    Catalogue(const std::filesystem::path& data_folder, const std::string& catalogue);
    db::Connection& connection() { return m_connection; }
    Rows rows(const std::string& sql) { return test_support::rows(m_connection, sql); }
    std::vector<std::string> sorted_lines(const std::string& sql) { return test_support::sorted_lines(m_connection, sql); }
    void exec(const std::string& sql) { test_support::exec(m_connection, sql); }

private:
    db::Connection m_connection;
};

// Tables and their columns in order, per catalogue of a data folder.
using Schema = std::map<std::string, std::vector<std::string>>;
Schema schema_of(const std::filesystem::path& data_folder, const std::string& catalogue);

// A copy of an installation's folder (root/Zoda_vusk) under another root. A program
// running over it may be writing its day's backup meanwhile: a file that is gone before
// it is copied is left out.
void copy_installation(const std::filesystem::path& from_root, const std::filesystem::path& to_root);

// Every file under a folder with its contents, to show that nothing was written.
std::map<std::string, std::string> snapshot_files(const std::filesystem::path& folder);

// A fresh installation in a temporary folder and a program started over it, with the
// scripted front end recording everything shown.
class ProgramTest : public ::testing::Test {
protected:
    // On the server: skips without one, and gives the test databases of its own (a name
    // prefix unique to the test), dropped afterwards. Subclasses that override SetUp or
    // TearDown call these. TearDown fails the test when an error box is still on the
    // record: a test that expects one takes it with services.take_errors().
    void SetUp() override;
    void TearDown() override;

    void install(install::Template kind = install::Template::Current, bool demo = false);
    // What install() passes: an installation in temp, on the engine the tests run on.
    install::Options install_options(install::Template kind = install::Template::Current, bool demo = false) const;
    // Builds the program and runs its creation handlers, as the program main does.
    Program& start();
    // The first display: the main window's one-shot timer shows the login window.
    void first_display();
    void stop();

    // The program of another workstation of this installation: a copy of its program
    // folder over the same databases (on the embedded store its data folder is linked in).
    std::filesystem::path workstation_program();

    std::filesystem::path source_folder() const;
    std::filesystem::path data_folder() const;
    std::filesystem::path settings_file() const;
    std::filesystem::path program_path() const;

    TempFolder temp;
    std::string database_prefix;   // on the server: what every catalogue's name starts with
    std::vector<std::unique_ptr<TempFolder>> workstation_folders;
    ui::ScriptedServices services;
    std::unique_ptr<Program> prog;
};

}  // namespace test_support
