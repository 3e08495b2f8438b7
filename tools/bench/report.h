#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

// What the benchmarks share: their instruments, and the table that they fill.
namespace mirakosu::bench {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start);
double millisecondsSince(Clock::time_point start);

// The least of the samples that this share of them does not exceed.
double percentile(std::vector<double> samples, double share);

// A number that the system keeps about a process, by its name in /proc/PID/status.
double statusOf(pid_t process, const std::string& field);
double peakMegabytes(pid_t process);

// A number with its unit, in as few digits as tell the story.
std::string quantity(double number, const std::string& unit);

// Prints rows of a Markdown table: what, goal, measured, and whether the goal was met.
class Report {
public:
    void atMost(const std::string& what, double goal, double measured, const std::string& unit);
    void atLeast(const std::string& what, double goal, double measured, const std::string& unit);
    // The goal is a multiple of what the bare window takes.
    void besideBare(const std::string& what, double times, double bare, double measured,
                    const std::string& unit);

    [[nodiscard]] bool allMet() const { return allMet_; }

private:
    void row(const std::string& what, const std::string& goal, const std::string& measured,
             bool met);

    bool allMet_ = true;
};

// The whole of a benchmark's `main`. It fails if a goal is missed or nothing could be measured.
int run(const std::function<void(Report&)>& measure);

}  // namespace mirakosu::bench
