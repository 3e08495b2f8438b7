/*
 * Turns clock readings, samples and figures from /proc into the printed table and the exit code of
 * a benchmark. The function run hands a new Report to the measuring function, whose goal methods
 * format the numbers, compare them and pass both to row. That prints the line at once and
 * remembers a miss. One missed goal or a standard exception makes the program fail, though rows
 * already printed remain.
 */
#include "bench/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace mirakosu::bench {

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double millisecondsSince(Clock::time_point start) {
    return 1000 * secondsSince(start);
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The nearest rank, counted from 1: the median of 15 samples is ceil(7.5) = 8, at index 7.
    // With no samples the rank is 0, the index wraps round and at() throws.
    const double rank = std::ceil(share * static_cast<double>(samples.size()));
    return samples.at(static_cast<std::size_t>(rank) - 1);
}

double statusOf(pid_t process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        if (double number = 0; word == field + ":" && status >> number) return number;
    }
    throw std::runtime_error("process " + std::to_string(process) + " has no " + field);
}

double peakMegabytes(pid_t process) {
    return statusOf(process, "VmHWM") / 1024;
}

std::string quantity(double number, const std::string& unit) {
    // So 7 stays "7", while 3.14159 becomes "3.14", 31.4159 "31.4" and 314.159 "314".
    const int decimals = number == std::round(number) || number >= 100 ? 0 : number >= 10 ? 1 : 2;
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << number << unit;
    return text.str();
}

void Report::atMost(const std::string& what, double goal, double measured,
                    const std::string& unit) {
    // The unrounded number is compared, so 8.004 misses a goal of 8 although it prints as "8.00".
    row(what, "at most " + quantity(goal, unit), quantity(measured, unit), measured <= goal);
}

void Report::atLeast(const std::string& what, double goal, double measured,
                     const std::string& unit) {
    row(what, "at least " + quantity(goal, unit), quantity(measured, unit), measured >= goal);
}

void Report::besideBare(const std::string& what, double times, double bare, double measured,
                        const std::string& unit) {
    row(what, "at most " + quantity(times, " x ") + quantity(bare, unit),
        quantity(measured, unit) + ", " + quantity(measured / bare, " x"),
        measured <= times * bare);
}

void Report::row(const std::string& what, const std::string& goal, const std::string& measured,
                 bool met) {
    std::printf("| %-56s | %-20s | %-16s | %-3s |\n", what.c_str(), goal.c_str(), measured.c_str(),
                met ? "yes" : "NO");
    allMet_ &= met;
}

int run(const std::function<void(Report&)>& measure) try {
    Report report;
    measure(report);
    return report.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "The benchmark failed: %s\n", failure.what());
    return EXIT_FAILURE;
}

}  // namespace mirakosu::bench
