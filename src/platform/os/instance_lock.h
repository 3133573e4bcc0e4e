#pragma once

#include <filesystem>
#include <optional>

namespace os {

// One running copy per workstation: an exclusive lock on an open file, held
// while the object lives and dropped by the system when the process ends, so
// a crash never leaves a stale lock behind.
class InstanceLock final {
public:
    // The lock, or nothing when another holder (this process or another) has it.
    // Throws OsError when the lock file cannot be opened.
    static std::optional<InstanceLock> try_acquire(const std::filesystem::path& lock_file);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    const std::filesystem::path& path() const { return m_path; }

private:
    InstanceLock(int fd, std::filesystem::path path);

    int m_fd;
    std::filesystem::path m_path;
};

} // namespace os
