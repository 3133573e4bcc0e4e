#pragma once

#include "install/installation.h"
#include "platform/ui/scripted_services.h"
#include "session/Program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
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

// Tables and their columns in order, per catalogue of a data folder.
using Schema = std::map<std::string, std::vector<std::string>>;
Schema schema_of(const std::filesystem::path& data_folder, const std::string& catalogue);

// Every file under a folder with its contents, to show that nothing was written.
std::map<std::string, std::string> snapshot_files(const std::filesystem::path& folder);

// A fresh installation in a temporary folder and a program started over it, with the
// scripted front end recording everything shown.
class ProgramTest : public ::testing::Test {
protected:
    void install(install::Template kind = install::Template::Current, bool demo = false);
    // Builds the program and runs its creation handlers, as the program main does.
    Program& start();
    // The first display: the main window's one-shot timer shows the login window.
    void first_display();
    void stop();

    std::filesystem::path source_folder() const;
    std::filesystem::path data_folder() const;
    std::filesystem::path settings_file() const;
    std::filesystem::path program_path() const;

    TempFolder temp;
    ui::ScriptedServices services;
    std::unique_ptr<Program> prog;
};

}  // namespace test_support
