#pragma once

#include "app/main_entry.h"
#include "platform/options.h"
#include "platform/platform.h"
#include "playtest/stack_usage.h"

#include <stdexcept>

namespace playtest {

// The game did not do what the player was waiting for, or could not be told what to do.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One run of the real game, with no window and on simulated time. Positions are the stage's.
class Session {
public:
    // Seconds of game time after which waiting is a stall.
    static constexpr double PATIENCE = 60;

    // Only makes the machine, whose device, settings and files can then be prepared.
    explicit Session(const platform::Options& options = {});
    ~Session();

    // From now on, every game adds which pictures of the common stack each kind of screen drew to the end of this file
    // as it ends.
    static void recordStackUsage(std::string file);

    // Before start(): it draws no frame, not even to record which pictures it draws, as a process that plays games in
    // child processes must not: its first frame starts the renderer's threads, which a child would find gone.
    void drawNothing() { m_drawsNothing = true; }

    platform::Platform& machine() { return m_machine; }
    // Starts the game in a window of the stage's size times `windowScale`, and runs until the main menu is entered.
    void start(double windowScale = 1);

    // If set, it is what runs each frame, and must step the runtime.
    Callback frameRunner;

    // Since the start, the time in the background included.
    double seconds() const;
    // Time stands still once the game has quit.
    void step(int frames = 1);
    void wait(double seconds);
    // Throws a Failure that names `what` when the patience runs out.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, double patience = PATIENCE);

    // Each of these takes a few frames, as it would for a player.
    void tap(Point point);
    void drag(Point from, Point to);
    // Waits for such a text to show and come to rest. Case does not matter; a whole text is preferred to a part of one.
    void tapText(std::string_view text);
    void waitForText(std::string_view text);
    void press(Key key);
    void back() { press(Key::BACK); }
    void background();
    void foreground();

    // Makes the guest the current player, unless there is a progress already.
    void loginAsGuest();
    // Changes the screen to a level such as "ChapterOz34", with whatever storyboard and tutorial are still due.
    void openLevel(std::string_view levelId, std::vector<std::string> powerups = {});
    // The same with its storyboard and all tutorials counted as seen. Runs until the board takes moves.
    void enterLevel(std::string_view levelId, std::vector<std::string> powerups = {});
    // Enters the book screen without its tutorial: at the shelf, or opening a book at a chapter such as "ChapterOz3",
    // which it unlocks.
    void enterBook(std::string_view chapterId = {});

    void shot(const std::string& fileName);
    // In drawing order.
    std::vector<std::string> texts() const;

    // From now on, notes every event but the frame update.
    void recordEvents();
    // Those since the last call, a line each: seconds, name, arguments.
    std::vector<std::string> takeEvents();
    // From now on, notes every sound that starts.
    void recordSounds();
    // Those since the last call, a line each: seconds, name, and "loop" for one that plays until it is stopped.
    std::vector<std::string> takeSounds();

private:
    void pointer(platform::InputEvent::Kind kind, Point point);

    platform::Platform m_machine;
    std::vector<std::string> m_events;
    std::vector<std::string> m_sounds;
    bool m_drawsNothing = false;
    // Before the game, which draws into it until it has gone.
    std::optional<StackUsage> m_stackUsage;
    std::optional<Main> m_game;
};

} // namespace playtest
