#pragma once

#include <filesystem>
#include <random>
#include <string>

// A fresh folder under the system's temporary folder, removed with its contents.
class TempRoot final {
public:
    TempRoot() {
        std::random_device device;
        m_path = std::filesystem::temp_directory_path() / ("install_test_" + std::to_string(device()));
        std::filesystem::create_directories(m_path);
    }
    ~TempRoot() {
        std::error_code ignored;   // a leftover temp folder is harmless; a throwing destructor is not
        std::filesystem::remove_all(m_path, ignored);
    }
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
