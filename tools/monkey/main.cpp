/*
 * Plays rounds with consecutive seeds until the tick budget is spent, adding up their coverage,
 * and turns the outcome into the exit status. The rounds share one journal, whose last lines are
 * printed when a round throws; the coverage table is printed only when none did.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "monkey/monkey.h"

namespace mirakosu::monkey {
namespace {

struct Options {
    std::uint64_t seed = 1;
    Int ticks = 1'000'000;
    Int roundTicks = 20'000;
    std::string evidenceFolder;
    bool listsControls = false;
};

void add(Coverage& all, const Coverage& round) {
    for (const auto& [screen, controls] : round) {
        // Indexing creates a missing entry at zero, so a control that was seen but not touched
        // still counts towards the total.
        for (const auto& [path, tries] : controls) all[screen][path] += tries;
    }
}

void printCoverage(const Coverage& coverage, bool listsControls) {
    for (const auto& [screen, controls] : coverage) {
        const std::string_view label = rowOf(screen).label;
        const auto tried = std::ranges::count_if(controls, [](auto& c) { return c.second > 0; });
        std::cout << (label.empty() ? "boot" : label) << ": touched " << tried << " of the "
                  << controls.size() << " controls seen\n";
        if (!listsControls) continue;
        for (const auto& [path, tries] : controls)
            std::cout << "    " << path << ' ' << tries << '\n';
    }
}

// Plays rounds with one seed after another until the ticks are spent. False at the first fault.
bool playRounds(const Options& options) {
    Journal journal(options.evidenceFolder);
    Coverage coverage;
    Int ticks = 0;
    // The budget is checked between rounds, so the last one may overshoot it. By default, rounds
    // of 20,000 ticks use up 1,000,000 in at most 50 rounds, seeds 1 to 50.
    for (std::uint64_t seed = options.seed; ticks < options.ticks; ++seed) {
        Monkey monkey(seed, journal);
        // Flushed before play starts, so that the seed is known even if the process dies
        // mid-round.
        std::cout << "seed " << seed << ", from " << monkey.startedFrom() << ": " << std::flush;
        try {
            monkey.play(options.roundTicks);
        } catch (const std::exception& fault) {
            std::cout << "FAULT: " << fault.what() << "\n" << journal.lastLines();
            return false;
        }
        std::cout << monkey.ticksRun() << " ticks; at home at most "
                  << monkey.largestAtHome().description() << '\n';
        ticks += monkey.ticksRun();
        add(coverage, monkey.coverage());
    }
    printCoverage(coverage, options.listsControls);
    std::cout << "No fault in " << ticks << " ticks.\n";
    return true;
}

}  // namespace
}  // namespace mirakosu::monkey

int main(int argc, char** argv) {
    mirakosu::monkey::Options options;
    CLI::App flags("Plays Mirakosu at random, and stops at the first fault.");
    flags.add_option("--seed", options.seed, "The seed of the first round");
    flags.add_option("--ticks", options.ticks, "No round begins after this many ticks");
    // A round of zero ticks might add nothing to the total, and playRounds would then never
    // finish.
    flags.add_option("--round", options.roundTicks, "The ticks of a round")
        ->check(CLI::PositiveNumber);
    flags.add_option("--evidence", options.evidenceFolder,
                     "A scratch folder for the last launch's save and script");
    flags.add_flag("--controls", options.listsControls, "List how often each control was touched");
    CLI11_PARSE(flags, argc, argv);
    return mirakosu::monkey::playRounds(options) ? 0 : 1;
}
