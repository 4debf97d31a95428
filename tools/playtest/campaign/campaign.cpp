/*
 * Plays the story level by level through one session, and stops with an exception as soon as the
 * way is lost or something expected did not happen. For each level, Campaign first finds its way
 * there, with the pupil answering requests and the wayfinder tapping through menus, and then hands
 * over to the bot. The save data decides whether the level was won or needs another try. After the
 * last level the player is led back to the book.
 */
#include "playtest/campaign/campaign.h"

#include "engine/strings.h"
#include "events/chapter_state.h"
#include "events/life_time_manager.h"
#include "models/level/level_definitions.h"
#include "platform/log.h"
#include "playtest/bot/bot.h"
#include "playtest/campaign/wayfinding.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "tutorial/tutorial_manager.h"

#include <algorithm>
#include <fmt/core.h>
#include <ostream>

namespace playtest {
namespace {

constexpr double GLANCE_INTERVAL = 1;
// A book's end, with its rewards, its storyboard and its celebration, is the longest way between two levels.
constexpr double LONGEST_WAY = 3 * Session::PATIENCE;
// A level that takes more tries is too hard to ship.
constexpr int MOST_TRIES = 60;

std::vector<Destination> levelsUpTo(const std::string& lastLevel) {
    std::vector<Destination> levels;
    for (const ProductItem& product : Game::config().products.elements) {
        for (int number = 1; number <= books::CHAPTERS_PER_BOOK; ++number) {
            const books::Chapter chapter{books::find(product.id), number};
            // The id is compared just after the level joins the list, so the wanted level is
            // included and comes last. With no level named, the loops run through the whole shelf.
            for (int level = 1; level <= Game::saveManager().getChapterItem(chapter.id())->levels; ++level)
                if (levels.emplace_back(Destination{chapter, level}).id() == lastLevel)
                    return levels;
        }
    }
    if (!lastLevel.empty())
        throw Failure("there is no level " + lastLevel + " on the shelf");
    return levels;
}

bool inLevel() {
    return appBroadcast(events::ChapterState::GET_CHAPTER_DEFINITIONS).answered();
}

// A level without a record has not been won.
bool isWon(const Destination& level) {
    const SaveChapter* record = Game::saveManager().getSaveChapter(level.id());
    return record && record->state() >= LevelRecordState::FINISHED_1;
}

void expectCompleted(std::string_view tutorial) {
    if (!TutorialManager::instance().isCompleted(tutorial))
        throw Failure(fmt::format("{} was not completed on the way", tutorial));
}

// One player's way through the story.
class Campaign {
public:
    explicit Campaign(Session& session) : m_session(session) {}

    void win(const Destination& level) {
        // The first round is played whatever the record says. Rounds 0 to 59 are tries, and a
        // level still not won at 60 gives up.
        for (int tries = 0; tries == 0 || !isWon(level); ++tries) {
            if (tries == MOST_TRIES)
                throw Failure(fmt::format("{} was lost {} times", level.id(), tries));
            // Being in a level is not enough: while the bot still counts a summary, it is the last
            // try that is on the screen.
            goOnUntil(level, "the level", [this] { return inLevel() && m_bot.summaries() == 0; });
            m_bot.autoplay();
            // Compared by address, so the running level must use the very definitions that the
            // save manager holds for this id.
            const ChapterLevel& expected = Game::saveManager().getLevelDefinitions(level.id())->chapterLevel;
            if (appBroadcast(events::ChapterState::GET_CHAPTER_DEFINITIONS).orNull() != &expected)
                throw Failure("another level was entered in place of " + level.id());
            m_session.wait(GLANCE_INTERVAL);
        }
        // Checked only after the win, so the tutorial may have been completed in any of the tries.
        expectCompleted(Game::saveManager().getLevelDefinitions(level.id())->chapterLevel.tutorialTrigger);
        if (!Game::saveManager().saveProgress()->storyboardViewed(level.chapter.id()))
            throw Failure(level.chapter.id() + "'s storyboard was not shown on the way");
    }

    void returnToBook(const Destination& from) {
        goOnUntil(from, "the book", [] { return Game::shownScreen() == Screens::book(); });
    }

private:
    void goOnUntil(const Destination& level, std::string_view what, const std::function<bool()>& arrived) {
        for (double deadline = m_session.seconds() + LONGEST_WAY; !arrived();) {
            if (m_session.seconds() > deadline)
                throw Stall(fmt::format("stalled: no way to {} at {}, on a screen that reads \"{}\"", what, level.id(),
                                        strings::join(m_session.texts(), " / ")));
            m_session.wait(GLANCE_INTERVAL);
            // Time spent waiting for a life is added to the deadline, so that it does not pass for
            // a stall.
            deadline += waitForLife();
            // Asked again, because the waits above may have led there, and a tap would then land
            // in the level. The wayfinder has its turn only if the pupil did nothing, which keeps
            // it to one action a glance.
            if (!arrived() && !m_pupil.attend())
                m_wayfinder.stepTowards(level);
        }
    }

    // Puts the game away meanwhile. Returns the seconds that it took.
    double waitForLife() {
        const SaveManager& saves = Game::saveManager();
        if (Game::shownScreen() != Screens::book() || saves.life() > 0)
            return 0;
        // No answer, or a time already past, makes for an absence of 0.
        const double absence = std::max(0, appBroadcast(events::LifeTimeManager::TIME_LEFT).valueOr(0));
        m_session.background();
        m_session.wait(absence);
        m_session.foreground();
        m_session.waitUntil("a new life", [&] { return saves.life() > 0; });
        return absence;
    }

    // Must stay ahead of the three below, which are built from it in the order of declaration.
    Session& m_session;
    Bot m_bot{m_session};
    Pupil m_pupil{m_session};
    Wayfinder m_wayfinder{m_session};
};

} // namespace

bool playCampaign(const platform::Options& options, const std::string& lastLevel, std::ostream& output) {
    {
        // The block ends the session before the log is read, so an error logged while it closes
        // counts as well.
        Session session(options);
        session.start();
        Campaign campaign(session);
        const std::vector<Destination> levels = levelsUpTo(lastLevel);
        for (const Destination& level : levels) {
            campaign.win(level);
            // The flush shows each level at once, even if a later one throws.
            output << level.id() << std::endl;
        }
        campaign.returnToBook(levels.back());
        if (levels.size() > 1)
            expectCompleted(TutorialManager::CHAPTER_PATH_NODE);
    }
    return platform::loggedErrors().empty();
}

} // namespace playtest
