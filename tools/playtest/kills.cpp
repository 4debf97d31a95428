#include "playtest/kills.h"

#include "engine/runtime.h"
#include "engine/xml/xml_mapper.h"
#include "platform/files.h"
#include "platform/log.h"
#include "playtest/bot/bot.h"
#include "services/game.h"
#include "services/save/save_manager.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <fmt/core.h>
#include <ostream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace playtest {
namespace {

// About three levels.
constexpr int LATEST_FRAME = 8000;
constexpr int LONGEST_FUSE_NANOSECONDS = 2'000'000;
// Then a new player takes over, so that there is always a level left to win.
constexpr int WINS_PER_PLAYER = 20;
const std::string SAVE_FOLDER = "/qvr_savedata";

// When a game is killed: after that frame, at the end of a fuse or else as soon as it begins to write its save.
struct Moment {
    int frame;
    std::optional<int> fuseNanoseconds;
};

// The kernel sends the signal, so it lands wherever the game happens to be.
void arrangeKill(const Moment& moment, const std::string& storage) {
    if (!moment.fuseNanoseconds) {
        const int folder = open((storage + SAVE_FOLDER).c_str(), O_RDONLY);
        if (fcntl(folder, F_SETSIG, SIGKILL) == 0 && fcntl(folder, F_NOTIFY, DN_MODIFY) == 0)
            return;
    }
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec fuse{.it_value = {.tv_nsec = moment.fuseNanoseconds.value_or(1)}};
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &fuse, nullptr) != 0)
        throw Failure("cannot set a timer");
}

int winsIn(const SaveProgress& progress) {
    const auto isWon = [](const SaveChapter& record) { return record.state() >= LevelRecordState::FINISHED_1; };
    return static_cast<int>(std::count_if(progress.saveChapters.begin(), progress.saveChapters.end(), isWon));
}

// Throws an XmlError unless the save is whole.
int winsOnDisk(const std::string& storage) {
    const std::string file = storage + SAVE_FOLDER + "/qvr_savedata.xml";
    const std::optional<std::string> text = platform::readNativeFile(file);
    SavePlayers players = text ? readXml<SavePlayers>(XmlDocument(*text, file)) : SavePlayers{};
    const SavePlayer* guest = players.getGuest();
    return guest && !guest->data.empty() ? winsIn(readXml<SaveProgress>(XmlDocument(guest->data, "progress"))) : 0;
}

// Writes a byte to `report` for each level, at the end of the frame in which it is won.
void playUntilKilled(const platform::Options& options, const Moment& moment, int report) {
    Session session(options);
    session.machine().files().durable = true;
    int frame = 0;
    std::optional<int> wins;
    session.frameRunner = [&] {
        if (frame++ == moment.frame)
            arrangeKill(moment, options.storageFolder);
        runtime().step();
        if (!platform::loggedErrors().empty())
            throw Failure("the game logged an error");
        for (; wins && *wins < winsIn(*Game::saveManager().saveProgress()); ++*wins)
            if (write(report, "w", 1) != 1)
                throw Failure("cannot report a win");
    };
    session.start();
    session.loginAsGuest();
    wins = winsIn(*Game::saveManager().saveProgress());
    if (wins != winsOnDisk(options.storageFolder))
        throw Failure("the game did not start from its save");
    for (;;) {
        session.enterLevel(Game::saveManager().levelPlaces().at(*wins).id);
        Bot(session).autoplay();
    }
}

// Returns the levels won before the kill.
int playOneLife(const platform::Options& options, const Moment& moment) {
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        throw Failure("cannot start a game");
    if (child == 0) {
        try {
            playUntilKilled(options, moment, ends[1]);
        } catch (const std::exception& failure) {
            platform::logError(failure.what());
        }
        _exit(1);
    }

    close(ends[1]);
    int wins = 0;
    for (char byte; read(ends[0], &byte, 1) == 1;)
        ++wins;
    close(ends[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw Failure("the game ended before it was killed");
    return wins;
}

} // namespace

void playWithKills(const platform::Options& options, int kills, std::ostream& output) {
    std::mt19937 chance(options.seed.value_or(1));
    const auto upTo = [&](int most) { return std::uniform_int_distribution(1, most)(chance); };
    std::optional<platform::TemporaryFolder> storage;
    int allWins = 0;
    int whileSaving = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        if (!storage || winsOnDisk(storage->name()) >= WINS_PER_PLAYER)
            storage.emplace();
        platform::Options life = options;
        life.storageFolder = storage->name();
        life.seed = chance();
        // Blind chance would hardly ever meet the start-up, which takes a few frames, or a save.
        const Moment moment{kill % 8 == 1 ? 0 : upTo(LATEST_FRAME),
                            kill % 2 ? std::optional(upTo(LONGEST_FUSE_NANOSECONDS)) : std::nullopt};

        const int before = winsOnDisk(life.storageFolder);
        const int wins = playOneLife(life, moment);
        if (const int saved = winsOnDisk(life.storageFolder); saved < before + wins)
            throw Failure(fmt::format("after kill {}, the save has {} of {} levels won", kill, saved, before + wins));
        allWins += wins;
        whileSaving += !moment.fuseNanoseconds &&
                       access((life.storageFolder + SAVE_FOLDER + "/qvr_savedata.xml.unfinished").c_str(), F_OK) == 0;
    }
    output << fmt::format(R"({{"kills":{},"while_saving":{},"levels_won":{}}})", kills, whileSaving, allWins) << '\n';
}

} // namespace playtest
