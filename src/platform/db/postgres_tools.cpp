/*
 * Runs an external program and hands back its merged output together with its exit code. A pipe
 * carries the child's output to the parent, which reads it to the end and only then collects the
 * exit status. Failing to start is thrown as a DbError, while a program that starts and fails is
 * reported through its exit code.
 */
#include "platform/db/postgres_tools.h"

#include "platform/db/error.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace db {

namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    // -1 means nothing is owned, so the destructor closes nothing.
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

ToolRun run_tool(const std::vector<std::string>& argv, const std::vector<std::string>& environment)
{
    if (argv.empty()) {
        throw DbError(ErrorKind::Other, 0, "No program to run");
    }
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        throw DbError(ErrorKind::Other, errno, "Cannot run " + argv.front() + ": " + std::strerror(errno));
    }
    // Owned from here on, so both ends are closed on the throw below as well.
    Descriptor read_end { fds[0] };
    Descriptor write_end { fds[1] };

    std::vector<char*> args;
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; e && *e; ++e) {
        env.push_back(*e);
    }
    for (const auto& e : environment) {
        env.push_back(const_cast<char*>(e.c_str()));
    }
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The copies made by dup2 lose O_CLOEXEC and stay open in the child; the pipe's original
    // descriptors close at exec.
    posix_spawn_file_actions_adddup2(&actions, write_end.fd, 1);
    posix_spawn_file_actions_adddup2(&actions, write_end.fd, 2);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args.front(), &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno.
    if (spawned != 0) {
        throw DbError(ErrorKind::Other, spawned, "Cannot run " + argv.front() + ": " + std::strerror(spawned));
    }
    ::close(write_end.fd);
    // The parent's write end has to be closed before reading, or read would never see end of file;
    // -1 keeps the destructor from closing it twice.
    write_end.fd = -1;

    ToolRun run;
    char buffer[4096];
    // Drains the pipe before waiting: a child blocked on a full pipe would never exit.
    for (;;) {
        const auto n = ::read(read_end.fd, buffer, sizeof buffer);
        if (n > 0) {
            run.output.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal gets 128 plus its number, as shells do: signal 9 gives 137.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return run;
}

} // namespace db
