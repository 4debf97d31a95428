/*
 * Reads the stored players at start, keeps one player's progress parsed in memory, and turns it
 * back into text for that player's record and the file. addPlayer and switchToGuest choose the
 * record; setSaveProgress parses a text and fills in what the shelf has and the text lacks.
 * Changes to coins, lives and levels stay in memory until a push stores and writes them, and
 * pushes close together are merged by a timer. The current player is a pointer shared through
 * Game's services into m_savePlayers, so it must be set anew whenever those records are replaced.
 */
#include "services/save/save_manager.h"

#include "engine/interval_timer.h"
#include "engine/xml/xml_mapper.h"
#include "events/display_coins.h"
#include "events/display_life.h"
#include "events/facebook_manager.h"
#include "events/game.h"
#include "events/life_time_manager.h"
#include "events/parse_manager.h"
#include "models/books.h"
#include "models/level/level_definitions.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/save/progress_text.h"
#include "services/xml_manager.h"

#include <algorithm>

namespace {

// A waiting push looks four times per delay whether it may save: every 0.25 s for a delay of 1 s.
constexpr double DEFERRED_PUSH_INTERVAL = SaveManager::DELAY_PUSH_DATA / 4;

// Throws XmlError for a text that cannot be read; both callers catch it. The document name serves
// only to say in the message whose progress it was.
SaveProgress parseProgress(const std::string& text, const std::string& documentName) {
    return readProgressText(text, platform::current().settings().saveCipherKey, documentName);
}

// A reference to the shared pointer itself, so that assigning to the result changes the player for
// the whole game.
SavePlayer*& currentPlayer() {
    return Game::services().currentPlayer;
}

const Products& shelf() {
    return Game::config().products;
}

std::vector<BookDefinitions> readBookDefinitions() {
    std::vector<BookDefinitions> books;
    for (const ProductItem& product : shelf().elements)
        books.push_back(readXml<BookDefinitions>(Game::xmlManager().getXml(product.assetPackage + "_definitions")));
    return books;
}

} // namespace

// Only the records are loaded here. m_saveProgress stays empty until setSaveProgress is called,
// though the texts parsed by the check are kept for it. The push clock starts now, so a push
// within the first second is deferred.
SaveManager::SaveManager(SpriteContainer* container)
    : Manager(container), m_library(readBookDefinitions()), m_lastPushData(platform::secondsSinceStart()) {
    const auto unreadableProgress = [this](const SavePlayers& players, const std::string& fileName) {
        return readAllProgress(players, fileName);
    };
    if (std::optional<SavePlayers> stored = m_file.read(unreadableProgress)) {
        m_savePlayers = std::move(*stored);
        // Looked up after the move, because the pointer must lead into m_savePlayers and not into
        // the local copy. An empty id means that nobody was logged in.
        if (!m_savePlayers.currentPlayer.empty())
            currentPlayer() = m_savePlayers.getPlayer(m_savePlayers.currentPlayer);
    } else {
        generateNewSavePlayers();
    }
    addAppListener(events::Game::UPDATE, &SaveManager::tellNotice);
}

void SaveManager::tellNotice() {
    static constexpr std::pair<SaveFile::Notice, const char*> PHRASES[] = {
        {SaveFile::Notice::RESTORED_FROM_COPY, "saveRestoredFromCopy"},
        {SaveFile::Notice::STARTED_ANEW, "saveStartedAnew"},
        {SaveFile::Notice::CANNOT_SAVE, "saveFailing"},
    };
    // Taking the notice clears it, so each is shown once. NONE has no phrase and matches nothing
    // below.
    const SaveFile::Notice notice = m_file.takeNotice();
    for (const auto& [kind, key] : PHRASES)
        if (kind == notice)
            appBroadcast(events::Game::ERROR_POPUP, LanguageManager::instance().getPhrase(key));
}

const LevelPlace* SaveManager::getChapterIdAndLevel(int n) const {
    // 1 gives the first place; 0, a negative number or one past the last gives null. The signed
    // size keeps the comparison right for negative numbers.
    return n >= 1 && n <= std::ssize(m_library.places()) ? &m_library.places()[n - 1] : nullptr;
}

void SaveManager::addPlayer(const std::string& id, const std::string& name, const std::string& type,
                            const std::string& data) {
    // For a known id the name, type and data passed in are ignored and nothing is written; the
    // stored record wins.
    if (SavePlayer* known = m_savePlayers.getPlayer(id)) {
        currentPlayer() = known;
        return;
    }
    currentPlayer() = &m_savePlayers.playersList.players.emplace_back(SavePlayer{id, name, type, data});
    m_savePlayers.currentPlayer = id;
    saveFilePlayers();
}

// Only the leaving player's record goes: another one, kept after a failed sign-in, may hold progress not yet sent.
void SaveManager::logout() {
    // Copied, since switchToGuest makes the shared pointer lead to another record.
    const std::string leaving = currentPlayer() ? currentPlayer()->id : "";
    switchToGuest();
    if (leaving == SavePlayer::GUEST_ID)
        return;
    // Removed only now that the guest is current, so the shared pointer does not lead to the
    // record that goes.
    m_savePlayers.removePlayer(leaving);
    saveFilePlayers();
}

void SaveManager::switchToGuest() {
    if (!currentPlayer())
        return;
    // The progress in memory is about to be replaced, perhaps by its own older copy.
    if (m_deferredPush)
        pushDataNow();
    // Also needed without a waiting push: setters such as setCoins change memory only. If the
    // guest is already current, its data is loaded again below and must be up to date first.
    storeProgress();

    if (SavePlayer* guest = m_savePlayers.getPlayer(SavePlayer::GUEST_ID)) {
        currentPlayer() = guest;
        guest->type = SavePlayer::TYPE_GUEST;
        guest->facebookLink.clear();
        // Comes after the guest is made current, because loading uses the current player's name
        // for a new progress and the id for submitted scores.
        setSaveProgress(guest->data);
    } else {
        const std::string name = LanguageManager::instance().getPhrase("guestName");
        // Made before the record, which takes the text of this progress as its data.
        generateNewSaveProgress(name);
        addPlayer(SavePlayer::GUEST_ID, name, SavePlayer::TYPE_GUEST, saveProgressString());
    }

    appBroadcast(events::FacebookManager::MARK_NOT_CONNECTED);
    // Must follow storeProgress and addPlayer, which both set this id. Left empty in the file, it
    // makes the next start begin without a current player.
    m_savePlayers.currentPlayer.clear();
    saveFilePlayers();
}

// Empties the stored text only; the progress in memory is not touched. An empty text later loads
// as a new progress.
void SaveManager::resetGuest() {
    if (SavePlayer* guest = m_savePlayers.getPlayer(SavePlayer::GUEST_ID)) {
        guest->data.clear();
        saveFilePlayers();
    }
}

void SaveManager::generateNewSavePlayers() {
    // Cleared first, as the records it may lead to are dropped on the next line.
    currentPlayer() = nullptr;
    m_savePlayers = {};
    saveFilePlayers();
}

void SaveManager::saveFilePlayers() {
    // The game is closing, and what its screens do as they go is not the player's doing.
    if (destroyed())
        return;
    m_file.write(m_savePlayers);
}

// Without a progress the text is empty, which setSaveProgress takes as a request for a new one.
std::string SaveManager::saveProgressString() const {
    return m_saveProgress ? writeXml(*m_saveProgress) : "";
}

void SaveManager::setSaveProgress(const std::string& text) {
    // An unreadable text ends up empty here too, after readProgress has logged it and set it
    // aside.
    m_saveProgress = text.empty() ? std::nullopt : readProgress(text);
    // Done before missing levels are added, so only records that came with the text are submitted.
    // A new progress submits nothing.
    if (m_saveProgress)
        submitOpenLevels();
    if (!m_saveProgress) {
        const bool named = currentPlayer() && !currentPlayer()->name.empty();
        generateNewSaveProgress(named ? currentPlayer()->name : NO_NAME);
    }

    for (const BookDefinitions& book : m_library.books())
        m_saveProgress->getBook(book.id, shelf());
    // Levels that joined the shelf since the text was written get a record here. After
    // generateNewSaveProgress there is nothing left to add.
    addMissingLevelRecords();
}

std::string SaveManager::readAllProgress(const SavePlayers& players, const std::string& fileName) {
    // A further check, of the copy for instance, must not find results of the one before.
    m_readProgress.clear();
    for (const SavePlayer& player : players.playersList.players) {
        try {
            if (!player.data.empty())
                m_readProgress.emplace_back(player.data,
                                            parseProgress(player.data, fileName + ", the progress of " + player.id));
        } catch (const XmlError& error) {
            // One bad text makes the whole save count as unread, so the results already parsed are
            // dropped with it.
            m_readProgress.clear();
            return error.what();
        }
    }
    return "";
}

std::optional<SaveProgress> SaveManager::readProgress(const std::string& text) {
    // Each was read once already, with the save.
    const auto read = std::ranges::find(m_readProgress, text, &std::pair<std::string, SaveProgress>::first);
    if (read != m_readProgress.end()) {
        SaveProgress progress = std::move(read->second);
        // Its content has been moved out, so the entry must go. The same text asked for again is
        // parsed anew.
        m_readProgress.erase(read);
        return progress;
    }
    try {
        const std::string whose = currentPlayer() ? currentPlayer()->id : "a player";
        return parseProgress(text, SaveFile::location() + ", the progress of " + whose);
    } catch (const XmlError& error) {
        platform::logError(std::string("a progress cannot be read and is set aside: ") + error.what());
        m_file.keepUnreadableProgress(text);
        return std::nullopt;
    }
}

// Replaces the progress whole, in memory only. Pointers to the old one's books and chapters are
// dead afterwards.
void SaveManager::generateNewSaveProgress(const std::string& name, int coins) {
    m_saveProgress = SaveProgress{.playerName = name, .coins = coins};
    for (const ProductItem& product : shelf().elements)
        m_saveProgress->saveBooks.push_back({product.id});
    addMissingLevelRecords();
}

// Needs a progress to be there; both callers see to that.
void SaveManager::addMissingLevelRecords() {
    for (const LevelPlace& place : m_library.places())
        if (!m_saveProgress->getChapter(place.id))
            m_saveProgress->saveChapters.emplace_back().id = place.id;
}

void SaveManager::pushData() {
    if (!savedRecently()) {
        pushDataNow();
    } else if (storeProgress()) {
        // On a timer of its own, since the animation clocks are purged between screens and stop in the background.
        m_deferredPush.destroy();
        // The id is copied into the timer, because another player may be current when it fires.
        // storeProgress has just confirmed that there is a player.
        m_deferredPush =
            make<IntervalTimer>(DEFERRED_PUSH_INTERVAL, [this, id = currentPlayer()->id] { pushDeferred(id); });
    }
}

// With the last save at 0 s and a push at 0.4 s, the timer looks at 0.65 and 0.9 s, returns, and
// saves at 1.15 s. The id belongs to the timer's function, so do not read it once the timer is
// destroyed.
void SaveManager::pushDeferred(const std::string& playerId) {
    if (savedRecently())
        return;
    if (currentPlayer() && currentPlayer()->id == playerId) {
        pushDataNow();
        return;
    }
    // Somebody else has logged in, whose progress may not be loaded yet. The earlier player's record is up to date.
    m_deferredPush.destroy();
    saveFilePlayers();
}

void SaveManager::pushDataNow() {
    if (!currentPlayer() || !m_saveProgress)
        return;
    // This save covers whatever the waiting one was for.
    m_deferredPush.destroy();
    // Set before the broadcast, so that a listener calling pushData gets a deferred push and does
    // not come straight back in here.
    m_lastPushData = platform::secondsSinceStart();
    if (currentPlayer()->type == SavePlayer::TYPE_FACEBOOK)
        appBroadcast(events::ParseManager::UPDATE_PLAYER_DATA);
    // Stored after the broadcast, so that changes its listeners make to the progress reach the
    // file as well.
    storeProgress();
    saveFilePlayers();
}

bool SaveManager::storeProgress() {
    if (!currentPlayer() || !m_saveProgress)
        return false;
    currentPlayer()->data = saveProgressString();
    // Written with the record, so that the next start takes up the same player.
    m_savePlayers.currentPlayer = currentPlayer()->id;
    return true;
}

void SaveManager::announceProgress() const {
    appBroadcast(events::DisplayCoins::UPDATE_COINS);
    appBroadcast(events::DisplayLife::UPDATE_LIFE, std::to_string(life()));
}

bool SaveManager::savedRecently() const {
    return platform::secondsSinceStart() - m_lastPushData < DELAY_PUSH_DATA;
}

void SaveManager::setCoins(int coins) {
    if (!m_saveProgress)
        return;
    m_saveProgress->coins = boundedSum(coins, 0, SaveProgress::MAX_COINS);
    appBroadcast(events::DisplayCoins::UPDATE_COINS);
}

void SaveManager::addCoins(int amount) {
    setCoins(boundedSum(coins(), amount, SaveProgress::MAX_COINS));
}

void SaveManager::setLife(int life) {
    // Out of range is ignored, not bounded as with coins.
    if (!m_saveProgress || life < 0 || life > SaveProgress::MAX_LIFES)
        return;
    // Asks for the old number, so it must come before the assignment: the clock is reset when
    // lives leave the full count.
    if (m_saveProgress->life >= SaveProgress::MAX_LIFES)
        appBroadcast(events::LifeTimeManager::RESET_CLOCK);
    m_saveProgress->life = life;
    appBroadcast(events::DisplayLife::UPDATE_LIFE, std::to_string(life));
    // The broadcast's answer decides. When not connected, the new number waits in memory for the
    // next push.
    if (appBroadcast(events::FacebookManager::IS_CONNECTED))
        pushData();
}

SaveBook* SaveManager::getSaveBook(std::string_view bookId) {
    return m_saveProgress ? &m_saveProgress->getBook(bookId, shelf()) : nullptr;
}

SaveChapter* SaveManager::getSaveChapter(std::string_view levelId) {
    return m_saveProgress ? m_saveProgress->getChapter(levelId) : nullptr;
}

void SaveManager::setLevelState(SaveChapter& record, int state) {
    // Asked before the change, while the record still holds its old state; that is why submitScore
    // gets the new state separately.
    if (record.submitsOnChangeTo(state))
        submitScore(record, state);
    record.setStateNoSave(state);
}

// A record read open tells the backend its own values once per reading, as if it had just been opened.
void SaveManager::submitOpenLevels() {
    for (const SaveChapter& record : m_saveProgress->saveChapters)
        if (record.state() == LevelRecordState::OPEN)
            submitScore(record, LevelRecordState::OPEN);
}

void SaveManager::submitScore(const SaveChapter& record, int state) {
    if (currentPlayer())
        appBroadcast(events::ParseManager::SUBMIT_SCORE, currentPlayer()->id, record.id, record.bestScore,
                     record.getObjectivesString(), state, record.tries);
}

std::string SaveManager::getCurrentChapter(std::string_view bookId) {
    for (const LevelPlace& place : m_library.places()) {
        const SaveChapter* record = place.book == bookId ? getSaveChapter(place.id) : nullptr;
        if (record && record->state() == LevelRecordState::OPEN)
            return place.chapterId;
    }
    return {};
}

bool SaveManager::hasObjectiveItem(std::string_view levelId, std::string_view objectiveId) {
    const SaveChapter* record = getSaveChapter(levelId);
    return record && record->hasObjective(objectiveId);
}

bool SaveManager::addObjective(std::string_view chapterId, int level, const std::string& objectiveId) {
    SaveChapter* record = getSaveChapter(books::levelId(chapterId, level));
    if (!record)
        return false;
    // Looked up before adding, so a repeated objective is not counted twice. The state is set
    // again either way.
    const bool isNew = !record->hasObjective(objectiveId);
    if (isNew)
        record->saveObjectives.push_back({objectiveId});
    const int completed = static_cast<int>(record->saveObjectives.size());
    // One objective gives OPEN + 1, two give OPEN + 2, and any surplus stops at FINISHED_3.
    setLevelState(*record, std::min(LevelRecordState::OPEN + completed, LevelRecordState::FINISHED_3));
    return isNew;
}

// Adds up the stars of all completed objectives and turns the sum into a rank. Records whose level
// is not on the shelf count for nothing. Without a progress the earlier rank stays.
void SaveManager::calculateLevel() {
    if (!m_saveProgress)
        return;
    int stars = 0;
    for (const SaveChapter& record : m_saveProgress->saveChapters)
        for (const SaveObjective& objective : record.saveObjectives)
            if (const LevelDefinitions* level = m_library.level(record.id))
                stars += level->chapterLevel.getStars(objective.objectiveId);
    m_rank = Game::config().playerConfig.rankFor(stars);
    if (currentPlayer())
        currentPlayer()->level = m_rank->level;
}

PlayerRank SaveManager::getLevelStars() {
    if (!m_rank)
        calculateLevel();
    // Still unset if there is no progress. The rank for 0 stars is then returned but not
    // remembered, so a later call tries again.
    return m_rank.value_or(Game::config().playerConfig.rankFor(0));
}

int SaveManager::getTotalLevelFail(std::string_view levelId) const {
    // Each failure is an entry of its own: three failures of a level are three equal ids.
    return static_cast<int>(std::ranges::count(m_levelsFail, levelId));
}
