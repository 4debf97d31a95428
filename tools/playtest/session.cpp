/*
 * Plays the game from outside: input goes in as platform events, frames are stepped by hand, and
 * the stage is read back through the sight functions. start() makes the game that the other moves
 * act on. The longer moves rest on waitUntil(), which steps frame by frame and turns a quit or a
 * stall into a Failure. Events and sounds gather in lists through observers until they are taken.
 */
#include "playtest/session.h"

#include "app/game_root.h"
#include "engine/assets/asset_manager.h"
#include "events/chapter_state.h"
#include "events/game.h"
#include "events/gem_manager.h"
#include "models/books.h"
#include "platform/clock.h"
#include "platform/image_codec.h"
#include "platform/log.h"
#include "platform/mixer.h"
#include "playtest/sight.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "tutorial/tutorial_manager.h"

#include <cmath>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace playtest {
namespace {

using Kind = platform::InputEvent::Kind;

constexpr int DRAG_FRAMES = 6;
// A text that moves less than this in a frame is at rest, or merely bobbing.
constexpr double RESTING_SPEED = 2;

// Shared by all sessions of the process. start() reads it to decide whether to record, and the
// destructor reads it again as the place to write to. Empty means no recording.
std::string s_stackUsageFile;

// Touches only a locked record, so a level that has got further keeps its state. A level without a
// record is passed over.
void unlockLevel(std::string_view levelId) {
    SaveChapter* record = Game::saveManager().getSaveChapter(levelId);
    if (record && record->state() == LevelRecordState::LOCKED)
        record->setStateNoSave(LevelRecordState::OPEN);
}

} // namespace

// Clears the log, so that what it holds later was written since this session began.
Session::Session(const platform::Options& options) : m_machine(platform::Platform::Kind::SIMULATED, options) {
    platform::clearLog();
}

// The observer sits in the one Broadcaster and holds this session's address, so it has to be taken
// out before the session goes.
Session::~Session() {
    Broadcaster::instance().observer = nullptr;
    if (!m_stackUsage)
        return;
    // In one write, so that the games played side by side do not mix their lines.
    const std::string lines = m_stackUsage->lines();
    // O_APPEND puts the write at whatever is the end of the file at that moment, and the first
    // game to end creates the file.
    const int file = open(s_stackUsageFile.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    const bool written = file >= 0 && write(file, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
    // The file is closed even after a short write, since `written` is looked at last. A failure is
    // only logged, as a destructor must not throw.
    if (file < 0 || close(file) != 0 || !written)
        platform::logError("cannot add to " + s_stackUsageFile);
}

void Session::recordStackUsage(std::string file) {
    s_stackUsageFile = std::move(file);
}

void Session::start(double windowScale) {
    m_game.emplace();
    // Watching starts before the first frame, so that the start-up's lookups count too. It is left
    // out for a session that draws nothing, because recording makes step() draw.
    if (!s_stackUsageFile.empty() && !m_drawsNothing)
        m_stackUsage.emplace().watch();
    // The window opens at the stage's size. Before the first frame, since the stores choose the density of their
    // pictures by the window as they load.
    if (windowScale != 1) {
        platform::Window& window = m_machine.window();
        window.resize(static_cast<int>(std::lround(window.pixelWidth() * windowScale)),
                      static_cast<int>(std::lround(window.pixelHeight() * windowScale)));
    }
    waitUntil("the start-up", [this] { return m_game->root().started(); });
}

double Session::seconds() const {
    return platform::current().clock().elapsedSeconds();
}

void Session::step(int frames) {
    // A quit ends the loop early, so fewer frames than asked for may run.
    for (int i = 0; i < frames && !runtime().hasQuit(); ++i) {
        frameRunner ? frameRunner() : runtime().step();
        // A game that draws no frames draws them all the same, to see each picture that a frame would draw.
        if (m_stackUsage)
            runtime().draw();
    }
}

void Session::wait(double seconds) {
    // Rounds to the nearest whole frame: a wait shorter than half of FRAME_TIME steps none.
    step(static_cast<int>(std::lround(seconds / FRAME_TIME)));
}

void Session::waitUntil(std::string_view what, const std::function<bool()>& condition, double patience) {
    // The condition is tested before each frame, so one that already holds costs no time, and one
    // that comes true just as the deadline is reached still counts. Begun at second 12.5 with a
    // patience of 60, the wait gives up at 72.5.
    for (const double deadline = seconds() + patience; !condition(); step()) {
        // This has to be checked as well as the deadline: step() does nothing after a quit, so the
        // clock would never get there.
        if (runtime().hasQuit())
            throw Failure(fmt::format("the game quit while waiting for {}", what));
        if (seconds() >= deadline)
            throw Failure(fmt::format("stalled: waited {} s for {}", patience, what));
    }
}

// Turns a stage position into a window pixel. With a scale of 2 and an area that begins at (10,
// 0), the point (100, 50) becomes (210, 100). The frame after each event lets the game act on it
// before the next one arrives.
void Session::pointer(Kind kind, Point point) {
    const auto [scale, area] = runtime().viewport();
    runtime().handle({kind, area.x + point.x * scale, area.y + point.y * scale});
    step();
}

void Session::tap(Point point) {
    pointer(Kind::POINTER_DOWN, point);
    pointer(Kind::POINTER_UP, point);
}

void Session::drag(Point from, Point to) {
    pointer(Kind::POINTER_DOWN, from);
    // The moves go to 1/6, 2/6 and so on up to 6/6 of the way, so the pointer is already at `to`
    // when it is released. With the press and the release, a drag takes eight frames.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame)
        pointer(Kind::POINTER_MOVE, from + (to - from) * (static_cast<double>(frame) / DRAG_FRAMES));
    pointer(Kind::POINTER_UP, to);
}

void Session::waitForText(std::string_view text) {
    waitUntil(fmt::format("the text \"{}\"", text), [&] { return findText(text).has_value(); });
}

void Session::tapText(std::string_view text) {
    std::optional<Point> place;
    // Compares the text's place with that of the check before, one frame earlier, so the first
    // sight of it is never enough. Centres at heights 100, 104 and 105 move by 4 and then by 1,
    // and the tap lands at 105. If the text vanishes in between, `place` empties and the
    // comparison starts afresh.
    waitUntil(fmt::format("the text \"{}\"", text), [&] {
        const std::optional<Point> before = std::exchange(place, findText(text));
        return before && place && distance(*before, *place) < RESTING_SPEED;
    });
    tap(*place);
}

void Session::press(Key key) {
    for (const Kind kind : {Kind::KEY_DOWN, Kind::KEY_UP}) {
        runtime().handle({.kind = kind, .key = key});
        step();
    }
}

void Session::background() {
    // Steps no frame, so the caller decides how long the game stays away before foreground().
    runtime().handle({Kind::BACKGROUND});
}

void Session::foreground() {
    runtime().handle({Kind::FOREGROUND});
}

void Session::loginAsGuest() {
    SaveManager& saves = Game::saveManager();
    // Makes repeated calls harmless, which enterLevel() relies on: it logs in, and so does
    // openLevel() after it.
    if (saves.saveProgress())
        return;
    saves.addPlayer(SavePlayer::GUEST_ID, "Guest", SavePlayer::TYPE_GUEST, "");
    saves.setSaveProgress(Game::currentPlayer().data);
}

void Session::openLevel(std::string_view levelId, std::vector<std::string> powerups) {
    SaveManager& saves = Game::saveManager();
    if (!saves.getLevelDefinitions(levelId))
        throw Failure(fmt::format("there is no level {} on the shelf", levelId));
    const std::string chapterId = books::findChapter(levelId).id();
    // The level's number is what follows the chapter's id: "ChapterOz34" in the chapter
    // "ChapterOz3" leaves "4". The check above has already turned away ids that have no level.
    const int level = std::stoi(std::string(levelId.substr(chapterId.size())));

    loginAsGuest();
    unlockLevel(levelId);

    // As the level's button does.
    Game::assetsMenu().purge();
    Game::setState(saves.getChapterItem(chapterId)->callClass, {level, std::move(powerups)});
    // The shown screen tells whether the change of state took place, since the call itself reports
    // nothing here.
    if (Game::shownScreen() != chapterId)
        throw Failure("the chapter " + chapterId + " cannot be entered");
}

void Session::enterLevel(std::string_view levelId, std::vector<std::string> powerups) {
    loginAsGuest();
    TutorialManager::instance().completeAll();
    // Needs the progress that loginAsGuest() provides. An unknown level is skipped here and gets
    // its Failure from openLevel().
    if (const books::Chapter chapter = books::findChapter(levelId))
        Game::saveManager().saveProgress()->toggleStoryboard(chapter.id());

    Object listener;
    bool playing = false;
    // Listens before the level is opened, so that a start announced during the change is not
    // missed.
    Broadcaster::addAppListener(events::GemManager::START_GAME, &listener, [&] { playing = true; });
    openLevel(levelId, std::move(powerups));
    // The condition can itself run frames, since a tap steps two. The board is asked only once the
    // game has started.
    waitUntil("the board to take moves", [&] {
        // The loading screen listens for this only while it asks for a tap.
        if (Broadcaster::instance().hasListeners(events::ChapterState::LOADING_COMPLETE.name))
            tap(Constants::center());
        return playing && boardIsWithinReach();
    });
}

void Session::enterBook(std::string_view chapterId) {
    const books::Chapter chapter = books::findChapter(chapterId);
    // An empty id is no mistake but the way to the shelf, so only a name that finds nothing is
    // refused.
    if (!chapter && !chapterId.empty())
        throw Failure(fmt::format("there is no chapter {}", chapterId));
    loginAsGuest();
    TutorialManager::instance().completeAll();
    unlockLevel(books::levelId(chapterId, 1));
    Game::setState(Screens::book(), {.bookId = chapter ? chapter.book->id : "", .chapterId = std::string(chapterId)});
}

void Session::shot(const std::string& fileName) {
    if (!platform::writePng(fileName, runtime().screenshot()))
        throw Failure("cannot write " + fileName);
}

std::vector<std::string> Session::texts() const {
    std::vector<std::string> lines;
    for (ShownText& shown : shownTexts())
        lines.push_back(std::move(shown.text));
    return lines;
}

void Session::recordEvents() {
    Broadcaster::instance().observer = [this](std::string_view name, const std::string& arguments) {
        // The update would add a line for every frame and bury the rest.
        if (name != events::Game::UPDATE.name)
            m_events.push_back(fmt::format("{:.2f} {}{}", seconds(), name, arguments));
    };
}

std::vector<std::string> Session::takeEvents() {
    // Hands the list over and leaves an empty one, so no line is returned twice.
    return std::exchange(m_events, {});
}

void Session::recordSounds() {
    m_machine.mixer().observer = [this](const platform::Mixer::Playing& playing) {
        m_sounds.push_back(fmt::format("{:.2f} {}{}", seconds(), playing.sound->name(),
                                       playing.passes == platform::Mixer::ENDLESS ? " loop" : ""));
    };
}

std::vector<std::string> Session::takeSounds() {
    return std::exchange(m_sounds, {});
}

} // namespace playtest
