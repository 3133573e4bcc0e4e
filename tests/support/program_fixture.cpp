#include "program_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/os/paths.h"

#include <chrono>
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
        if (std::filesystem::create_directory(m_path))
            break;
    }
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

Schema schema_of(const std::filesystem::path& data_folder, const std::string& catalogue)
{
    db::Connection connection("schema", data_folder);
    connection.set_connection_string(install::embedded_connection_string(catalogue));
    connection.open();
    db::Query tables(connection);
    tables.sql().add("select \"name\" from \"sqlite_master\" where \"type\" = 'table' and \"name\" not like 'sqlite%'");
    tables.open();
    Schema schema;
    for (; !tables.eof(); tables.next()) {
        const std::string table = tables.field(0).as_string();
        schema[table] = connection.column_names(table);
    }
    return schema;
}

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

void ProgramTest::install(install::Template kind, bool demo)
{
    install::Options options;
    options.root = temp.path();
    options.kind = kind;
    options.demo = demo;
    install::make_installation(options);
}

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
