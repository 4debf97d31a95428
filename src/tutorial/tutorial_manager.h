#pragma once

#include "core/component.h"
#include "models/tutorial/tutorial_definitions.h"

#include <map>

class TutorialState;
class XmlDocument;

// Runs one tutorial at a time, in a layer that the current screen hands in:
//
//     TutorialManager& tutorials = TutorialManager::instance();
//     tutorials.setNewContainer(layer);
//     if (tutorials.setState(TutorialManager::CHAPTER_PATH_NODE))
//         tutorials.begin();
//
// The tutorial ends with that layer, wherever it hangs by then.
class TutorialManager : public Actor<> {
public:
    static constexpr std::string_view MOVE_TUTORIAL = "TutorialManager.MOVE_TUTORIAL";
    static constexpr std::string_view DICE_TUTORIAL = "TutorialManager.DICE_TUTORIAL";
    static constexpr std::string_view MATCH_4_TUTORIAL = "TutorialManager.MATCH_4_TUTORIAL";
    static constexpr std::string_view HYPER_STAR_TUTORIAL = "TutorialManager.HYPER_STAR_TUTORIAL";
    static constexpr std::string_view BOSS_TUTORIAL = "TutorialManager.BOSS_TUTORIAL";
    static constexpr std::string_view MUSHROOM_TUTORIAL = "TutorialManager.MUSHROOM_TUTORIAL";
    static constexpr std::string_view MULTI_MUSHROOM_TUTORIAL = "TutorialManager.MULTI_MUSHROOM_TUTORIAL";
    static constexpr std::string_view FILL_METER_TUTORIAL = "TutorialManager.FILL_METER_TUTORIAL";
    static constexpr std::string_view IN_GAME_POWERUP = "TutorialManager.IN_GAME_POWERUP";
    static constexpr std::string_view FABLE_FURY = "TutorialManager.FABLE_FURY";
    static constexpr std::string_view CHAPTER_PATH_NODE = "TutorialManager.CHAPTER_PATH_NODE";
    static constexpr std::string_view PURCHASE_POWERUP = "TutorialManager.PURCHASE_POWERUP";
    static constexpr std::string_view REMEMBER_POWERUP = "TutorialManager.REMEMBER_POWERUP";

    // Start-up makes the one manager and initialises it.
    TutorialManager();
    static TutorialManager& instance();
    // Reads the lessons, and hands them the container until a screen hands in a layer of its own. Throws an XmlError
    // for a document of another kind.
    void initialize(Sprite* container, const XmlDocument& definitions);

    // Where later tutorials go. The current one stays where it is.
    void setNewContainer(Sprite* layer) { m_layer = layer; }
    // Makes the tutorial current, in place of any other. False, with nothing changed, for one that is unknown, faulty,
    // completed or switched off. No lesson is made with more than its id.
    bool setState(std::string_view id);
    // Starts the current tutorial, if there is one. With `forceTop` its layer stays on top in a paused level too.
    void begin(bool forceTop = false);

    // A level pauses and resumes through its lesson while one is under way, and by itself when there is none.
    void gamePaused(const Callback& levelPause);
    void gameUnpaused(const Callback& levelResume);

    // Puts the current tutorial on top within its layer.
    void redraw();
    // Lifts the layer within its parent.
    void getUpIndex();

    // Null once it has finished or its screen has gone.
    TutorialState* currentState() const;
    bool inProgress() const;
    // Null for an unknown id.
    TutorialDefinition* definition(std::string_view id);
    const std::map<std::string, TutorialDefinition, std::less<>>& definitions() const { return m_definitions; }
    // Each tutorial's completion number, by id.
    static std::map<std::string, int, std::less<>> saveIds();

    // The current tutorial's own first board, and its own odds for new gems; the board asks for them by event.
    bool hasGemTable() const;
    std::vector<std::vector<std::string>> gemTable() const;
    bool hasSpawnOdds() const;
    const SpawnOdds* spawnOdds() const;

    // Whether the current player has finished it. An unknown one counts as finished.
    bool isCompleted(std::string_view id) const;
    void completeAll();
    // The switch of the options. Off completes them all, and on after off makes them all run again. It does not save.
    void setEnabled(bool enabled);

private:
    void answerBoard();

    std::map<std::string, TutorialDefinition, std::less<>> m_definitions;
    Handle<Sprite> m_layer;
    Handle<TutorialState> m_state;
    bool m_forceTop = false;
};
