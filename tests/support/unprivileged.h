#pragma once

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace wl::test {

// Runs `action` as a user whom file modes bind. Root ignores a read-only
// directory, so as root the action runs in a child process that has dropped to
// the user "nobody". Returns the action's result.
inline bool RunUnprivileged(const std::function<bool()>& action) {
    if (geteuid() != 0)
        return action();
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(2);
        _exit(action() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace wl::test
