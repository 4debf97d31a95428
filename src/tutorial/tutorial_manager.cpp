/*
 * Holds the tutorial definitions and at most one running tutorial, and is the way in for screens,
 * the level and the board. initialize() must come first, as it gives the layer and the
 * definitions; then setState() picks and builds a tutorial, and begin() starts it. Questions from
 * the board, pausing and resuming are passed on to the current state, with a fallback when there
 * is none. Which tutorials are done is kept in the save progress, under their save ids.
 */
#include "tutorial/tutorial_manager.h"

#include "core/registry.h"
#include "engine/lifetime/run_wide.h"
#include "engine/xml/xml_mapper.h"
#include "events/chapter_state.h"
#include "events/tutorial_manager.h"
#include "platform/log.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "tutorial/kinds/tutorial_kinds.h"
#include "tutorial/tutorial_checks.h"
#include "tutorial/tutorial_state.h"

namespace {

// A handle and not an owner: the manager registers itself when constructed, and a later one takes
// its place.
RunWide<Handle<TutorialManager>> s_instance;

} // namespace

TutorialManager::TutorialManager() {
    *s_instance = this;
}

void TutorialManager::initialize(Sprite* container, const XmlDocument& definitions) {
    m_layer = container;
    // May run again with other definitions. Pointers from definition() do not outlive this. If an
    // id occurs twice, the later definition wins.
    m_definitions.clear();
    for (const TutorialDefinition& tutorial : readXml<TutorialDefinitions>(definitions).definitions)
        m_definitions[tutorial.id] = tutorial;
    addAppListener(events::TutorialManager::CLEAR_TUTORIAL_STATE, [this] { m_state.destroy(); });
    addAppListener(events::TutorialManager::PUSH_CHILD, [this](DisplayObject* child) {
        if (m_layer)
            m_layer->addChild(child);
    });
    answerBoard();
}

TutorialManager& TutorialManager::instance() {
    if (!*s_instance)
        platform::fatal("[TutorialManager] The manager is used before start-up has made it.");
    return *s_instance->get();
}

// Without a tutorial the answers for the table and the odds are empty, which differs from a
// tutorial whose table is empty.
void TutorialManager::answerBoard() {
    using namespace events::TutorialManager;
    addAppListener(IN_PROGRESS, &TutorialManager::inProgress);
    addAppListener(GET_GEM_TABLE, [this] { return m_state ? std::optional(gemTable()) : std::nullopt; });
    addAppListener(GET_SPAWN_ODDS, [this] { return m_state ? std::optional(spawnOdds()) : std::nullopt; });
}

// Static, but it reads the instance, so it is fatal before the manager exists.
std::map<std::string, int, std::less<>> TutorialManager::saveIds() {
    std::map<std::string, int, std::less<>> ids;
    for (const auto& [id, tutorial] : instance().m_definitions)
        ids.emplace(id, tutorial.saveId);
    return ids;
}

bool TutorialManager::hasGemTable() const {
    return m_state && m_state->hasGemTable();
}

std::vector<std::vector<std::string>> TutorialManager::gemTable() const {
    return m_state ? m_state->gemTable() : std::vector<std::vector<std::string>>{};
}

bool TutorialManager::hasSpawnOdds() const {
    return m_state && m_state->hasSpawnOdds();
}

// Points into the current state, so it must not be kept beyond that state's life.
const SpawnOdds* TutorialManager::spawnOdds() const {
    return m_state ? &m_state->spawnOdds() : nullptr;
}

TutorialDefinition* TutorialManager::definition(std::string_view id) {
    const auto found = m_definitions.find(id);
    return found == m_definitions.end() ? nullptr : &found->second;
}

// Returns true only if a new tutorial has been built. Each refusal comes before the old state is
// destroyed, so a tutorial already set stays as it was. The caller still has to call begin().
bool TutorialManager::setState(std::string_view id) {
    const TutorialDefinition* tutorial = definition(id);
    if (!tutorial || !m_layer || tutorial->stateDefinition.empty() || tutorial->saveId < 0 || isCompleted(id) ||
        !Game::currentPlayer().tutorialEnabled)
        return false;

    // Refused as a whole: a step that cannot be passed would leave the player behind the touch catcher.
    const TutorialKind* kind = findTutorialKind(shortClassName(tutorial->stateDefinition));
    // An unknown kind always yields a fault, so past this block kind is not null.
    if (const auto fault = kind ? findFault(*tutorial, *kind) : unknownKindFault(*tutorial)) {
        platform::logError(*fault);
        return false;
    }

    // The old state goes before the new one is made, so the two never exist side by side.
    m_state.destroy();
    m_state = m_layer->keep(kind->create(*this, *tutorial, *kind));
    redraw();
    return true;
}

// Said, not thrown: a screen that asks for a lesson it cannot begin goes on without one.
void TutorialManager::begin(bool forceTop) {
    if (!m_state) {
        platform::logError("[TutorialManager] Beginning tutorial failed. Make sure to call "
                           "TutorialManager.instance.setState before attempting to begin a tutorial.");
        return;
    }
    // Kept for later calls of getUpIndex() too, such as the one made whenever the presenter is
    // shown.
    m_forceTop = forceTop;
    getUpIndex();
    m_state->begin();
}

// Without a lesson the level still pauses and resumes, so that a stray call cannot leave it running under its menu.
void TutorialManager::gamePaused(const Callback& levelPause) {
    // The state receives the level's own pause as a callback and is left to deal with it.
    if (m_state)
        return m_state->pause(levelPause);
    platform::logError("[TutorialManager] Pause tutorial failed. Make sure to call TutorialManager.instance.setState "
                       "before attempting to pause a tutorial.");
    levelPause();
}

void TutorialManager::gameUnpaused(const Callback& levelResume) {
    if (m_state)
        return m_state->unpause(levelResume);
    platform::logError("[TutorialManager] Unpause tutorial failed. Make sure to call TutorialManager.instance.setState "
                       "before attempting to unpause a tutorial.");
    levelResume();
}

// Adding the state again puts it in front of whatever PUSH_CHILD has added to the layer.
void TutorialManager::redraw() {
    if (m_layer)
        m_layer->addChild(m_state.get());
}

void TutorialManager::getUpIndex() {
    Sprite* parent = m_layer ? m_layer->parent() : nullptr;
    if (!parent)
        return;
    // With five children the layer goes to index 4, the front. In a paused chapter it goes to 3,
    // which leaves one child above it, unless begin() forced it to the top.
    const bool onTop = m_forceTop || !appBroadcast(events::ChapterState::IS_PAUSED);
    parent->setChildIndex(m_layer, parent->numChildren() - (onTop ? 1 : 2));
}

TutorialState* TutorialManager::currentState() const {
    return m_state;
}

bool TutorialManager::inProgress() const {
    return m_state && m_state->inProgress();
}

// An unknown id or absent save progress counts as completed, so setState() refuses to start a
// tutorial whose completion could not be looked up.
bool TutorialManager::isCompleted(std::string_view id) const {
    const auto found = m_definitions.find(id);
    const SaveProgress* progress = Game::saveManager().saveProgress();
    return found == m_definitions.end() || !progress || progress->hasTutorial(std::to_string(found->second.saveId));
}

void TutorialManager::completeAll() {
    std::vector<std::string> saveIds;
    for (const auto& [id, tutorial] : m_definitions)
        saveIds.push_back(std::to_string(tutorial.saveId));
    if (SaveProgress* progress = Game::saveManager().saveProgress())
        progress->autoCompleteAllTutorials(saveIds);
}

// Turning tutorials off marks them all as completed. Turning them on clears that record, but only
// if they were off: a second call with true keeps what the player has done. Without save progress
// not even the flag changes.
void TutorialManager::setEnabled(bool enabled) {
    SaveProgress* progress = Game::saveManager().saveProgress();
    if (!progress)
        return;
    // The old value must be taken as the new one is set, since the branch below depends on it.
    const bool wasEnabled = std::exchange(Game::currentPlayer().tutorialEnabled, enabled);
    if (!enabled)
        completeAll();
    else if (!wasEnabled)
        progress->clearTutorials();
}
