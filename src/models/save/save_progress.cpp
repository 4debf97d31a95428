/*
 * Holds one player's progress: level and book records, power-up stock, storyboards and tutorials,
 * and their mapping to and from XML. Lookups differ on a missing record: getChapter gives null,
 * while getBook, storyboardViewed and the power-up calls add one, so asking can change the
 * progress. boundedSum keeps coins, lives and stock within their limits, both when stock changes
 * and around the mapping. Lists kept as text are split, changed and joined again.
 */
#include "models/save/save_progress.h"

#include "engine/strings.h"
#include "engine/xml/xml_mapper.h"
#include "models/books.h"
#include "models/config/qvr_config.h"
#include "models/lookup.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

namespace {

std::string storyboardEntry(std::string_view id, bool viewed) {
    return std::string(id) + (viewed ? ":1" : ":0");
}

} // namespace

// Adds in 64 bits, so the sum cannot overflow before it is clamped. With a highest of 99,999,999,
// a count of 99,999,995 plus 10 gives 99,999,999, and 3 plus -5 gives 0. The highest must not be
// negative, or the clamp has no valid range.
int boundedSum(int count, int amount, int highest) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, 0, highest));
}

void SaveObjective::mapXml(XmlMapper& xml) {
    xml.attribute("OID", objectiveId);
}

// Compares with the state still held, so ask before setStateNoSave; afterwards the two are equal
// and the answer is false. A locked level reports only its opening. Any other level reports a real
// change once it has a best score: from OPEN to FINISHED_1 with a bestScore of 0 gives false.
bool SaveChapter::submitsOnChangeTo(int state) const {
    if (m_state == LevelRecordState::LOCKED)
        return state == LevelRecordState::OPEN;
    return state != m_state && bestScore != 0;
}

bool SaveChapter::hasObjective(std::string_view objectiveId) const {
    return findBy(saveObjectives, &SaveObjective::objectiveId, objectiveId) != nullptr;
}

std::string SaveChapter::getObjectivesString() const {
    std::vector<std::string> ids;
    for (const SaveObjective& objective : saveObjectives)
        ids.push_back(objective.objectiveId);
    return strings::join(ids);
}

void SaveChapter::mapXml(XmlMapper& xml) {
    xml.attribute("ID", id);
    // Read into range, since a hand-made state or score would otherwise reach the map and the backend as it stands.
    xml.attribute("ST", m_state, LevelRecordState::LOCKED, LevelRecordState::FINISHED_3);
    xml.attribute("BS", bestScore, 0, INT_MAX);
    xml.attribute("TY", tries);
    xml.list("SO", "SOC", saveObjectives);
}

std::vector<std::string> SaveBook::chaptersLockedArray() const {
    return chaptersLocked ? strings::split(*chaptersLocked) : std::vector<std::string>{};
}

// The value is stored as given, and 1 means locked, so 0 is what opens a chapter: index 2 and
// value 0 turn "0,1,1,1,1,1" into "0,1,0,1,1,1". A book without flags yields an empty array, which
// puts every index out of range.
void SaveBook::setChapterUnlock(int index, int value) {
    std::vector<std::string> flags = chaptersLockedArray();
    if (index < 0 || index >= std::ssize(flags))
        return;
    flags[index] = std::to_string(value);
    chaptersLocked = strings::join(flags);
}

void SaveBook::mapXml(XmlMapper& xml) {
    xml.attribute("bID", bookId);
    xml.attribute("UL", unlocked);
    xml.attribute("CL", chaptersLocked);
}

void SavePowerup::mapXml(XmlMapper& xml) {
    // Clamped before the mapper sees it, so that a written count is in range, and again below for
    // a count just read.
    quantity = boundedSum(quantity, 0, MAX_QUANTITY);
    xml.attribute("I", id);
    xml.checkedAttribute("Q", quantity, 0, MAX_QUANTITY);
    quantity = boundedSum(quantity, 0, MAX_QUANTITY);
}

void SavePowerups::setPowerupQuantity(std::string_view id, int quantity) {
    entry(id).quantity = boundedSum(quantity, 0, SavePowerup::MAX_QUANTITY);
}

// A negative amount takes from the stock and stops at 0 without telling the caller of a shortfall:
// 2 plus -5 leaves 0.
void SavePowerups::addPowerupQuantity(std::string_view id, int amount) {
    SavePowerup& powerup = entry(id);
    powerup.quantity = boundedSum(powerup.quantity, amount, SavePowerup::MAX_QUANTITY);
}

// The reference leads into a vector and may dangle once another power-up is added, so use it at
// once.
SavePowerup& SavePowerups::entry(std::string_view id) {
    SavePowerup* listed = findBy(savePowerups, &SavePowerup::id, id);
    return listed ? *listed : savePowerups.emplace_back(SavePowerup{std::string(id)});
}

void SavePowerups::mapXml(XmlMapper& xml) {
    xml.list("SPUA", "SPUC", savePowerups);
}

SaveChapter* SaveProgress::getChapter(std::string_view levelId) {
    return findBy(saveChapters, &SaveChapter::id, levelId);
}

SaveBook& SaveProgress::getBook(std::string_view bookId, const Products& shelf) {
    if (SaveBook* book = findBy(saveBooks, &SaveBook::bookId, bookId)) {
        // No save can shut a player out of the first book.
        if (bookId == books::BOOK_WONDERLAND)
            book->chaptersLocked = ALL_CHAPTERS_OPEN;
        return *book;
    }
    // The shelf counts only when a record is made; later calls return the record as it stands. A
    // book that the shelf does not have stays not unlocked and without flags.
    SaveBook& book = saveBooks.emplace_back(SaveBook{std::string(bookId)});
    if (const ProductItem* product = shelf.find(bookId)) {
        book.unlocked = !product->locked;
        book.chaptersLocked = product->lockedChapters;
    }
    return book;
}

// Counts finished levels as well as open ones: states 0, 1 and 3 give 2. A progress without
// records gives 1.
int SaveProgress::openLevels() const {
    const auto isOpen = [](const SaveChapter& record) { return record.state() > LevelRecordState::LOCKED; };
    return std::max(1, static_cast<int>(std::ranges::count_if(saveChapters, isOpen)));
}

std::string SaveProgress::getSaveBooksString() const {
    // Ordered, so the books keep their record order; sorted keys would put "10" before "2".
    auto json = nlohmann::ordered_json::object();
    for (size_t place = 0; const SaveBook& book : saveBooks)
        json[std::to_string(place++)] = {
            {"bookId", book.bookId}, {"unlocked", book.unlocked}, {"chaptersLocked", book.chaptersLocked.value_or("")}};
    // Compact, with non-ASCII text left as it is. The replace handler substitutes invalid UTF-8,
    // where the default one would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool SaveProgress::storyboardViewed(std::string_view id) {
    if (std::ranges::count(strings::split(storyboards), storyboardEntry(id, true)) > 0)
        return true;
    // Reached only when no viewed entry exists, so this cannot undo a viewing.
    toggleStoryboard(id, false);
    return false;
}

// Flips an existing entry where it stands and appends one only if neither form was listed: viewing
// A turns "A:0,B:1" into "A:1,B:1".
void SaveProgress::toggleStoryboard(std::string_view id, bool viewed) {
    std::vector<std::string> entries = strings::splitUnlessEmpty(storyboards);
    const std::string wanted = storyboardEntry(id, viewed);
    std::ranges::replace(entries, storyboardEntry(id, !viewed), wanted);
    if (std::ranges::count(entries, wanted) == 0)
        entries.push_back(wanted);
    storyboards = strings::join(entries);
}

bool SaveProgress::hasTutorial(std::string_view saveId) const {
    return std::ranges::count(tutorialArray, saveId) > 0;
}

void SaveProgress::pushTutorial(std::string_view saveId) {
    if (!hasTutorial(saveId))
        tutorialArray.emplace_back(saveId);
}

// Replaces the list, so completed tutorials that are not in saveIds are forgotten and repeated ids
// are kept once. Do not pass this progress's own tutorialArray: it is emptied before the loop
// reads it.
void SaveProgress::autoCompleteAllTutorials(const std::vector<std::string>& saveIds) {
    clearTutorials();
    for (const std::string& saveId : saveIds)
        pushTutorial(saveId);
}

std::string SaveProgress::tutorials() const {
    return strings::join(tutorialArray);
}

void SaveProgress::setTutorials(std::string_view text) {
    tutorialArray = strings::splitUnlessEmpty(text);
}

void SaveProgress::boundCounts() {
    coins = boundedSum(coins, 0, MAX_COINS);
    life = boundedSum(life, 0, MAX_LIFES);
    for (SavePowerup& powerup : powerups.savePowerups)
        powerup.quantity = boundedSum(powerup.quantity, 0, SavePowerup::MAX_QUANTITY);
}

// A count out of bounds is never written, and a progress that holds one is not taken: it was not the game's.
void SaveProgress::mapXml(XmlMapper& xml) {
    // Runs when writing too, so saving can itself lower or raise the counts held in memory.
    boundCounts();
    std::string tutorialText = tutorials();
    // Derived from the level records for writing; a number read into it is dropped, as openLevels
    // counts afresh.
    int open = openLevels();
    xml.attribute("SN", sessionNumber);
    xml.checkedAttribute("C", coins, 0, MAX_COINS);
    xml.attribute("TU", lastTimeUpdate);
    xml.checkedAttribute("L", life, 0, MAX_LIFES);
    xml.attribute("PN", playerName);
    xml.attribute("CB", currentBook);
    xml.attribute("WP", wasPlaying);
    xml.attribute("T", tutorialText);
    xml.attribute("storyboards", storyboards);
    xml.attribute("OL", open);
    xml.list("SC", "SCC", saveChapters);
    xml.list("SB", "SBC", saveBooks);
    xml.childOrEmpty("SPU", powerups);
    // Reading has just replaced the counts and filled only the local tutorial text, so the list is
    // rebuilt and the bounds applied once more.
    if (xml.reading()) {
        setTutorials(tutorialText);
        boundCounts();
    }
}
