#pragma once

#include <string>
#include <vector>

// Figures printed as a Markdown table, each beside its target, so that a run
// can be pasted as it is into the README.
class BenchTable final
{
public:
    explicit BenchTable(std::string title);

    // met: whether the figure reaches its target. A benchmark prints all its
    // figures and then exits with status 1 if any missed (see allMet()).
    void add(const std::string &figure, const std::string &value, const std::string &target,
             bool met);
    // A figure with no target of its own.
    void note(const std::string &figure, const std::string &value);
    void print() const;
    // Every figure with a target reached it.
    bool allMet() const { return m_missed == 0; }

private:
    struct Row
    {
        std::string figure, value, target, met;
    };
    std::string m_title;
    std::vector<Row> m_rows;
    int m_missed = 0;
};

// printf-style formatting into a std::string.
std::string format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

double median(std::vector<double> values);
// The value below which the given fraction (0..1) of the values lie.
double percentile(std::vector<double> values, double fraction);
// a[i] / b[i] for each pair of runs (0 where b[i] is 0).
std::vector<double> ratios(const std::vector<double> &a, const std::vector<double> &b);

// Process start to now, from the start time in /proc/self/stat (10 ms
// resolution on most kernels).
double msSinceProcessStart();
// VmRSS from /proc/self/status, in kB.
long residentKb();
