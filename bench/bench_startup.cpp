// Start-up: the time from process start to the main window's first shown
// frame, and the resident memory then, of the program beside a bare Qt window.
// Each probe is started as a fresh process, the two kinds taking turns, and
// the median of the runs is kept.
//
//   bench_startup [runs]    (default 21)
#include "BenchTable.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Run
{
    double spawnToFrameMs = -1; // from just before the spawn
    double statMs = -1;         // as the probe read it from /proc/self/stat
    double rssMb = -1;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

std::string besideMe(const char *name)
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, n > 0 ? size_t(n) : 0);
    return path.substr(0, path.rfind('/') + 1) + name;
}

Run runOnce(const std::string &probe)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Its warnings too, shown only when it fails.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char *argv[] = {const_cast<char *>(probe.c_str()), nullptr};

    pid_t pid = 0;
    const long long spawnedNs = monotonicNs();
    const int failed = posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s\n", probe.c_str());
        return {};
    }

    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    Run run;
    long long frameNs = 0;
    long rssKb = 0;
    double statMs = 0;
    const size_t at = text.find("first-frame ");
    if (at != std::string::npos
        && std::sscanf(text.c_str() + at, "first-frame mono_ns=%lld since_start_ms=%lf rss_kb=%ld",
                       &frameNs, &statMs, &rssKb)
               == 3) {
        run.spawnToFrameMs = double(frameNs - spawnedNs) / 1e6;
        run.statMs = statMs;
        run.rssMb = double(rssKb) / 1024.0;
    } else {
        std::fprintf(stderr, "%s printed no first frame:\n%s\n", probe.c_str(), text.c_str());
    }
    return run;
}

struct Series
{
    std::vector<double> frameMs, statMs, rssMb;
    void add(const Run &r)
    {
        if (r.spawnToFrameMs < 0)
            return;
        frameMs.push_back(r.spawnToFrameMs);
        statMs.push_back(r.statMs);
        rssMb.push_back(r.rssMb);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::string panel = besideMe("bench_start_panel");
    const std::string bare = besideMe("bench_start_bare");

    // One untimed run of each first, so that both find the libraries cached.
    runOnce(bare);
    runOnce(panel);
    Series p, b;
    for (int i = 0; i < runs; ++i) {
        b.add(runOnce(bare));
        p.add(runOnce(panel));
    }
    if (p.frameMs.empty() || b.frameMs.empty()) {
        std::fprintf(stderr, "no start-up figures\n");
        return 1;
    }

    const double pMs = median(p.frameMs), bMs = median(b.frameMs);
    const double ratio = pMs / bMs;
    const double pRss = median(p.rssMb), bRss = median(b.rssMb);
    BenchTable table(format("Start-up (median of %zu fresh processes each)", p.frameMs.size()));
    table.note("process start to first frame, program", format("%.1f ms", pMs));
    table.note("process start to first frame, bare Qt window", format("%.1f ms", bMs));
    table.add("start-up ratio, program / bare window", format("%.2f", ratio), "≤ 1.30",
              ratio <= 1.3);
    table.note("same, from the start time in /proc/self/stat",
               format("%.0f ms / %.0f ms", median(p.statMs), median(b.statMs)));
    table.note("resident memory after start, program", format("%.1f MB", pRss));
    table.note("resident memory after start, bare Qt window", format("%.1f MB", bRss));
    table.add("resident memory above the bare window", format("%+.1f MB", pRss - bRss), "≤ +10 MB",
              pRss - bRss <= 10.0);
    table.print();
    return 0;
}
