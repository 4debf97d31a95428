/*
 * Carries out a plan: runs what the cache lacks, then brings the output folder in line with the
 * cache. findWork sorts the due steps into two rounds, and inParallel finishes the first before
 * the second starts, because runStep loads a combination's ingredients from the cache.
 * collectFiles and addDownloadDescriptors then map baked paths to cache files, and install and
 * removeStale apply that map. The output folder is first touched once all steps have succeeded and
 * no two of them claim the same path.
 */
#include "bake/driver/oven.h"

#include "bake/driver/cache.h"
#include "bake/driver/files.h"
#include "bake/driver/packages.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace bake {
namespace {

using Steps = std::vector<const Plan::Step*>;

/// The steps that have to run, in two rounds, because combinations wait for their ingredients.
struct Work {
    Steps jobs;
    Steps combinations;
};

Work findWork(const Plan& plan, const Cache& cache) {
    Work work;
    std::set<std::string> seen;
    // Asking also marks the digest as seen, so steps with equal keys are queued once.
    const auto isDue = [&](const Plan::Step& step) {
        return seen.insert(step.digest).second && !cache.has(step.digest);
    };
    for (const Plan::Step& step : plan.steps()) {
        // Ingredients are passed over here and queued below, when a combination that uses them is
        // due.
        if (!step.installed || !isDue(step))
            continue;
        (step.ingredients.empty() ? work.jobs : work.combinations).push_back(&step);
        for (JobId id : step.ingredients)
            if (isDue(plan.steps()[id]))
                work.jobs.push_back(&plan.steps()[id]);
    }
    return work;
}

void runStep(const Plan& plan, const Plan::Step& step, const Cache& cache) {
    if (cache.has(step.digest)) // Another checkout's bake got there meanwhile.
        return;
    std::vector<Outputs> ingredients;
    for (JobId id : step.ingredients)
        ingredients.push_back(cache.load(plan.steps()[id].digest));
    try {
        cache.store(step.digest, step.make(ingredients));
    } catch (const Error&) {
        // Already names its place; wrapping it would put a second location in front.
        throw;
    } catch (const std::exception& failure) {
        throw Error(step.source, failure.what());
    }
}

/// For each baked path, the cache's file.
std::map<std::string, std::string> collectFiles(const Plan& plan, const Cache& cache) {
    std::map<std::string, std::string> files;
    std::map<std::string, const Location*> makers;
    for (const Plan::Step& step : plan.steps()) {
        if (!step.installed)
            continue;
        for (const Cache::File& file : cache.files(step.digest)) {
            // A path made by two steps is refused even when their bytes agree.
            const auto [maker, isNew] = makers.emplace(file.path, &step.source);
            if (!isNew)
                throw Error(step.source, file.path + " is also made by " + maker->second->text());
            files[file.path] = file.storedAt;
        }
    }
    return files;
}

void addDownloadDescriptors(std::map<std::string, std::string>& files, const Cache& cache) {
    std::map<std::string, std::uintmax_t> sizes;
    for (const auto& [path, storedAt] : files)
        sizes[path] = fs::file_size(storedAt);
    for (const Output& descriptor : downloadDescriptors(sizes)) {
        const std::string digest = Key("descriptor", 1).add(descriptor.path).add(descriptor.bytes).digest();
        // runPlan touches the plan's steps, and descriptors are not among them, so their age is
        // renewed here.
        cache.touch(digest);
        if (!cache.has(digest))
            cache.store(digest, {descriptor});
        files[descriptor.path] = cache.files(digest).front().storedAt;
    }
}

/// Returns whether the target changed.
bool install(const std::string& storedAt, const fs::path& target) {
    // A hard link from an earlier bake is recognised without reading it; a separate file is
    // compared by its bytes.
    if (fs::exists(target) && (fs::equivalent(storedAt, target) || readFile(storedAt) == readFile(target)))
        return false;
    fs::create_directories(target.parent_path());
    // A link needs a free name. Removing drops just this name and leaves the cache file behind an
    // old link intact.
    fs::remove(target);
    std::error_code onAnotherVolume;
    fs::create_hard_link(storedAt, target, onAnotherVolume);
    if (onAnotherVolume)
        fs::copy_file(storedAt, target);
    return true;
}

size_t removeStale(const fs::path& folder, const std::set<std::string>& wanted) {
    size_t removed = 0;
    for (const std::string root : {"app", "packages", "server"}) {
        const std::string prefix = root + "/";
        for (const std::string& file : listFiles(folder / root)) {
            if (wanted.contains(prefix + file))
                continue;
            fs::path path = folder / root / file;
            // When "app/a/b.ogg" is the last file in its folder, this removes the file, then
            // "app/a", and stops at "app".
            do {
                fs::remove(path);
                path = path.parent_path();
            } while (path != folder / root && fs::is_empty(path));
            ++removed;
        }
    }
    return removed;
}

} // namespace

void inParallel(size_t count, int threads, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto worker = [&] {
        // Indexes are handed out in rising order, and work already begun is finished. When index 5
        // fails, 0 to 4 have therefore been taken and still record their own failures, so the
        // lowest failing index does not depend on timing.
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
                next = count;
            }
        }
    };
    {
        // The calling thread is a worker too, so one fewer is started. Leaving the block joins the
        // others, after which failures can be read.
        std::vector<std::jthread> pool;
        for (int i = 1; i < threads; ++i)
            pool.emplace_back(worker);
        worker();
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

Report runPlan(const Plan& plan, const Options& options) {
    const Cache cache(options.cacheFolder);
    // Has to precede prune, which could otherwise drop old entries that this plan still uses.
    for (const Plan::Step& step : plan.steps())
        cache.touch(step.digest);
    const Work work = findWork(plan, cache);
    // The cache grows only when there is work.
    if (!work.jobs.empty())
        cache.prune();

    Report report;
    std::mutex progress;
    for (const Steps* round : {&work.jobs, &work.combinations}) {
        inParallel(round->size(), options.threads, [&](size_t index) {
            const Plan::Step& step = *(*round)[index];
            runStep(plan, step, cache);
            // Covers the callback as well, so the done count it gets rises by one from call to
            // call.
            const std::lock_guard lock(progress);
            ++report.jobsRun;
            if (options.onProgress)
                options.onProgress(report.jobsRun, work.jobs.size() + work.combinations.size(), step.source);
        });
    }

    std::map<std::string, std::string> files = collectFiles(plan, cache);
    addDownloadDescriptors(files, cache);
    std::set<std::string> wanted;
    for (const auto& [path, storedAt] : files) {
        wanted.insert(installedPath(path));
        report.filesChanged += install(storedAt, fs::path(options.outputFolder) / installedPath(path));
    }
    report.files = files.size();
    report.filesChanged += removeStale(options.outputFolder, wanted);
    return report;
}

} // namespace bake
