/*
 * Starts a helper program as a child process, collects what it prints and keeps how it ended.
 * runProbe() reads the child's output through a pipe until end of file or the deadline, then reaps
 * the child. The wait status it stores is what succeeded() and describeFailure() decode.
 */
#include "Probe.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace {

std::string besideMe(const std::string &name)
{
    char self[PATH_MAX];
    // readlink() adds no terminating zero, so its length is used. From /opt/b/main the result is
    // /opt/b/ plus name; if it fails, name alone, relative to the current directory.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, n > 0 ? size_t(n) : 0);
    return path.substr(0, path.rfind('/') + 1) + name;
}

} // namespace

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

bool ProbeRun::succeeded() const
{
    // The test for -1 comes first, as that is no wait status to decode.
    return !timedOut && exitStatus >= 0 && WIFEXITED(exitStatus) && WEXITSTATUS(exitStatus) == 0;
}

ProbeRun runProbe(const std::string &name, const std::vector<std::string> &args, int timeoutMs)
{
    ProbeRun run;
    const std::string path = besideMe(name);
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // These pointers borrow from path and args, which outlive the spawn; the list must end with a
    // null.
    std::vector<char *> argv{const_cast<char *>(path.c_str())};
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    run.spawnedNs = monotonicNs();
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end open, read() would never report end of file.
    close(out[1]);
    if (failed) {
        close(out[0]);
        run.output = "cannot start " + path;
        return run;
    }

    // Read until the probe closes its end, or the time is up.
    const long long deadlineNs = run.spawnedNs + (long long)timeoutMs * 1000000LL;
    char buffer[512];
    for (;;) {
        // Worked out anew each round, so steady output cannot extend the limit. Less than 1 ms
        // left rounds to 0 and counts as time up.
        const long long leftMs = (deadlineNs - monotonicNs()) / 1000000LL;
        if (leftMs <= 0) {
            run.timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        const int ready = poll(&p, 1, int(leftMs));
        // An interrupted poll is tried again; the deadline still ends the loop.
        if (ready < 0)
            continue;
        if (ready == 0) {
            run.timedOut = true;
            break;
        }
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        run.output.append(buffer, size_t(n));
    }
    close(out[0]);
    if (run.timedOut)
        kill(pid, SIGKILL);
    waitpid(pid, &run.exitStatus, 0);
    return run;
}

std::string describeFailure(const std::string &name, const ProbeRun &run)
{
    std::string why;
    // Tested first, because a killed run would otherwise read as death by signal.
    if (run.timedOut)
        why = "did not end in time and was killed";
    else if (run.exitStatus < 0)
        why = "did not start";
    else if (WIFSIGNALED(run.exitStatus))
        why = "died of signal " + std::to_string(WTERMSIG(run.exitStatus));
    else
        why = "exited with status " + std::to_string(WEXITSTATUS(run.exitStatus));
    return name + " " + why + ":\n" + run.output;
}
