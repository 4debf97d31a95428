/*
 * Runs the win screen as a script that waits for each scene's word before it adds the next. The
 * word comes as an app event; others queue a reward, ask for the next one to be shown, or note a
 * level-up. awake() has to register the listeners before play() starts, or such an event could be
 * lost. After the last step the button, the queued rewards and the offer to share follow, and
 * leave() picks the way out.
 */
#include "summary/win/summary.h"

#include "events/chapter_state.h"
#include "events/score_bar.h"
#include "events/summary.h"
#include "events/summary_stars.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "social/share/share_offers.h"
#include "summary/win/summary_big_reward.h"
#include "summary/win/summary_objectives.h"
#include "summary/win/summary_stars.h"
#include "summary/win/tally.h"
#include "ui/popups/backdrop.h"
#include "ui/stage/curtains.h"
#include "ui/text/phrase.h"
#include "ui/widgets/base_button.h"

namespace {

constexpr double DARKNESS = 0.6;
constexpr double FIREWORKS_DELAY = 0.2;
// From the bottom edge of the stage, below it at first.
constexpr double OKAY_OFFSET = 50;

} // namespace

void Summary::awake() {
    SpriteComponent::awake();
    touchable = true;
    Game::soundManager().playMusic(QVRSoundManager::MUSIC_SUMMARY);
    addAppListener(events::Summary::PROCESS_NEXT_STEP, [this] { m_stepDone.emit(); });
    addAppListener(events::Summary::PUSH_REWARD, [this](const std::string& reward) { m_rewards.push_back(reward); });
    addAppListener(events::Summary::CHECK_REWARD, &Summary::showNextReward);
    addAppListener(events::SummaryStars::LEVEL_UP_ANIMATION, [this](const Callback&) { m_levelledUp = true; });
    play().run(*this);
}

Script Summary::play() {
    auto* backdrop = add<Backdrop>(0);
    if (!Constants::isPhone())
        add<Curtains>()->show();
    // Not awaited, so the fireworks start while the stage is still darkening.
    after(defaultJuggler(), FIREWORKS_DELAY, [this] { add<SummaryFireworks>(); });
    co_await tween(defaultJuggler(), backdrop, 0.5).fadeTo(DARKNESS);

    add<SummaryRoundComplete>();
    co_await m_stepDone;
    add<SummaryScore>();
    co_await m_stepDone;
    add<SummaryStars>(m_win.rankBefore);
    co_await m_stepDone;
    add<SummaryObjectives>(m_win);
    co_await m_stepDone;

    addOkay();
    // After the steps, so that the chapter stands behind the rewards they pushed, and before the
    // first reward is taken from the queue.
    queueNewChapter();
    showNextReward();
    offerToShare(*this, {.chapterId = m_level.chapter.id(),
                         .level = m_level.number,
                         .score = appBroadcast(events::ScoreBar::GET_SCORE).valueOr(0),
                         .levelledUp = m_levelledUp});
}

void Summary::addOkay() {
    const auto onPress = [this] { leave(); };
    auto* okay = add<BaseButton>(phrase("okay"), onPress, 200, 60);
    okay->setPosition(Constants::CenterX(), Constants::GameHeight() + OKAY_OFFSET);
    tween(defaultJuggler(), okay, 0.6).yTo(Constants::GameHeight() - OKAY_OFFSET).ease(Ease::OUT);
}

// The next chapter is news until its first level has been won.
void Summary::queueNewChapter() {
    if (!m_level.endsChapter() || m_level.endsBook())
        return;
    const std::string next = m_level.nextChapter().id();
    const SaveChapter* first = Game::saveManager().getSaveChapter(books::levelId(next, 1));
    if (first && first->state() <= LevelRecordState::OPEN)
        m_rewards.push_back(next);
}

void Summary::showNextReward() {
    if (m_rewards.empty())
        return;
    // One at a time: with two queued, the first shows now and the second on the next CHECK_REWARD.
    // An empty queue ends the chain.
    add<SummaryBigReward>(m_rewards.front());
    m_rewards.pop_front();
}

void Summary::leave() {
    // Asked first, since a level that ends its book ends its chapter too, and nextChapter() would
    // then name a chapter beyond the last.
    if (m_level.endsBook()) {
        // The summary stays while the book's last storyboard comes in.
        touchable = false;
        appBroadcast(events::ChapterState::BOOK_COMPLETE);
    } else if (m_level.endsChapter()) {
        goOnToChapter(m_level.nextChapter());
    } else {
        returnToChapter(m_level.chapter);
    }
}
