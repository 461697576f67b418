/*
 * Collects, while the benchmarks run, the mean CPU seconds per iteration of each function and
 * label, and after the usual table prints one block per comparison: baseline time over contender
 * time for every label both have recorded. ReportRuns must have seen the runs before Finalize
 * reads them, as the library calls the two in that order.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Prints the usual table, then for each pair of benchmarks run with the same
// labels the speed-up of the second over the first, measured in the same run.
class SpeedupReporter final : public benchmark::ConsoleReporter {
public:
    struct Comparison {
        std::string baseline;  // benchmark function names
        std::string contender;
        std::string title;
    };

    explicit SpeedupReporter(std::vector<Comparison> comparisons) : m_comparisons(std::move(comparisons)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_seconds[run.run_name.function_name][run.report_label] =
                    run.cpu_accumulated_time / static_cast<double>(run.iterations);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Comparison& comparison : m_comparisons) {
            const auto& contenders = m_seconds[comparison.contender];
            // The heading is printed once, at the first label both share, so a comparison with no
            // shared label prints nothing at all.
            bool titled = false;
            for (const auto& [label, baseline] : m_seconds[comparison.baseline]) {
                const auto contender = contenders.find(label);
                if (contender == contenders.end() || contender->second <= 0) continue;
                if (!titled) std::printf("\nspeed-up of %s, same run:\n", comparison.title.c_str());
                titled = true;
                // Baseline 12 ms against contender 0.4 ms prints 30.0x.
                std::printf("  %-48s %8.1fx  (%.1f ms against %.3f ms)\n", label.c_str(), baseline / contender->second,
                            baseline * 1e3, contender->second * 1e3);
            }
        }
    }

private:
    std::vector<Comparison> m_comparisons;
    std::map<std::string, std::map<std::string, double>> m_seconds;
};
