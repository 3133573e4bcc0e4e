#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace install {

enum class Template { Current, Old };

struct Options {
    std::filesystem::path root;          // the program's drive: root/Zoda_vusk/...
    std::string dbname = "DZoda";        // the template workplace's catalogue
    int sysid = 1;
    Template kind = Template::Current;
    bool demo = false;                   // the demo chart on top
    std::string server = ".\\sqlexpress";
    std::string sqluser;                 // the login on a server; its password stays in libpq's password file
};

// The catalogues besides the workplace's own accounting database.
inline constexpr const char* suite_catalogue = "Quenfor";
inline constexpr const char* sibling_catalogue = "dravinel";
inline constexpr const char* master_catalogue = "master";

// Lays out root/Zoda_vusk/{Source,Reports,Data,Zoda_vusk_Backup/Enter,Zoda_vusk_Backup/Exit,Attachments},
// writes Source/Setting.ini (section Setting: computer, dbname, sysid, cheq=0, title, version 527;
// section Workplace: w0/d0 naming the first workplace; section RepTitles: the preset report
// headings 1, 2, ...) and creates every catalogue in Data/.
// On a server (any other than the embedded store) each catalogue is a database there,
// reached as `sqluser`, and the settings name the server and the login, never a password.
void make_installation(const Options& options);

// The catalogues alone, into an existing data folder. A catalogue that is already there
// is never overwritten (std::runtime_error); a name that cannot be a catalogue throws
// std::invalid_argument.
void create_catalogues(const std::filesystem::path& data_folder, const std::string& dbname, Template kind, bool demo);

// The same on a server, as `user`.
void create_catalogues(const std::string& server, const std::string& user, const std::string& dbname, Template kind,
                       bool demo);

// The ADO-style connection text of a catalogue on a server, as the login window builds it.
std::string server_connection_string(const std::string& server, const std::string& user, const std::string& catalogue);

// The ADO-style connection text of a catalogue of the embedded store.
std::string embedded_connection_string(const std::string& catalogue);

// The data folder of an installation: root/Zoda_vusk/Data, spelt as on disk.
std::filesystem::path data_folder(const std::filesystem::path& root);

// The folders make_installation lays out, relative to root.
const std::vector<std::string>& installation_folders();

}  // namespace install
