#pragma once

#include "bake/driver/plan.h"

namespace bake {

struct Options {
    std::string outputFolder;
    std::string cacheFolder;
    int threads = 1;
    /// Told of each finished job, one call at a time.
    std::function<void(size_t done, size_t total, const Location& source)> onProgress;
};

struct Report {
    size_t jobsRun = 0;
    size_t files = 0;
    size_t filesChanged = 0;
};

/// Runs the jobs that the cache cannot answer, then makes the output folder hold exactly the plan's files and the
/// download descriptors. After a failed job the output folder is as it was.
Report runPlan(const Plan& plan, const Options& options);

/// Calls `work` with every index below `count`, on several threads. Of the failures it rethrows the one with the
/// lowest index, so that a bad source always gives the same message.
void inParallel(size_t count, int threads, const std::function<void(size_t)>& work);

} // namespace bake
