#pragma once

#include "core/component.h"
#include "models/config/qvr_config.h"
#include "models/save/save_players.h"
#include "models/save/save_progress.h"
#include "services/save/level_library.h"
#include "services/save/save_file.h"

// Keeps the device's players and the current one's progress, and serves the books and their levels.
//
// The progress is replaced whole at a login or logout, so look its records up when needed and do not keep them.
// While there is none, what would change it does nothing.
class SaveManager : public Manager {
public:
    // The shortest time between two saves, in seconds.
    static constexpr double DELAY_PUSH_DATA = 1;
    static constexpr const char* NO_NAME = "NoName";

    // Needs Game's configuration and embedded documents.
    explicit SaveManager(SpriteContainer* container);

    // Null for what is not on the shelf. These live for the whole run and are shared by all callers.
    const BookDefinitions* getBookDefinition(std::string_view bookId) const { return m_library.book(bookId); }
    const ChapterItem* getChapterItem(std::string_view chapterId) const { return m_library.chapter(chapterId); }
    // Every level on the shelf, in playing order.
    const std::vector<LevelPlace>& levelPlaces() const { return m_library.places(); }
    LevelDefinitions* getLevelDefinitions(std::string_view levelId) { return m_library.level(levelId); }
    // The game's n-th level, counting from 1 across all books.
    const LevelPlace* getChapterIdAndLevel(int n) const;

    SavePlayers& savePlayers() { return m_savePlayers; }
    int numOfPlayers() const { return static_cast<int>(m_savePlayers.playersList.players.size()); }
    // Makes the player of that id the current one, adding a record if there is none.
    void addPlayer(const std::string& id, const std::string& name, const std::string& type, const std::string& data);
    // After a failed sign-in: the social player's record stays, with whatever the backend has not been sent yet.
    void switchToGuest();
    // The player's own log-out, which also deletes that record.
    void logout();
    void resetGuest();
    void generateNewSavePlayers();
    void saveFilePlayers();

    // Null until a login has loaded or made one.
    SaveProgress* saveProgress() { return m_saveProgress ? &*m_saveProgress : nullptr; }
    std::string saveProgressString() const;
    // Loads a progress text, plain or ciphered. An empty or unreadable one gives a new progress.
    void setSaveProgress(const std::string& text);
    void generateNewSaveProgress(const std::string& name = NO_NAME, int coins = 0);

    // Writes it into the current player's record, in memory only. False if there is no player or no progress.
    bool storeProgress();
    // Tells the displays, after coins and lives were replaced from outside.
    void announceProgress() const;
    // Saves, at once or within DELAY_PUSH_DATA.
    void pushData();
    // Saves at once: for going to the background and for quitting.
    void pushDataNow();

    int coins() const { return m_saveProgress ? m_saveProgress->coins : 0; }
    // Within 0 and the most that the display shows, so that no win can wrap the count round.
    void setCoins(int coins);
    void addCoins(int amount);
    int life() const { return m_saveProgress ? m_saveProgress->life : 0; }
    // Ignores a number that no player can have.
    void setLife(int life);

    SaveBook* getSaveBook(std::string_view bookId);
    SaveChapter* getSaveChapter(std::string_view levelId);
    // Sets a LevelRecordState, and submits the score when the backend wants to hear of the change.
    void setLevelState(SaveChapter& record, int state);
    // The book's first chapter with a level that is open and not yet won; empty when there is none.
    std::string getCurrentChapter(std::string_view bookId);
    bool hasObjectiveItem(std::string_view levelId, std::string_view objectiveId);
    // Records a completed objective and sets the level's state. True when the objective is new.
    bool addObjective(std::string_view chapterId, int level, const std::string& objectiveId);

    // The player level is remembered between calls of calculateLevel, whatever happens to the progress.
    void calculateLevel();
    int getPlayerLevel() { return getLevelStars().level; }
    PlayerRank getLevelStars();

    // Failures of this run only.
    void addFailLevel(const std::string& levelId) { m_levelsFail.push_back(levelId); }
    int getTotalLevelFail(std::string_view levelId) const;

private:
    std::optional<SaveProgress> readProgress(const std::string& text);
    // Why one of them cannot be read, or nothing; they are kept until first asked for.
    std::string readAllProgress(const SavePlayers& players, const std::string& fileName);
    void addMissingLevelRecords();
    void submitOpenLevels();
    void submitScore(const SaveChapter& record, int state);
    void pushDeferred(const std::string& playerId);
    bool savedRecently() const;
    // Once a frame, so that what was found while the popups could not open yet is told once they can.
    void tellNotice();

    LevelLibrary m_library;
    SaveFile m_file;
    SavePlayers m_savePlayers;
    std::optional<SaveProgress> m_saveProgress;
    std::vector<std::pair<std::string, SaveProgress>> m_readProgress;
    // The player level and its stars together, m_level and m_stars; unset until first worked out.
    std::optional<PlayerRank> m_rank;
    std::vector<std::string> m_levelsFail;
    double m_lastPushData;
    Handle<Object> m_deferredPush;
};
