#pragma once

#include "models/save/level_record_state.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class XmlMapper;
struct Products;

struct SaveObjective {
    std::string objectiveId;

    void mapXml(XmlMapper& xml);
};

// The player's record of one level.
class SaveChapter {
public:
    std::string id; // The level's.
    int bestScore = 0;
    int tries = 0; // Failures before the first win.
    std::vector<SaveObjective> saveObjectives;

    // A LevelRecordState. SaveManager::setLevelState changes it and tells the backend.
    int state() const { return m_state; }
    void setStateNoSave(int state) { m_state = state; }
    // Whether the backend wants to hear of a change to that state.
    bool submitsOnChangeTo(int state) const;

    bool hasObjective(std::string_view objectiveId) const;
    // The completed objectives' ids, joined by ",".
    std::string getObjectivesString() const;

    void mapXml(XmlMapper& xml);

private:
    int m_state = LevelRecordState::LOCKED;
};

// The player's record of one book.
struct SaveBook {
    std::string bookId;
    bool unlocked = false;
    std::optional<std::string> chaptersLocked; // Six flags joined by ",", 1 for locked; none until first set.

    std::vector<std::string> chaptersLockedArray() const;
    // Writes one chapter's flag, counting from 0. Does nothing while the book has no such flag.
    void setChapterUnlock(int index, int value);

    void mapXml(XmlMapper& xml);
};

// A count plus an amount, kept within 0 and the highest count, whatever the amount: no count can wrap round.
int boundedSum(int count, int amount, int highest);

struct SavePowerup {
    // As high as the coins go, so that no pack a player can pay for is lost to it; a count beyond it is taken as it.
    static constexpr int MAX_QUANTITY = 99'999'999;

    std::string id;
    int quantity = 0;

    void mapXml(XmlMapper& xml);
};

// The player's stock of power-ups. It is also a document of its own, for the backend.
struct SavePowerups {
    static constexpr const char* XML_NAME = "SPU";

    std::vector<SavePowerup> savePowerups;

    // Asking lists the power-up, with 0 if it is new.
    int getPowerupQuantity(std::string_view id) { return entry(id).quantity; }
    // Within 0 and the highest quantity.
    void setPowerupQuantity(std::string_view id, int quantity);
    void addPowerupQuantity(std::string_view id, int amount);

    void mapXml(XmlMapper& xml);

private:
    SavePowerup& entry(std::string_view id);
};

// All that one player has achieved and owns. Changing it does not save it.
struct SaveProgress {
    static constexpr const char* XML_NAME = "SPC";
    static constexpr int MAX_LIFES = 5;
    // As many as the coin display shows; a count beyond it is taken as it.
    static constexpr int MAX_COINS = 99'999'999;

    std::string playerName;
    int sessionNumber = 0; // Of two copies of a progress, the one with the higher number is the newer.
    int coins = 0;
    int life = MAX_LIFES;
    double lastTimeUpdate = 0; // When the running life refill began, in milliseconds of Unix time; 0 for never.
    int currentBook = 0;       // The newest book reached, by its place on the shelf.
    bool wasPlaying = false;
    std::vector<std::string> tutorialArray; // The save ids of the completed tutorials.
    std::string storyboards;                // Entries such as "ChapterOz1:1" (viewed) and ":0", joined by ",".
    // Deques, so that a record stays where it is when others are added.
    std::deque<SaveChapter> saveChapters;
    std::deque<SaveBook> saveBooks;
    SavePowerups powerups;

    SaveChapter* getChapter(std::string_view levelId);
    // A missing record is made, with the locks that the shelf gives the book.
    SaveBook& getBook(std::string_view bookId, const Products& shelf);
    // How many levels are not locked; at least 1.
    int openLevels() const;
    // The book records as JSON, for the backend.
    std::string getSaveBooksString() const;

    // Asking lists the storyboard, as not viewed if it is new.
    bool storyboardViewed(std::string_view id);
    void toggleStoryboard(std::string_view id, bool viewed = true);

    bool hasTutorial(std::string_view saveId) const;
    void pushTutorial(std::string_view saveId);
    void clearTutorials() { tutorialArray.clear(); }
    void autoCompleteAllTutorials(const std::vector<std::string>& saveIds);
    // The same list, joined by ",".
    std::string tutorials() const;
    void setTutorials(std::string_view text);

    // Brings coins, lives and stock within their bounds, as a progress from elsewhere may not have them.
    void boundCounts();

    void mapXml(XmlMapper& xml);
};
