/*
 * Carries one play of a level into the player's saved progress and out to the online services.
 * reportStart and playStarted open the play, recordWin books a win, and recordLeaving closes the
 * play. The last two are tied by m_saveScore: recordWin sets it on an improvement, and
 * recordLeaving counts the play as failed when it is still false. Records are fetched again by
 * level ID in each method that needs one, and a missing record is skipped or replaced by defaults.
 */
#include "level/parts/level_ledger.h"

#include "board/objective_manager.h"
#include "events/score_bar.h"
#include "models/books.h"
#include "models/level/level_definitions.h"
#include "services/game.h"
#include "services/online/parse_manager.h"
#include "services/save/save_manager.h"
#include "summary/win/rewards.h"

#include <algorithm>

namespace {

// Without progress to write to, the mark is dropped silently, so callers need no check of their
// own.
void setPlayMark(bool playing) {
    if (SaveProgress* progress = Game::saveManager().saveProgress())
        progress->wasPlaying = playing;
}

// Moves a record from LOCKED to OPEN and leaves any other state alone, so winning an old last
// level again cannot set a chapter back that the player has already begun.
void openFirstLevel(const std::string& chapterId) {
    SaveManager& save = Game::saveManager();
    SaveChapter* record = save.getSaveChapter(books::levelId(chapterId, 1));
    if (record && record->state() == LevelRecordState::LOCKED)
        save.setLevelState(*record, LevelRecordState::OPEN);
}

// Goes by the first letter of the ID. The flags are or-ed in, so the order of the objectives does
// not matter, and an ID with another first letter changes neither.
void noteObjective(FlurryManager::Play& play, std::string_view objectiveId) {
    play.hasObjectiveB |= objectiveId.starts_with('b');
    play.hasObjectiveC |= objectiveId.starts_with('c');
}

} // namespace

LevelLedger::LevelLedger(std::string chapterId, int level, bool lastLevel)
    : m_chapterId(std::move(chapterId)), m_level(level), m_levelId(books::levelId(m_chapterId, level)),
      m_lastLevel(lastLevel) {}

ChapterLevel& LevelLedger::rules() const {
    return Game::saveManager().getLevelDefinitions(m_levelId)->chapterLevel;
}

FlurryManager::Play LevelLedger::outcome() const {
    const SaveChapter* record = Game::saveManager().getSaveChapter(m_levelId);
    // The tries are those stored so far. recordLeaving calls this before it raises the count, so
    // the play being left is not yet in the number.
    FlurryManager::Play play{m_chapterId, m_level, record ? record->tries : 0};
    for (const ObjectiveItem* objective : rules().getObjectiveItems())
        if (objective->done)
            noteObjective(play, objective->id);
    return play;
}

void LevelLedger::reportStart(const std::vector<std::string>& selectedPowerups) const {
    const SaveChapter* stored = Game::saveManager().getSaveChapter(m_levelId);
    // A copy, with a default record in place of a missing one, so the code below needs no null
    // checks.
    const SaveChapter record = stored ? *stored : SaveChapter{};
    FlurryManager::Play play{m_chapterId, m_level};
    for (const SaveObjective& objective : record.saveObjectives)
        noteObjective(play, objective.objectiveId);

    std::array<bool, 3> taken{};
    const std::vector<std::string>& offered = rules().powerupsArray;
    // Matches by position in the offered list, up to three. If two are offered and just the second
    // was selected, the result is false, true, false; a fourth offer would be ignored.
    for (size_t i = 0; i < std::min(taken.size(), offered.size()); ++i)
        taken[i] = std::count(selectedPowerups.begin(), selectedPowerups.end(), offered[i]) > 0;
    Game::flurryManager().levelStart(play, taken, record.tries > 0 || record.bestScore > 0, record.bestScore > 0);
}

void LevelLedger::playStarted() {
    setPlayMark(true);
    Game::saveManager().pushData();
}

LevelWin LevelLedger::recordWin(const ObjectiveManager& objectives) {
    SaveManager& save = Game::saveManager();
    // The rank has to be read before calculateLevel runs below, because the reward loop starts
    // from it.
    LevelWin win{.objectives = objectives.getFinalVector(), .rankBefore = save.getLevelStars()};
    win.newlyAchieved = objectives.saveObjectiveProgress();
    // With the win, not at the end of the closing scene: a game closed over the summary keeps the next book open.
    if (m_lastLevel)
        openWhatFollows();

    if (SaveChapter* record = save.getSaveChapter(m_levelId)) {
        const int score = appBroadcast(events::ScoreBar::GET_SCORE).valueOr(0);
        // Must be worked out before bestScore is raised. With a best of 5000, a win at 4000 that
        // brings a new objective still counts as improved, and the score submitted stays 5000. If
        // nobody answers for the score, it counts as 0.
        const bool improved =
            score > record->bestScore || std::count(win.newlyAchieved.begin(), win.newlyAchieved.end(), true);
        record->bestScore = std::max(record->bestScore, score);
        m_saveScore = improved;
        if (improved)
            Game::parseManager().submitScore(Game::currentPlayer().id, {m_levelId, record->bestScore, record->state(),
                                                                        record->tries, record->getObjectivesString()});
    }
    Game::flurryManager().levelComplete(outcome());

    // Credited now, not as the summary shows them: a player who leaves the summary early keeps what the level earned.
    save.calculateLevel();
    // Covers the ranks gained by this win: going from 4 to 6 grants the rewards of 5 and 6. With
    // no gain the loop does not run.
    for (int level = win.rankBefore.level + 1; level <= save.getPlayerLevel(); ++level)
        for (const std::string& reward : rewards::of(Game::config().playerConfig.getLevelItem(level)))
            rewards::grant(reward);

    // The level is paid for once won: a game closed over its summary must not cost a life at the next start.
    setPlayMark(false);
    save.pushDataNow();
    return win;
}

void LevelLedger::openWhatFollows() const {
    const books::Chapter chapter = books::findChapter(m_chapterId);
    if (chapter.number < books::CHAPTERS_PER_BOOK) {
        openFirstLevel(chapter.book->chapterId(chapter.number + 1));
        return;
    }

    const std::vector<ProductItem>& shelf = Game::config().products.elements;
    // Gives the shelf index after this book. On a shelf of five, index 1 gives 2, the last book
    // gives 5, and an ID that is not found gives 6; the size check below stops at the latter two.
    const auto nextBook = std::ranges::find(shelf, chapter.book->id, &ProductItem::id) - shelf.begin() + 1;
    SaveProgress* progress = Game::saveManager().saveProgress();
    if (!progress || nextBook >= std::ssize(shelf))
        return;
    progress->currentBook = static_cast<int>(nextBook);
    openFirstLevel(shelf[nextBook].chapterId + "1");
}

void LevelLedger::recordLeaving() {
    SaveManager& save = Game::saveManager();
    // False for a lost play, where recordWin never ran, as well as for a win that improved
    // nothing.
    if (!m_saveScore) {
        Game::flurryManager().levelFail(outcome());
        save.addFailLevel(m_levelId);
        SaveChapter* record = save.getSaveChapter(m_levelId);
        // Tries are counted until the level has a best score. The increment comes first, so the
        // service receives the new number: 2 stored tries are sent as 3.
        if (record && record->bestScore == 0)
            Game::parseManager().setFailTry(m_levelId, ++record->tries);
    }
    setPlayMark(false);
    save.pushData();
}
