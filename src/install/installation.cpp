#include "install/installation.h"

#include "install/scripts.h"
#include "platform/db/connection.h"
#include "platform/ini/ini_file.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <algorithm>
#include <stdexcept>

namespace install {

namespace {

// The first workplace's name, also the report heading until the user sets one.
constexpr const char* first_workplace_name = "محيط كاري اصلي";
constexpr int installed_version = 527;

// The catalogue becomes a file name and, on a server, an identifier: letters, digits
// and "_" only, and none of the names the suite keeps for itself.
void check_catalogue_name(const std::string& name) {
    const bool plain = !name.empty() && name.size() <= 64
        && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
           });
    if (!plain)
        throw std::invalid_argument("the workplace database name \"" + name
                                    + "\" must be letters, digits and \"_\" only");
    for (const char* reserved : { suite_catalogue, sibling_catalogue, master_catalogue }) {
        if (os::iequals(name, reserved))
            throw std::invalid_argument("the workplace database cannot be named \"" + name
                                        + "\": the suite uses that catalogue");
    }
}

void create_catalogue(const std::filesystem::path& folder, const std::string& catalogue,
                      const std::vector<const std::string*>& scripts) {
    db::Connection connection("install", folder);
    connection.set_connection_string(embedded_connection_string(catalogue));
    if (connection.database_exists(catalogue))
        throw std::runtime_error("the catalogue \"" + catalogue + "\" already exists in "
                                 + folder.string() + "; it is left as it is");
    connection.create_database(catalogue);
    for (const std::string* text : scripts)
        connection.execute_script(*text);
    connection.close();
}

std::string script_name(Template kind, const std::string& base) {
    return kind == Template::Old ? "old/" + base : base;
}

}  // namespace

std::string embedded_connection_string(const std::string& catalogue) {
    return "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog="
        + catalogue + ";Data Source=" + db::embedded_server;
}

std::filesystem::path data_folder(const std::filesystem::path& root) {
    return os::resolve_path(root, "Zoda_vusk/Data");
}

const std::vector<std::string>& installation_folders() {
    static const std::vector<std::string> folders {
        "Zoda_vusk/Source",
        "Zoda_vusk/Reports",
        "Zoda_vusk/Data",
        "Zoda_vusk/Zoda_vusk_Backup/Enter",
        "Zoda_vusk/Zoda_vusk_Backup/Exit",
        "Zoda_vusk/Attachments",
    };
    return folders;
}

void create_catalogues(const std::filesystem::path& data_folder, const std::string& dbname, Template kind, bool demo) {
    check_catalogue_name(dbname);
    if (!std::filesystem::is_directory(data_folder))
        throw std::runtime_error("the data folder " + data_folder.string() + " does not exist");

    std::vector<const std::string*> accounting { &script(script_name(kind, "accounting")) };
    if (demo)
        accounting.push_back(&script("demo"));
    create_catalogue(data_folder, dbname, accounting);
    create_catalogue(data_folder, suite_catalogue, { &script(script_name(kind, "quenfor")) });
    create_catalogue(data_folder, sibling_catalogue, { &script(script_name(kind, "dravinel")) });
    create_catalogue(data_folder, master_catalogue, { &script(script_name(kind, "master")) });
}

void make_installation(const Options& options) {
    if (!os::iequals(options.server, db::embedded_server))
        throw std::invalid_argument("only the embedded store (" + std::string(db::embedded_server)
                                    + ") can be laid out here, not the server \"" + options.server + "\"");
    check_catalogue_name(options.dbname);

    for (const auto& folder : installation_folders())
        os::ensure_folder(os::resolve_path(options.root, folder));

    // Catalogues first: settings that name a workplace must never point at nothing.
    create_catalogues(data_folder(options.root), options.dbname, options.kind, options.demo);

    ini::IniFile settings(os::resolve_path(options.root, "Zoda_vusk/Source/Setting.ini"));
    settings.write_string("Setting", "computer", options.server);
    settings.write_string("Setting", "dbname", options.dbname);
    settings.write_integer("Setting", "sysid", options.sysid);
    settings.write_string("Setting", "cheq", "0");
    settings.write_string("Setting", "title", first_workplace_name);
    settings.write_integer("Setting", "version", installed_version);
    settings.write_string("Workplace", "w0", first_workplace_name);
    settings.write_string("Workplace", "d0", options.dbname);
}

}  // namespace install
