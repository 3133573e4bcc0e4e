/*
 * Gives each test a throwaway installation of the program and a way to look into its databases
 * from outside. The same tests run on an embedded engine or on a PostgreSQL server, chosen by
 * environment variables, and catalogue_connection_string hides the difference from the helpers
 * that open a database. A test goes through SetUp, install, start and first_display in that order,
 * since the prefix that keeps its server databases apart must be set before any is made. TearDown
 * ends the program, turns untaken errors into failures and then drops those databases.
 */
#include "program_fixture.h"

#include "install/counted_lines.h"
#include "platform/db/connection.h"
#include "platform/db/engine.h"
#include "platform/db/postgres_engine.h"
#include "platform/db/query.h"
#include "platform/os/paths.h"
#include "session/Passwords.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace test_support {

TempFolder::TempFolder()
{
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        m_path = base / ("velmoran-test-" + std::to_string(device()));
        // Returns false when the folder already exists, and the loop then tries another number.
        // Any other failure throws, so an unwritable temporary folder does not loop forever.
        if (std::filesystem::create_directory(m_path))
            break;
    }
}

TempFolder::~TempFolder()
{
    // With an error code, a folder that cannot be removed is left behind instead of throwing out
    // of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// Only the exact value postgres selects the server; an unset variable or any other value means the
// embedded engine.
bool engine_is_server()
{
    const char* engine = std::getenv("VELMORAN_TEST_ENGINE");
    return engine && std::string(engine) == "postgres";
}

// Host and user must both be set and not empty, or there is no server. The port is optional and is
// passed on as an empty string when unset.
std::optional<TestServer> test_server()
{
    const char* host = std::getenv("VELMORAN_PG_HOST");
    const char* user = std::getenv("VELMORAN_PG_USER");
    if (!host || !*host || !user || !*user)
        return std::nullopt;
    const char* port = std::getenv("VELMORAN_PG_PORT");
    return TestServer { host, port ? port : "", user };
}

// Throws when the server engine is chosen but not configured. A ProgramTest has been skipped by
// then, so this concerns callers outside the fixture.
std::string catalogue_connection_string(const std::string& catalogue)
{
    if (!engine_is_server())
        return install::embedded_connection_string(catalogue);
    const auto server = test_server();
    if (!server)
        throw std::runtime_error(no_server_reason);
    return install::server_connection_string(server->data_source(), server->user, catalogue);
}

// Counts the bs rows whose counted flag disagrees with hs: it should be 1 when a row with the same
// syear and s# exists and meets complete_voucher, else 0. A result of 0 means all flags agree. A
// row with counted 1 and no matching hs row adds one.
std::string miscounted_lines_sql()
{
    return "select count(*) from \"bs\" where \"bs\".\"counted\" <> case when exists (select 1 from \"hs\""
           " where \"hs\".\"syear\" = \"bs\".\"syear\" and \"hs\".\"s#\" = \"bs\".\"s#\" and "
        + install::complete_voucher() + ") then 1 else 0 end";
}

Rows rows(db::Connection& connection, const std::string& sql)
{
    db::Query query(connection);
    query.sql().add(sql);
    query.open();
    Rows out;
    for (; !query.eof(); query.next()) {
        std::vector<std::string> row;
        // A null is written as a marker so that it does not compare equal to an empty string.
        for (int i = 0; i < query.field_count(); ++i)
            row.push_back(query.field(i).is_null() ? "<null>" : query.field(i).as_string());
        out.push_back(std::move(row));
    }
    return out;
}

// Every value is followed by a bar, the last one too, so the values a and empty give "a||" while
// empty and a give "|a|". Sorting removes any dependence on the order of the result.
std::vector<std::string> sorted_lines(db::Connection& connection, const std::string& sql)
{
    std::vector<std::string> out;
    for (const auto& row : rows(connection, sql)) {
        std::string line;
        for (const auto& value : row)
            line += value + "|";
        out.push_back(std::move(line));
    }
    std::sort(out.begin(), out.end());
    return out;
}

void exec(db::Connection& connection, const std::string& sql)
{
    db::Query query(connection);
    query.sql().add(sql);
    query.exec_sql();
}

void add_user(db::Connection& book, const std::string& id, const std::string& password, bool moderator,
              const char* setting, const char* doc, const char* rep, const char* tools)
{
    db::Query query(book);
    query.sql().add("insert into \"microsoft_sql\" (\"logid\", \"loginfo\", \"setting\", \"doc\", \"rep\", \"tools\")");
    query.sql().add("values (:id, :info, :setting, :doc, :rep, :tools)");
    query.param("id") = id;
    // The moderator flag goes into the encoded password text as 1 or 0; it has no column of its
    // own in this insert.
    query.param("info") = passwords::Encode_pass(password, moderator ? '1' : '0', {});
    // A null pointer becomes a database null, while an empty string stays an empty string.
    auto text = [](const char* s) { return s ? db::Value(std::string(s)) : db::Value(); };
    query.param("setting") = text(setting);
    query.param("doc") = text(doc);
    query.param("rep") = text(rep);
    query.param("tools") = text(tools);
    query.exec_sql();
}

// Opens the database at once, so a failure to connect surfaces here and not at the first query.
Catalogue::Catalogue(const std::filesystem::path& data_folder, const std::string& catalogue)
    : m_connection("check", data_folder)
{
    m_connection.set_connection_string(catalogue_connection_string(catalogue));
    m_connection.open();
}

Schema schema_of(const std::filesystem::path& data_folder, const std::string& catalogue)
{
    db::Connection connection("schema", data_folder);
    connection.set_connection_string(catalogue_connection_string(catalogue));
    connection.open();
    db::Query tables(connection);
    // Each engine lists its tables in its own way. Views are left out in both, and on the embedded
    // engine so are the tables whose names begin with sqlite, which the engine keeps for itself.
    if (engine_is_server())
        tables.sql().add("select table_name from information_schema.tables"
                         " where table_schema = current_schema() and table_type = 'BASE TABLE'");
    else
        tables.sql().add("select \"name\" from \"sqlite_master\" where \"type\" = 'table' and \"name\" not like 'sqlite%'");
    tables.open();
    Schema schema;
    for (; !tables.eof(); tables.next()) {
        const std::string table = tables.field(0).as_string();
        schema[table] = connection.column_names(table);
    }
    return schema;
}

// Keys are paths relative to the folder, so snapshots of two different folders can be compared.
// Only regular files are recorded: an added empty folder does not show.
std::map<std::string, std::string> snapshot_files(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        files[std::filesystem::relative(entry.path(), folder).string()] = content.str();
    }
    return files;
}

// The embedded engine needs no preparation. On a server, databases are shared by all test runs, so
// each test gets a prefix from a random number and the process id, such as p123_456_, and passes
// it to the engine through the environment.
void ProgramTest::SetUp()
{
    if (!engine_is_server())
        return;
    if (!test_server())
        GTEST_SKIP() << no_server_reason;
    std::random_device device;
    database_prefix = "p" + std::to_string(device()) + "_" + std::to_string(::getpid()) + "_";
    ::setenv(db::PostgresEngine::prefix_variable, database_prefix.c_str(), 1);
}

// The program is destroyed first: errors raised while it closes are still counted, and PostgreSQL
// refuses to drop a database that has open connections.
void ProgramTest::TearDown()
{
    prog.reset();
    // An error box is a handler that failed: unless the test took it as the refusal it
    // expected, the test fails, whatever else it asserted.
    for (const auto& error : services.take_errors())
        ADD_FAILURE() << "an error box was shown that the test did not expect: " << error;
    // Empty with the embedded engine and for a skipped test; neither has server databases to drop.
    if (database_prefix.empty())
        return;
    ::unsetenv(db::PostgresEngine::prefix_variable);
    // The variable is unset before this point, because the names used from here on, postgres and
    // those read from pg_database, are already complete.
    try {
        db::Connection server("cleanup", {});
        server.set_connection_string(catalogue_connection_string("postgres"));
        db::Query names(server);
        // Compares the leading characters instead of using LIKE, where the underscores in the
        // prefix would match any character.
        names.sql().add("select datname from pg_database where left(datname, length(:p)) = :p");
        names.param("p") = database_prefix;
        names.open();
        // All names are gathered before the first drop, so no database is dropped while the query
        // is still being read.
        std::vector<std::string> made;
        for (; !names.eof(); names.next())
            made.push_back(names.field(0).as_string());
        for (const auto& name : made)
            server.drop_database(name);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "cannot drop the test's databases: " << e.what();
    }
}

void ProgramTest::install(install::Template kind, bool demo)
{
    install::make_installation(install_options(kind, demo));
}

install::Options ProgramTest::install_options(install::Template kind, bool demo) const
{
    install::Options options;
    options.root = temp.path();
    options.kind = kind;
    options.demo = demo;
    if (engine_is_server()) {
        // Used without a test for an empty result: SetUp has already skipped the test when no
        // server is configured.
        const auto server = test_server();
        options.server = server->data_source();
        options.sqluser = server->user;
    }
    return options;
}

// The target must not hold the files yet, since copy_file reports an error for one that exists.
void copy_installation(const std::filesystem::path& from_root, const std::filesystem::path& to_root)
{
    namespace fs = std::filesystem;
    const fs::path from = from_root / "Zoda_vusk";
    fs::create_directories(to_root / "Zoda_vusk");
    for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path to = to_root / "Zoda_vusk" / fs::relative(it->path(), from);
        std::error_code ec;
        if (it->is_directory(ec)) {
            fs::create_directories(to);
            continue;
        }
        fs::copy_file(it->path(), to, ec);
        // A file may vanish between being listed and being copied, for instance when a program is
        // running in the source folder. That case is passed over; any other error ends the copy.
        if (ec && ec != std::errc::no_such_file_or_directory)
            throw fs::filesystem_error("cannot copy", it->path(), to, ec);
    }
}

std::filesystem::path ProgramTest::workstation_program()
{
    // The fixture keeps the folder, so the returned path stays usable until the fixture is
    // destroyed.
    workstation_folders.push_back(std::make_unique<TempFolder>());
    const auto root = workstation_folders.back()->path();
    copy_installation(temp.path(), root);
    // The copy would otherwise carry along the lock file of the first installation.
    std::filesystem::remove(root / "Zoda_vusk/Source/velmoran.lock");
    if (!engine_is_server()) {
        // The copied data folder is replaced by a link to the original, so both programs work on
        // the same databases. It has to be removed first, as a link cannot be created over an
        // existing folder. On a server the databases are shared without this.
        std::filesystem::remove_all(install::data_folder(root));
        std::filesystem::create_directory_symlink(data_folder(), install::data_folder(root));
    }
    return os::resolve_path(root, "Zoda_vusk/Source") / "velmoran";
}

// A new Program is built before the old one is destroyed, so a test that restarts should call
// stop() first. The services object is the same for each start and keeps its record. The reference
// is valid until the next start or stop.
Program& ProgramTest::start()
{
    prog = std::make_unique<Program>(services, program_path());
    prog->start();
    return *prog;
}

void ProgramTest::first_display()
{
    services.advance(1);
}

void ProgramTest::stop()
{
    prog.reset();
}

std::filesystem::path ProgramTest::source_folder() const
{
    return os::resolve_path(temp.path(), "Zoda_vusk/Source");
}

std::filesystem::path ProgramTest::data_folder() const
{
    return install::data_folder(temp.path());
}

std::filesystem::path ProgramTest::settings_file() const
{
    return os::resolve_in_folder(source_folder(), "Setting.ini");
}

std::filesystem::path ProgramTest::program_path() const
{
    return source_folder() / "velmoran";
}

}  // namespace test_support
