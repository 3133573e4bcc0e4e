// The restore helper: asks the program, through the flag in master, for its restore
// dialog at the next start, and starts the program again.
//
//   velmoran_restore [--no-start]
//
// It lives beside the program in <drive>/Zoda_vusk/Source and reads the server from
// Setting.ini there, as the program does.

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "platform/os/paths.h"
#include "platform/os/program_location.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace {

void set_restore_flag(const std::filesystem::path& drive)
{
    const auto source = os::resolve_path(drive, "Zoda_vusk/Source");
    const ini::IniFile settings(os::resolve_in_folder(source, "Setting.ini"));
    settings.require_readable();
    const std::string computer = settings.read_string("Setting", "computer");
    std::string server = computer.empty() ? settings.read_string("Setting", "E3") : computer;
    std::string text = "Provider=SQLOLEDB.1;";
    if (computer == db::embedded_server)
        text += "Integrated Security=SSPI;";
    else
        text += "User ID=" + settings.read_string("Setting", "sqluser") + ";";
    text += "Initial Catalog=master;Data Source=" + server;

    db::Connection master("master", os::resolve_path(drive, "Zoda_vusk/Data"));
    master.set_connection_string(text);
    master.open();
    db::Query query(master);
    query.sql().add("update \"controls\" set \"opendlg\" = 1");
    query.exec_sql();
    master.close();
}

}  // namespace

int main(int argc, char** argv)
{
    const bool start = !(argc > 1 && std::string(argv[1]) == "--no-start");
    std::filesystem::path program;
    try {
        const auto drive = os::program_drive(os::current_executable_path());
        set_restore_flag(drive);
        program = os::resolve_in_folder(os::resolve_path(drive, "Zoda_vusk/Source"), "velmoran");
    } catch (const std::exception& error) {
        std::cerr << "velmoran_restore: " << error.what() << '\n';
        return 2;
    }
    if (!start)
        return 0;
    const std::string path = program.string();
    char* const args[] = { const_cast<char*>(path.c_str()), nullptr };
    execv(path.c_str(), args);
    std::cerr << "velmoran_restore: cannot start " << path << ": " << std::strerror(errno) << '\n';
    return 3;
}
