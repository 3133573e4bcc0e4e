/*
 * Takes an exclusive flock on a file without waiting and ties it to an object that owns the
 * descriptor. The object is built right after the open, before the lock is tried, so each way out
 * of try_acquire either closes the descriptor or hands it on with the lock. The lock file itself
 * stays on disk.
 */
#include "platform/os/instance_lock.h"

#include "platform/os/os_error.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace os {

std::optional<InstanceLock> InstanceLock::try_acquire(const std::filesystem::path& lock_file)
{
    const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw OsError(Failure::Lock, lock_file, system_reason(errno));
    }
    InstanceLock lock(fd, lock_file);
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        return lock;
    }
    // flock locks belong to the open file, not the process, so a second attempt within this
    // process ends here too.
    if (errno == EWOULDBLOCK) {
        return std::nullopt;
    }
    throw OsError(Failure::Lock, lock_file, system_reason(errno));
}

InstanceLock::InstanceLock(int fd, std::filesystem::path path)
    : m_fd(fd)
    , m_path(std::move(path))
{
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_path(std::move(other.m_path))
{
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        // The source is left with -1, so its destructor does not close the descriptor now owned
        // here.
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

InstanceLock::~InstanceLock()
{
    // Closing the only descriptor of the open file drops the lock.
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

} // namespace os
