// The program with its "10Hz" automatic clock running beside a bare Qt window
// doing the same kind of work at the same rate (bench_tick_bare), with the
// mouse pointer resting over each window and then outside it: CPU (user and
// system, all threads, as a share of one core) and context switches per
// second (voluntary and involuntary, all threads). Each run is a fresh
// process; the program and the yardstick take turns, the first of each pair
// alternating, and the medians of the pairs' ratios are kept. The targets
// apply with the pointer over the window. A second yardstick, whose pictures
// are pairs of widgets shown and hidden as the panel's are, is measured with
// the pointer over the window for comparison.
//
//   bench_tenhz [pairs] [seconds per run] [csv of every run]
//   (defaults 5 and 3)
#include "BenchTable.h"
#include "Probe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Load
{
    bool ok = false;
    double cpuPercent = 0;       // share of one core
    double switchesPerS = 0;     // every thread
    double loopSwitchesPerS = 0; // the event-loop thread
    int x = 0, y = 0;            // where the pointer was
    std::string platform;
};

struct Kind
{
    const char *probe;
    std::vector<std::string> extra; // arguments after the pointer's and the seconds
};

Load runOnce(const Kind &kind, const char *pointer, double seconds)
{
    std::vector<std::string> args{pointer, format("%g", seconds)};
    args.insert(args.end(), kind.extra.begin(), kind.extra.end());
    const ProbeRun p = runProbe(kind.probe, args, int(seconds * 1000) + 15000);
    Load load;
    double wallMs = 0, cpuMs = 0;
    long voluntary = 0, involuntary = 0, loopSwitches = 0;
    int over = -1;
    bool parsed = false;
    std::istringstream lines(p.output);
    for (std::string line; std::getline(lines, line);) {
        if (std::sscanf(line.c_str(),
                        "tick-load wall_ms=%lf cpu_ms=%lf user_ms=%*f sys_ms=%*f voluntary=%ld "
                        "involuntary=%ld",
                        &wallMs, &cpuMs, &voluntary, &involuntary)
            == 4)
            parsed = true;
        else if (line.rfind("thread event-loop ", 0) == 0)
            loopSwitches = std::atol(line.c_str() + 18);
        else if (line.rfind("platform ", 0) == 0)
            load.platform = line.substr(9);
        else
            std::sscanf(line.c_str(), "pointer x=%d y=%d over=%d", &load.x, &load.y, &over);
    }
    if (!p.succeeded() || !parsed || wallMs <= 0 || over < 0) {
        std::fprintf(stderr, "%s\n", describeFailure(kind.probe, p).c_str());
        return load;
    }
    load.ok = true;
    load.cpuPercent = 100.0 * cpuMs / wallMs;
    load.switchesPerS = double(voluntary + involuntary) * 1e3 / wallMs;
    load.loopSwitchesPerS = double(loopSwitches) * 1e3 / wallMs;
    return load;
}

struct Series
{
    std::vector<double> cpu, switches, loop;
    void add(const Load &l)
    {
        cpu.push_back(l.cpuPercent);
        switches.push_back(l.switchesPerS);
        loop.push_back(l.loopSwitchesPerS);
    }
};

std::string range(const std::vector<double> &v, const char *fmt)
{
    return format(fmt, percentile(v, 0)) + "–" + format(fmt, percentile(v, 1));
}

struct Position
{
    const char *pointer; // as the probes take it
    const char *caption;
    bool withTargets;
    Series program, yardstick, pairs;
    int failed = 0;
    int x = 0, y = 0;
};

void addPosition(BenchTable &table, const Position &pos)
{
    const Series &p = pos.program, &y = pos.yardstick;
    const std::string at = pos.caption;
    if (p.cpu.empty()) {
        table.add(at + ": runs", "none succeeded", "all", false);
        return;
    }
    table.note(at + ": CPU, share of one core, program / yardstick (medians; ranges)",
               format("%.2f %% / %.2f %% (%s / %s)", median(p.cpu), median(y.cpu),
                      range(p.cpu, "%.2f").c_str(), range(y.cpu, "%.2f").c_str()));
    const std::vector<double> cpuRatio = ratios(p.cpu, y.cpu);
    const std::vector<double> switchRatio = ratios(p.switches, y.switches);
    const std::string cpu =
        format("%.2f (range %s)", median(cpuRatio), range(cpuRatio, "%.2f").c_str());
    const std::string sw =
        format("%.2f (range %s)", median(switchRatio), range(switchRatio, "%.2f").c_str());
    const std::string cpuFigure = at + ": CPU ratio, program / yardstick (median of pairs)";
    const std::string swFigure =
        at + ": context-switch ratio, program / yardstick (median of pairs)";
    if (pos.withTargets)
        table.add(cpuFigure, cpu, "≤ 1.15", median(cpuRatio) <= 1.15);
    else
        table.note(cpuFigure, cpu);
    table.note(at + ": context switches per s, program / yardstick (medians; ranges)",
               format("%.1f / %.1f (%s / %s)", median(p.switches), median(y.switches),
                      range(p.switches, "%.1f").c_str(), range(y.switches, "%.1f").c_str()));
    if (pos.withTargets)
        table.add(swFigure, sw, "≤ 1.15", median(switchRatio) <= 1.15);
    else
        table.note(swFigure, sw);
    table.note(at + ": of which the event-loop thread, program / yardstick",
               format("%.1f / %.1f per s", median(p.loop), median(y.loop)));
    if (!pos.pairs.cpu.empty())
        table.note(at + ": yardstick with pairs shown and hidden as the panel's: CPU / switches",
                   format("%.2f %% / %.1f per s (ratio of the program to it: %.2f / %.2f)",
                          median(pos.pairs.cpu), median(pos.pairs.switches),
                          median(ratios(p.cpu, pos.pairs.cpu)),
                          median(ratios(p.switches, pos.pairs.switches))));
}

void writeRuns(FILE *out, const char *pointer, const char *kind, const Series &s)
{
    for (size_t i = 0; i < s.cpu.size(); ++i)
        std::fprintf(out, "%s,%s,%zu,%.4f,%.2f,%.2f\n", pointer, kind, i + 1, s.cpu[i],
                     s.switches[i], s.loop[i]);
}

} // namespace

int main(int argc, char *argv[])
{
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const double seconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 3.0;
    const Kind program{"bench_tick_panel", {}};
    const Kind yardstick{"bench_tick_bare", {}};
    const Kind pairsYardstick{"bench_tick_bare", {"pairs"}};

    std::vector<Position> positions{{"over", "pointer over the window", true, {}, {}, {}},
                                    {"outside", "pointer outside the window", false, {}, {}, {}}};
    // If the first runs fail, the others would only fail as well, slowly.
    const Load first = runOnce(yardstick, "over", 1);
    const bool started = first.ok && runOnce(program, "over", 1).ok;
    for (int i = 0; started && i < pairs; ++i) {
        for (Position &pos : positions) {
            Load pl, yl;
            if (i % 2 == 0) {
                pl = runOnce(program, pos.pointer, seconds);
                yl = runOnce(yardstick, pos.pointer, seconds);
            } else {
                yl = runOnce(yardstick, pos.pointer, seconds);
                pl = runOnce(program, pos.pointer, seconds);
            }
            pos.failed += int(!pl.ok) + int(!yl.ok);
            // Only whole pairs, so that each ratio compares neighbours in time.
            if (pl.ok && yl.ok) {
                pos.program.add(pl);
                pos.yardstick.add(yl);
                pos.x = pl.x;
                pos.y = pl.y;
            }
            if (pos.withTargets) {
                const Load l = runOnce(pairsYardstick, pos.pointer, seconds);
                pos.failed += int(!l.ok);
                if (l.ok)
                    pos.pairs.add(l);
            }
        }
    }

    BenchTable table(format("\"10Hz\" clock against a bare Qt window at 10 Hz (%d pairs of fresh "
                            "processes per pointer position, %.0f s each, %s platform)",
                            pairs, seconds, first.ok ? first.platform.c_str() : "unknown"));
    int failed = started ? 0 : 1;
    for (const Position &pos : positions)
        failed += pos.failed;
    table.add(
        "failed runs (an error, the pointer not where it was put, or the count not at its rate)",
        format("%d", failed), "0", failed == 0);
    if (started)
        table.note("pointer checked with QCursor::pos() in every run, at",
                   format("%d,%d (over) and %d,%d (outside)", positions[0].x, positions[0].y,
                          positions[1].x, positions[1].y));
    for (const Position &pos : positions)
        addPosition(table, pos);
    table.print();

    if (argc > 3) {
        if (FILE *out = std::fopen(argv[3], "w")) {
            std::fprintf(out, "pointer,kind,run,cpu_percent,switches_per_s,loop_switches_per_s\n");
            for (const Position &pos : positions) {
                writeRuns(out, pos.pointer, "program", pos.program);
                writeRuns(out, pos.pointer, "yardstick", pos.yardstick);
                writeRuns(out, pos.pointer, "yardstick-pairs", pos.pairs);
            }
            std::fclose(out);
        } else {
            std::fprintf(stderr, "cannot write %s\n", argv[3]);
        }
    }
    return table.allMet() ? 0 : 1;
}
