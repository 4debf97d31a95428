/*
 * Plays every chosen level with a row of seeds, each game in a forked child that sends its
 * RunResult back through a pipe. The levels are listed first, in a session that ends before any
 * child is started. The pool is then kept filled up to the number of jobs, and every game
 * collected is added to its level's totals. Running games point into the list of totals, so that
 * list must not grow or move until the last one is collected.
 */
#include "playtest/levels/level_runs.h"

#include "platform/files.h"
#include "platform/log.h"
#include "playtest/session.h"
#include "services/game.h"
#include "services/save/save_manager.h"

#include <cstring>
#include <fmt/format.h>
#include <map>
#include <ostream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace playtest {
namespace {

// Ends a game that is caught in a loop within one frame.
constexpr rlim_t CPU_SECONDS_PER_GAME = 300;
// A game whose every frame is drawn twice, by areas and whole, in software on every core, takes ten times as long.
constexpr rlim_t CPU_SECONDS_PER_REDRAWN_GAME = 3000;

// The sums over one level's games. Flags add as 0 or 1, so wins, stalls and objectives count
// games, while errors and frames add up what the games report.
struct LevelTotals {
    std::string level;
    int runs = 0;
    int wins = 0;
    std::array<int, 3> objectives{};
    int stalls = 0;
    int errors = 0;
    long frames = 0;

    void add(const RunResult& result) {
        ++runs;
        wins += result.won;
        for (size_t i = 0; i < objectives.size(); ++i)
            objectives[i] += result.objectives[i];
        stalls += result.stalled;
        errors += result.errors;
        frames += result.frames;
    }

    std::string json() const {
        return fmt::format(
            R"({{"level":"{}","runs":{},"wins":{},"objectives":[{}],"stalls":{},"errors":{},"frames":{}}})", level,
            runs, wins, fmt::join(objectives, ","), stalls, errors, frames);
    }
};

// Lists the levels in playing order, each with empty totals. An empty prefix matches all of them;
// one that matches none is a Failure, so a mistyped id does not pass as a run without errors.
std::vector<LevelTotals> levelsStartingWith(const platform::Options& options, const std::string& prefix) {
    Session session(options);
    session.drawNothing();
    session.start();
    std::vector<LevelTotals> levels;
    for (const LevelPlace& place : Game::saveManager().levelPlaces())
        if (place.id.starts_with(prefix))
            levels.push_back({place.id});
    if (levels.empty())
        throw Failure(fmt::format("no level's id starts with \"{}\"", prefix));
    return levels;
}

// The games that are being played, a child process each.
class GamePool {
public:
    GamePool(const platform::Options& options, const RunSettings& settings)
        : m_options(options), m_settings(settings) {}

    int size() const { return static_cast<int>(m_games.size()); }

    // The folder is made before the fork, so the parent owns it. If pipe() fails, fork() is not
    // tried and both end in the same Failure.
    void start(LevelTotals& totals, uint64_t seed) {
        auto storage = std::make_unique<platform::TemporaryFolder>();
        int ends[2];
        const pid_t child = pipe(ends) == 0 ? fork() : -1;
        if (child < 0)
            throw Failure(fmt::format("cannot start a game: {}", std::strerror(errno)));
        if (child == 0)
            playAndExit(totals.level, seed, storage->name(), ends[1]);
        // With the parent's copy closed, a child that dies without writing leaves the pipe at its
        // end, and read() returns 0 instead of blocking. It also keeps the next child from
        // inheriting this end.
        close(ends[1]);
        m_games.emplace(child, Game{&totals, seed, ends[0], std::move(storage)});
    }

    // Waits for any one game to end, and adds it to its level's totals.
    void collect() {
        int status = 0;
        // Waiting before reading cannot lock up: a RunResult is small enough for the pipe's
        // buffer, so a child can write it and exit with nobody reading. With no child left, wait()
        // returns -1, which is not in the map.
        const auto found = m_games.find(wait(&status));
        if (found == m_games.end())
            throw Failure("lost track of a game");
        const Game& game = found->second;

        RunResult result;
        // Anything short of a whole result means that the child ended before handing it over. The
        // game then counts as a single error, and the signal is named if one ended it.
        if (read(game.resultPipe, &result, sizeof result) != sizeof result) {
            result = {.errors = 1};
            report(game, WIFSIGNALED(status) ? fmt::format("crashed ({})", strsignal(WTERMSIG(status))) : "crashed");
        } else if (result.stalled || result.errors > 0) {
            report(game, result.stalled ? "stalled" : "logged errors");
        }
        game.totals->add(result);
        close(game.resultPipe);
        // Comes last, because game refers into this entry. It also lets go of the child's storage
        // folder.
        m_games.erase(found);
    }

private:
    struct Game {
        // Points into the vector that playLevels holds.
        LevelTotals* totals;
        uint64_t seed;
        int resultPipe;
        // The parent's, so that a crash leaves nothing behind.
        std::unique_ptr<platform::TemporaryFolder> storage;
    };

    // Runs in the child only. It leaves by _exit, so that no destructor or exit handler copied
    // from the parent runs here, above all not the one of the storage folder that the parent owns.
    [[noreturn]] void playAndExit(const std::string& level, uint64_t seed, const std::string& storage, int resultPipe) {
        const rlim_t seconds = m_settings.redraws ? CPU_SECONDS_PER_REDRAWN_GAME : CPU_SECONDS_PER_GAME;
        // This limits processor time, not time on the clock, so a game that merely waits for a
        // core is not ended by it.
        const rlimit cpu{seconds, seconds};
        setrlimit(RLIMIT_CPU, &cpu);
        m_options.seed = seed;
        m_options.storageFolder = storage;
        try {
            const RunResult result = runLevel(m_options, level, m_settings);
            _exit(write(resultPipe, &result, sizeof result) == sizeof result ? 0 : 1);
        } catch (const std::exception& failure) {
            platform::logError(failure.what());
        }
        _exit(1);
    }

    static void report(const Game& game, std::string_view what) {
        platform::logError(fmt::format("{} with seed {} {}", game.totals->level, game.seed, what));
    }

    // A copy, since each child writes its own seed and folder into it after the fork; the parent's
    // stays as it was.
    platform::Options m_options;
    RunSettings m_settings;
    std::map<pid_t, Game> m_games;
};

} // namespace

// Starts the games level by level, with seeds counting up from the first: a first seed of 5 and
// three games give 5, 6 and 7. The verdict rests on the parent's own log, where collect() reports
// each game that went wrong.
bool playLevels(const platform::Options& options, const LevelRuns& runs, std::ostream& output) {
    std::vector<LevelTotals> levels = levelsStartingWith(options, runs.prefix);
    // hardware_concurrency() may return 0 where the number of cores is unknown, hence at least one
    // job.
    const int jobs = runs.jobs > 0 ? runs.jobs : std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);

    GamePool pool(options, runs.settings);
    auto unprinted = levels.begin();
    // Collects until no more than this many games run. Games may end in any order, so a level that
    // is complete early waits for those before it: if the second finishes first, nothing is
    // printed until the first is done, and then both are.
    const auto collectDownTo = [&](int games) {
        while (pool.size() > games) {
            pool.collect();
            for (; unprinted != levels.end() && unprinted->runs == runs.seeds; ++unprinted)
                output << unprinted->json() << std::endl;
        }
    };
    for (LevelTotals& level : levels) {
        for (int run = 0; run < runs.seeds; ++run) {
            // Makes room for one more: with 4 jobs it waits until no more than 3 are running.
            collectDownTo(jobs - 1);
            pool.start(level, runs.firstSeed + run);
        }
    }
    collectDownTo(0);
    return platform::loggedErrors().empty();
}

} // namespace playtest
