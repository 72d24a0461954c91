// Console reporter that also keeps the real time per iteration of every benchmark run by name,
// so that a bench program can print ratios between runs of the same process after they ended.
// With --benchmark_repetitions the median of the repetitions is kept.
#pragma once

#include <benchmark/benchmark.h>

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
