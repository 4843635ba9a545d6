// Start-up: the time from process start to the main window's first shown
// frame, the CPU time (user and system, all threads) spent until then, and
// the resident memory then, of the program beside a bare Qt window. Each probe
// is started as a fresh process; the two kinds take turns, the first of each
// pair alternating, and the medians of the runs and of the pairs' ratios are
// kept. A probe that shows no frame within its time limit is killed and
// counted as failed; any failed run fails the benchmark.
//
//   bench_startup [pairs]    (default 21)
#include "BenchTable.h"
#include "Probe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The probe gives up after 10 s, and is killed 5 s after that.
constexpr int probeTimeoutMs = 15000;

struct Run
{
    bool ok = false;
    double wallMs = 0; // from just before the spawn to the first frame
    double cpuMs = 0;  // user + system, all threads, to the first frame
    double userMs = 0, sysMs = 0;
    double statMs = 0; // as the probe read it from /proc/self/stat
    double rssMb = 0;
};

Run runOnce(const std::string &probe)
{
    const ProbeRun p = runProbe(probe, {}, probeTimeoutMs);
    Run run;
    long long frameNs = 0;
    long rssKb = 0;
    const size_t at = p.output.find("first-frame mono_ns=");
    if (p.succeeded() && at != std::string::npos
        && std::sscanf(p.output.c_str() + at,
                       "first-frame mono_ns=%lld since_start_ms=%lf cpu_ms=%lf user_ms=%lf "
                       "sys_ms=%lf rss_kb=%ld",
                       &frameNs, &run.statMs, &run.cpuMs, &run.userMs, &run.sysMs, &rssKb)
               == 6) {
        run.ok = true;
        run.wallMs = double(frameNs - p.spawnedNs) / 1e6;
        run.rssMb = double(rssKb) / 1024.0;
    } else {
        std::fprintf(stderr, "%s\n", describeFailure(probe, p).c_str());
    }
    return run;
}

struct Series
{
    std::vector<double> wallMs, cpuMs, userMs, sysMs, statMs, rssMb;
    void add(const Run &r)
    {
        wallMs.push_back(r.wallMs);
        cpuMs.push_back(r.cpuMs);
        userMs.push_back(r.userMs);
        sysMs.push_back(r.sysMs);
        statMs.push_back(r.statMs);
        rssMb.push_back(r.rssMb);
    }
};

std::string spread(const std::vector<double> &v, const char *unit)
{
    return format("quartiles %.2f–%.2f%s, range %.2f–%.2f%s", percentile(v, 0.25),
                  percentile(v, 0.75), unit, percentile(v, 0), percentile(v, 1), unit);
}

} // namespace

int main(int argc, char *argv[])
{
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::string panel = "bench_start_panel";
    const std::string bare = "bench_start_bare";

    // One untimed run of each first, so that both find the libraries cached.
    // If either fails, the timed runs would only fail as well, slowly.
    const bool started = runOnce(bare).ok && runOnce(panel).ok;
    Series p, b;
    int failed = started ? 0 : 2 * pairs;
    for (int i = 0; started && i < pairs; ++i) {
        Run pr, br;
        if (i % 2 == 0) {
            br = runOnce(bare);
            pr = runOnce(panel);
        } else {
            pr = runOnce(panel);
            br = runOnce(bare);
        }
        failed += int(!pr.ok) + int(!br.ok);
        // Only whole pairs, so that each ratio compares neighbours in time.
        if (pr.ok && br.ok) {
            p.add(pr);
            b.add(br);
        }
    }

    BenchTable table(format("Start-up (%zu pairs of fresh processes, program and bare Qt window "
                            "in turn)",
                            p.wallMs.size()));
    table.add("failed runs (no first frame within 10 s, or an error)",
              format("%d of %d", failed, 2 * pairs), "0", failed == 0);
    if (p.wallMs.empty()) {
        table.print();
        return 1;
    }
    const std::vector<double> wallRatio = ratios(p.wallMs, b.wallMs);
    const std::vector<double> cpuRatio = ratios(p.cpuMs, b.cpuMs);
    const double wall = median(wallRatio), cpu = median(cpuRatio);
    table.note("process start to first frame, wall time: program / bare window (medians)",
               format("%.1f ms / %.1f ms", median(p.wallMs), median(b.wallMs)));
    table.note("program: spread of the wall time", spread(p.wallMs, " ms"));
    table.note("bare window: spread of the wall time", spread(b.wallMs, " ms"));
    table.note("CPU time to first frame, user+sys: program / bare window (medians)",
               format("%.1f ms / %.1f ms", median(p.cpuMs), median(b.cpuMs)));
    table.note("program: of which user / sys (split by the kernel's tick samples)",
               format("%.1f ms / %.1f ms", median(p.userMs), median(p.sysMs)));
    table.note("bare window: of which user / sys",
               format("%.1f ms / %.1f ms", median(b.userMs), median(b.sysMs)));
    table.add("start-up wall time ratio, program / bare window (median of pairs)",
              format("%.2f (%s)", wall, spread(wallRatio, "").c_str()), "≤ 1.20", wall <= 1.20);
    table.add("start-up CPU time ratio, program / bare window (median of pairs)",
              format("%.2f (%s)", cpu, spread(cpuRatio, "").c_str()), "≤ 1.30", cpu <= 1.30);
    table.note("process start to first frame from the start time in /proc/self/stat",
               format("%.0f ms / %.0f ms", median(p.statMs), median(b.statMs)));
    const double pRss = median(p.rssMb), bRss = median(b.rssMb);
    table.note("resident memory after start, program / bare window",
               format("%.1f MB / %.1f MB", pRss, bRss));
    table.add("resident memory above the bare window", format("%+.1f MB", pRss - bRss), "≤ +10 MB",
              pRss - bRss <= 10.0);
    table.print();
    return table.allMet() ? 0 : 1;
}
