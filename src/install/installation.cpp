#include "install/installation.h"

#include "install/counted_lines.h"
#include "install/scripts.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ini/ini_file.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/report/shipped_layouts.h"

#include <algorithm>
#include <stdexcept>

namespace install {

namespace {

// The first workplace's name, also the report heading until the user sets one.
constexpr const char* first_workplace_name = "محيط كاري اصلي";
constexpr int installed_version = 527;

// What the one who installs reads when the installation cannot go on; the catalogue or the
// place follows each.
constexpr const char* kReservedName = "اين نام از پايگاه هاي خود سيستم است و نام محيط کاري نمي شود: ";
constexpr const char* kAlreadyThere = "پايگاه داده زير از قبل وجود دارد و دست نخورده ماند: ";
constexpr const char* kOnServer = "سرور ";
constexpr const char* kNoDataFolder = "پوشه داده ها وجود ندارد: ";

// The catalogue becomes a file name and, on a server, an identifier: letters, digits
// and "_" only, and none of the names the suite keeps for itself.
void check_catalogue_name(const std::string& name) {
    const bool plain = !name.empty() && name.size() <= 64
        && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
           });
    if (!plain)
        throw std::invalid_argument(db::invalid_name(name));
    for (const char* reserved : { suite_catalogue, sibling_catalogue, master_catalogue }) {
        if (os::iequals(name, reserved))
            throw std::invalid_argument(kReservedName + name);
    }
}

// `where` names the store in messages: the data folder or the server.
void create_catalogue(const std::filesystem::path& folder, const std::string& connection_string,
                      const std::string& where, const std::string& catalogue,
                      const std::vector<const std::string*>& scripts, bool counted_lines) {
    db::Connection connection("install", folder);
    connection.set_connection_string(connection_string);
    if (connection.database_exists(catalogue))
        throw std::runtime_error(kAlreadyThere + catalogue + "\n" + where);
    connection.create_database(catalogue);
    for (const std::string* text : scripts)
        connection.execute_script(*text);
    if (counted_lines)
        keep_lines_counted(connection);
    connection.close();
}

std::string script_name(Template kind, const std::string& base) {
    return kind == Template::Old ? "old/" + base : base;
}

}  // namespace

// Every catalogue of an installation, each made by `make`(catalogue, scripts, counted lines).
// A book of the old layout is left as an older version wrote it: the first start adds them.
template <typename F>
void create_each_catalogue(const std::string& dbname, Template kind, bool demo, F make) {
    check_catalogue_name(dbname);
    std::vector<const std::string*> accounting { &script(script_name(kind, "accounting")) };
    if (demo)
        accounting.push_back(&script("demo"));
    make(dbname, accounting, kind != Template::Old);
    make(suite_catalogue, std::vector<const std::string*> { &script(script_name(kind, "quenfor")) }, false);
    make(sibling_catalogue, std::vector<const std::string*> { &script(script_name(kind, "dravinel")) }, false);
    make(master_catalogue, std::vector<const std::string*> { &script(script_name(kind, "master")) }, false);
}

std::string server_connection_string(const std::string& server, const std::string& user, const std::string& catalogue) {
    return "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=" + user + ";Initial Catalog=" + catalogue
        + ";Data Source=" + server;
}

void create_catalogues(const std::string& server, const std::string& user, const std::string& dbname, Template kind,
                       bool demo) {
    create_each_catalogue(dbname, kind, demo, [&](const std::string& catalogue, const auto& scripts, bool counted) {
        create_catalogue({}, server_connection_string(server, user, catalogue), kOnServer + server, catalogue,
                         scripts, counted);
    });
}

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
        throw std::runtime_error(kNoDataFolder + data_folder.string());

    create_each_catalogue(dbname, kind, demo, [&](const std::string& catalogue, const auto& scripts, bool counted) {
        create_catalogue(data_folder, embedded_connection_string(catalogue), data_folder.string(), catalogue, scripts,
                         counted);
    });
}

void make_installation(const Options& options) {
    const bool embedded = os::iequals(options.server, db::embedded_server);
    check_catalogue_name(options.dbname);

    for (const auto& folder : installation_folders())
        os::ensure_folder(os::resolve_path(options.root, folder));

    for (const auto& layout : report::shipped_layouts())
        os::write_file(os::resolve_path(options.root, "Zoda_vusk/Reports") / layout.file, layout.text);

    // Catalogues first: settings that name a workplace must never point at nothing.
    if (embedded)
        create_catalogues(data_folder(options.root), options.dbname, options.kind, options.demo);
    else
        create_catalogues(options.server, options.sqluser, options.dbname, options.kind, options.demo);

    ini::IniFile settings(os::resolve_path(options.root, "Zoda_vusk/Source/Setting.ini"));
    settings.write_string("Setting", "computer", options.server);
    if (!embedded)
        settings.write_string("Setting", "sqluser", options.sqluser);
    settings.write_string("Setting", "dbname", options.dbname);
    settings.write_integer("Setting", "sysid", options.sysid);
    settings.write_string("Setting", "cheq", "0");
    settings.write_string("Setting", "title", first_workplace_name);
    settings.write_integer("Setting", "version", installed_version);
    settings.write_string("Workplace", "w0", first_workplace_name);
    settings.write_string("Workplace", "d0", options.dbname);
    // The report heading window offers these; the firm renames or adds to them here.
    settings.write_string("RepTitles", "1", first_workplace_name);
}

}  // namespace install
