#pragma once

#include <string>
#include <vector>

// One run of a probe program as a fresh process, with a time limit.
struct ProbeRun
{
    long long spawnedNs = 0; // CLOCK_MONOTONIC just before the spawn
    std::string output;      // its stdout and stderr together
    int exitStatus = -1;     // as from waitpid(); -1 if it never started
    bool timedOut = false;   // killed after the time limit
    bool succeeded() const;
};

// Runs the program beside this one's executable with the given arguments,
// killing it if it has not ended within timeoutMs.
ProbeRun runProbe(const std::string &name, const std::vector<std::string> &args, int timeoutMs);

// What went wrong with a failed run, in one line, followed by its output.
std::string describeFailure(const std::string &name, const ProbeRun &run);

long long monotonicNs();
