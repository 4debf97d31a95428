#pragma once

#include "core/component.h"
#include "core/state.h"
#include "services/level.h"
#include "services/screens.h"

class BonusInterlude;
class BorderManager;
class BrickManager;
class EmptySpaceManager;
class GardenManager;
class GemManager;
class Hud;
class Image;
class IStoryboard;
class LevelLedger;
class LevelLoading;
class LevelMasks;
class LevelOpening;
class LevelPause;
class ObjectiveManager;
class RoundUp;
class ScreenEffects;
class Summary;
class SummaryLose;
struct ChapterLevel;
struct LevelDefinitions;
struct SpacePoints;

// What a chapter tells its base. Its book and its item gem follow from the id (models/books.h).
struct ChapterDescriptor {
    std::string id;
    std::string music;
};

// The screen of one level, and the base of the thirty chapters. It loads the level, builds its layers and managers, and
// hands each phase to a collaborator in level/parts. A chapter overrides the hooks that it needs:
//
//     class ChapterOz1 : public ChapterState {
//         using ChapterState::ChapterState;
//         void addCharacters() override { m_elementsContainer->add<Dorothy>(); }
//     };
//
//     registerChapter<ChapterOz1>({"ChapterOz1", QVRSoundManager::MUSIC_OZ_1});
class ChapterState : public State {
public:
    ChapterState(const ChapterDescriptor& chapter, const ScreenArguments& arguments);

    // The running level's clock, asset store and kind of limit, which the rooms below reach through services/level.h.
    static CustomJuggler& juggler() { return Level::juggler(); }
    static AssetManager& assets() { return Level::assets(); }
    static bool IS_MOVE_BASED() { return Level::isMoveBased(); }

protected:
    // The hooks, in the order in which they run. From the first on, the level is on the stage and answers its events.

    // The base adds the background; an override calls it and adds decor.
    virtual void setupbackground();
    // Before the border and the garden are built, whose items may ask for the walker.
    virtual void addCharacters() {}
    // An override calls the base, and can then send cues to what the managers have made.
    virtual void initManagers();
    // Within initManagers, once all the managers exist. The text is the level file's, and may be empty.
    virtual void parseChapterArgs(const std::string&) {}
    // Leads to the objective intro; not run before a tutorial. An override calls the base once, at once or later.
    virtual void processPreGameEvents();
    // The event meter is full, on any level but the chapter's last.
    virtual void triggerBoardEvent() {}
    // Play is over. An override calls the base once, at once or later.
    virtual void processRoundUpEvents();
    // The white flash. An override calls the base first.
    virtual void shineScreen();

    void enter() final;
    void onDestroy() override;

    const std::string m_chapterId;
    const std::string m_bookId;
    const int m_level;
    // Shared by every play of the level.
    LevelDefinitions& m_levelDefinitions;
    // The texture of the chapter's meter item, "gem_" and its name.
    const std::string m_objectiveItem;
    const std::string m_levelMusic;
    // The level's border and garden slots, at the device's places.
    SpacePoints& m_spacePoints;

    // The layers, from the bottom. The story elements are sorted on every frame, so that lower ones are in front.
    Image* m_background = nullptr;
    SpriteContainer* const m_tileContainer = add<SpriteContainer>();
    SpriteContainer* const m_elementsContainer = add<SpriteContainer>();
    SpriteContainer* const m_gemContainer = add<SpriteContainer>();
    SpriteContainer* const m_overContainer = add<SpriteContainer>();
    SpriteContainer* const m_tutorialContainer = add<SpriteContainer>();

private:
    void onEnterFrame();
    void onLoaded();
    void playStoryboard(const std::string& id, Callback then);
    void onLoginChanged();
    void init();
    void answerQueries();
    void answerCommands();
    void playLevelMusic();
    void startGame();
    void showSummary();
    void showWin();
    void showLoss();
    void onBookComplete();

    const std::vector<std::string> m_selectedPowerupsIds;
    const bool m_isLastLevelFromChapter;
    ChapterLevel& m_chapterLevel;
    bool m_tutorialTrigger = false;
    bool m_showStoryboard = false;
    bool m_assetsLoaded = false;
    bool m_facebookConnectedFlag = false;

    LevelLoading* m_loading = nullptr;
    Handle<IStoryboard> m_storyboardComponent;
    Handle<Summary> m_summary;
    Handle<SummaryLose> m_summaryFail;
    // These exist from set-up on.
    LevelLedger* m_ledger = nullptr;
    LevelMasks* m_masks = nullptr;
    ScreenEffects* m_effects = nullptr;
    Hud* m_hud = nullptr;
    BorderManager* m_borderManager = nullptr;
    GardenManager* m_gardenManager = nullptr;
    ObjectiveManager* m_objectiveManager = nullptr;
    GemManager* m_gemManager = nullptr;
    BrickManager* m_brickManager = nullptr;
    EmptySpaceManager* m_emptySpaceManager = nullptr;
    LevelOpening* m_opening = nullptr;
    LevelPause* m_pause = nullptr;
    RoundUp* m_roundUp = nullptr;
    BonusInterlude* m_bonusInterlude = nullptr;
};

// A chapter whose characters need only to be added to the story layer, in this order, and then answer the meter by
// themselves.
template <class... Cast>
class ChapterWith : public ChapterState {
public:
    using ChapterState::ChapterState;

protected:
    void addCharacters() override { (m_elementsContainer->add<Cast>(), ...); }
};

// Lets Game::setState enter the chapter's levels by its id.
using ChapterFactory = ChapterState* (*)(Object& owner, const ChapterDescriptor&, const ScreenArguments&);
void registerChapter(const ChapterDescriptor& chapter, ChapterFactory factory);

template <class Chapter>
void registerChapter(const ChapterDescriptor& chapter) {
    registerChapter(chapter, [](Object& owner, const auto& descriptor, const auto& arguments) -> ChapterState* {
        return owner.make<Chapter>(descriptor, arguments);
    });
}
