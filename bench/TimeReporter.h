// Console reporter that also keeps the real time per iteration of every benchmark run by name,
// so that a bench program can print ratios between runs of the same process after they ended.
// With --benchmark_repetitions the median of the repetitions is kept. runBenchmarks is the main
// of every bench program: it starts the XML parser platform as the host would, runs the
// benchmarks and hands the reporter to the program's printer of ratios.
#pragma once

#include <benchmark/benchmark.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <map>
#include <string>
#include <vector>

class TimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration) {
                times_.emplace(r.run_name.str(), r.GetAdjustedRealTime());
            } else if (r.aggregate_name == "median") {
                times_[r.run_name.str()] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of the run with this name, or nullptr when it did not run.
    const double* time(const std::string& name) const {
        const auto it = times_.find(name);
        return it == times_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, double> times_;
};

template <class PrintRatios>
int runBenchmarks(int argc, char** argv, PrintRatios printRatios) {
    xercesc::XMLPlatformUtils::Initialize();
    benchmark::Initialize(&argc, argv);
    TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
