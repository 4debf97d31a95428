/*
 * Runs one level from its loading to its summary. The constructor looks up the level's data, enter
 * starts the clock and the loader, and onLoaded goes on, through a storyboard if one is due, to
 * init, which builds the collaborators and the board. From there signals and app events carry
 * control: the opening's completion starts play, the round-up's signal ends it, and a request for
 * the summary chooses between win and loss. Delayed steps run on the level's juggler, which this
 * screen advances on every frame.
 */
#include "level/chapter_state.h"

#include "board/gem.h"
#include "board/gem_manager.h"
#include "board/objective_manager.h"
#include "board/tiles/brick_manager.h"
#include "board/tiles/empty_space_manager.h"
#include "border/border_manager.h"
#include "core/pellar_utils.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "engine/textures/render_texture.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/game.h"
#include "events/gem_manager.h"
#include "garden/garden_manager.h"
#include "hud/hud.h"
#include "hud/objective/summary_objective.h"
#include "hud/storyboard/storyboard.h"
#include "level/parts/bonus_interlude.h"
#include "level/parts/level_ledger.h"
#include "level/parts/level_loading.h"
#include "level/parts/level_masks.h"
#include "level/parts/level_opening.h"
#include "level/parts/level_pause.h"
#include "level/parts/round_up.h"
#include "level/parts/screen_effects.h"
#include "models/books.h"
#include "models/level/level_definitions.h"
#include "platform/log.h"
#include "services/content/asset_folders.h"
#include "services/game.h"
#include "services/level.h"
#include "services/online/chartboost_manager.h"
#include "services/online/flurry_manager.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "summary/lose/summary_lose.h"
#include "summary/win/summary.h"
#include "tutorial/tutorial_manager.h"

namespace {

constexpr double FIRST_GEMS_DELAY = 0.6;
constexpr double INTRO_DELAY = 2;
constexpr double TUTORIAL_DELAY = 2;
constexpr double SUMMARY_RETRY = 1;
constexpr double LOSS_MASK_ALPHA = 0.8;

// May return null. registerChapter tests for that before it makes a chapter, and the constructor
// relies on the test when it dereferences the result.
LevelDefinitions* findLevel(const std::string& chapterId, int level) {
    return Game::saveManager().getLevelDefinitions(books::levelId(chapterId, level));
}

} // namespace

void registerChapter(const ChapterDescriptor& chapter, ChapterFactory factory) {
    // The descriptor and the factory are captured by copy, because the lambda runs whenever the
    // screen is opened, after this call has returned.
    Screens::registry().add(chapter.id, [chapter, factory](Object& owner, const ScreenArguments& arguments) -> State* {
        if (findLevel(chapter.id, arguments.level))
            return factory(owner, chapter, arguments);
        // A level whose file is missing or refused is not entered: the player goes back to the books instead.

        platform::logError("the level " + books::levelId(chapter.id, arguments.level) + " cannot be played");
        // Looked up only when it is needed, so the way back may be registered after the chapters.
        // With none registered the caller gets null.
        const auto* wayBack = Screens::registry().find(Screens::LOADING_BACK);
        return wayBack ? (*wayBack)(owner, {}) : nullptr;
    });
}

// Members are initialised in the order of their declaration in the class, so m_level and
// m_levelDefinitions have to stay declared above the members computed from them. The last-level
// test compares with the chapter's level count: of 10 levels, level 10 is the last and level 9 is
// not.
ChapterState::ChapterState(const ChapterDescriptor& chapter, const ScreenArguments& arguments)
    : m_chapterId(chapter.id), m_bookId(books::findChapter(chapter.id).book->id), m_level(arguments.level),
      m_levelDefinitions(*findLevel(chapter.id, arguments.level)),
      m_objectiveItem(GemIds::textureName(books::findChapter(chapter.id).item())), m_levelMusic(chapter.music),
      m_spacePoints(m_levelDefinitions.spacePoints), m_selectedPowerupsIds(arguments.powerups),
      m_isLastLevelFromChapter(m_level >= Game::saveManager().getChapterItem(chapter.id)->levels),
      m_chapterLevel(m_levelDefinitions.chapterLevel) {
    // Stands until onLoaded replaces it, so the record tells a session that closed during loading
    // from one that closed in the level.
    Game::analyticCloseSession().state = "LoadingState";
    ++Game::analyticCloseSession().levelsPlayed;
    *Gem::ROCK_REPLACEMENT = -1;
    if (Constants::isPhone())
        m_spacePoints.usePhonePositions();

    using namespace events::ChapterState;
    // These four are bound here and not in init, so that they are answered while the level still
    // loads.
    addAppListener(HANDLE_FACEBOOK_CONNECT, &ChapterState::onLoginChanged);
    addAppListener(GET_BOOK, [this] { return m_bookId; });
    addAppListener(GET_CHAPTER_DEFINITIONS, [this] { return &m_chapterLevel; });
    addAppListener(GET_TUTORIAL_TRIGGER, [this] { return m_tutorialTrigger; });

    // The level's own layer first: the one handed in last belonged to the screen just left, which is gone.
    TutorialManager::instance().setNewContainer(m_tutorialContainer);
    // The answer is kept because initManagers chooses by it, much later, between the tutorial and
    // the usual pre-game events.
    m_tutorialTrigger = TutorialManager::instance().setState(m_chapterLevel.tutorialTrigger);

    Game::saveManager().calculateLevel();
}

void ChapterState::enter() {
    State::enter();
    Game::analyticCloseSession().lastLevelPlayed = books::levelId(m_chapterId, m_level);
    // The level before may have been left from its pause menu.
    Level::juggler().start();
    runtime().frame.connect(this, [this] { onEnterFrame(); });

    // Read once and stored, since playStoryboard marks the storyboard as viewed. The loader and
    // onLoaded thus work from the same answer.
    m_showStoryboard = !Game::saveManager().saveProgress()->storyboardViewed(m_chapterId);
    m_loading = make<LevelLoading>(*this, LevelLoading::Request{.bookId = m_bookId,
                                                                .chapterId = m_chapterId,
                                                                .level = m_level,
                                                                .storyboard = m_showStoryboard,
                                                                .lastLevel = m_isLastLevelFromChapter});
    m_loading->completed.connect(this, [this] { onLoaded(); });
}

void ChapterState::onEnterFrame() {
    // The step is the constant FRAME_TIME and not measured time, so the level's clock counts
    // frames: when frames come late, play slows down instead of jumping ahead.
    Level::juggler().advanceTime(FRAME_TIME);
    m_elementsContainer->sortChildren(PellarUtils::sortY);
}

void ChapterState::onLoaded() {
    Game::analyticCloseSession().state = "ChapterState";
    m_assetsLoaded = true;
    // Set by now only if the login changed during loading. Leaving takes precedence over the
    // storyboard and the set-up.
    if (m_facebookConnectedFlag) {
        onLoginChanged();
    } else if (m_showStoryboard) {
        m_loading->hideElements();
        // The set-up waits for the storyboard's end, so no HUD, manager or pause exists while it
        // plays.
        playStoryboard(m_chapterId, [this] { init(); });
    } else {
        init();
    }
}

// It counts as viewed from its start, so one that is cut short does not come again.
void ChapterState::playStoryboard(const std::string& id, Callback then) {
    Game::saveManager().saveProgress()->toggleStoryboard(id);
    m_storyboardComponent.destroy();
    m_storyboardComponent = IStoryboard::addTo(*this, id);
    m_storyboardComponent->completed.connect(this, [this, then = std::move(then)] {
        m_storyboardComponent.destroy();
        then();
    });
    // Started only once the handler is connected, so that a storyboard that ends at once is still
    // heard.
    m_storyboardComponent->play();
}

// Runs on the login event, and a second time from onLoaded if that event fell within loading: the
// first call then only sets the flag, and the second leaves the level.
void ChapterState::onLoginChanged() {
    m_facebookConnectedFlag = true;
    if (!m_assetsLoaded)
        return;
    Game::setState(Screens::LOADING_BACK);
    appBroadcast(events::Game::ERROR_POPUP, "Facebook login status changed - returning to menu");
}

void ChapterState::init() {
    const ChapterLevel& level = m_chapterLevel;
    Level::setMoveBased(level.isMoveBased());
    playLevelMusic();

    m_ledger = make<LevelLedger>(m_chapterId, m_level, m_isLastLevelFromChapter);
    m_ledger->reportStart(m_selectedPowerupsIds);
    m_masks = make<LevelMasks>(*m_overContainer);
    m_effects = make<ScreenEffects>(*this);
    m_hud = make<Hud>(level.time, level.moves);
    // Not before: an intro storyboard takes the back key and a trip to the background as no pause, and stands still
    // only while the app is away.
    m_pause = make<LevelPause>(m_chapterLevel.getObjectiveItems());
    m_bonusInterlude = make<BonusInterlude>(*this, *m_hud, m_chapterId, m_levelDefinitions.bonusConfig);
    // Bound after the effects and the HUD, which the handlers use, and before the hooks, whose new
    // objects may send these events while they are being built.
    answerQueries();
    answerCommands();

    setupbackground();
    addCharacters();
    initManagers();
}

// The strings and the list are returned as copies, but GET_SPACE_POINTS hands out a pointer, so a
// change made through it reaches the level's own points.
void ChapterState::answerQueries() {
    using namespace events::ChapterState;
    addAppListener(GET_CHAPTER_ID, [this] { return m_chapterId; });
    addAppListener(GET_CHAPTER_LEVEL, [this] { return m_level; });
    addAppListener(IS_LAST_LEVEL, [this] { return m_isLastLevelFromChapter; });
    addAppListener(GET_SPACE_POINTS, [this] { return &m_spacePoints; });
    addAppListener(GET_POWERUPS, [this] { return m_selectedPowerupsIds; });
    addAppListener(TUTORIAL_TRIGGER, [this] { return m_tutorialTrigger; });
    addAppListener(GET_OBJECTIVE_ITEM, [this] { return m_objectiveItem; });
}

void ChapterState::answerCommands() {
    using namespace events::ChapterState;
    // The layers are protected members, so objects outside the chapter reach them through these
    // three events.
    addAppListener(PUSH_OVER, [this](DisplayObject* child) { m_overContainer->addChild(child); });
    addAppListener(PUSH_ELEMENT_CONTAINER, [this](DisplayObject* child) { m_elementsContainer->addChild(child); });
    addAppListener(PUSH_TILE, [this](DisplayObject* child) { m_tileContainer->addChild(child); });
    addAppListener(SHINE_SCREEN, &ChapterState::shineScreen);
    addAppListener(PLAY_LEVEL_MUSIC, &ChapterState::playLevelMusic);
    addAppListener(TRIGGER_BOARD_EVENT, &ChapterState::triggerBoardEvent);
    // showSummary and startGame use the objective manager, the opening and the round-up, which
    // initManagers makes, so neither event may be sent before that has run.
    addAppListener(SHOW_SUMMARY, &ChapterState::showSummary);
    addAppListener(BOOK_COMPLETE, &ChapterState::onBookComplete);
    addAppListener(START_GAME, &ChapterState::startGame);
    // Only the level number is passed on, so the power-ups chosen for this play are not carried
    // into the next.
    addAppListener(RESTART_CHAPTER, [this] { Game::setState(m_chapterId, {.level = m_level}); });
    addAppListener(QUIT_CHAPTER, [this] {
        // The clock may be standing still from the pause menu, and nothing that runs on it would
        // move until it is started.
        Level::juggler().start();
        m_hud->hideHud();
    });
}

void ChapterState::playLevelMusic() {
    // A chapter that names no music leaves whatever is playing as it is.
    if (!m_levelMusic.empty())
        Game::soundManager().playMusic(m_levelMusic, Level::assets());
}

void ChapterState::setupbackground() {
    m_background = make<Image>(Level::assets().getTexture("bg_" + m_chapterId));
    m_background->touchable = false;
    // Nothing lies beneath the background, so it is drawn without blending.
    m_background->blendMode = BlendMode::NONE;
    // The layers were added during construction, so the background, which comes later, has to go
    // in at index 0 to lie under them.
    addChildAt(m_background, 0);
}

void ChapterState::initManagers() {
    ChapterLevel& level = m_chapterLevel;
    m_borderManager = make<BorderManager>(m_elementsContainer);
    m_gardenManager = make<GardenManager>(m_elementsContainer);
    // The objectives draw nothing of their own, so they are given no layer.
    m_objectiveManager = make<ObjectiveManager>(m_chapterId, m_level, level.getObjectiveItems());
    m_gemManager = make<GemManager>(m_gemContainer, level);
    // On a level without bricks m_brickManager stays null, and code that uses it has to test for
    // that.
    if (level.destroyableLayer.hasBricks())
        m_brickManager = make<BrickManager>(strings::join(level.destroyableLayer.data), m_tileContainer);
    // The board's backdrop never moves on the background. As one opaque picture they make an area drawn again under the
    // gems one layer and one page, not two. Without a background of its own, or with one inside scenery that may lie
    // over the board, the backdrop keeps its own image.
    m_emptySpaceManager = make<EmptySpaceManager>(m_tileContainer, level.blockGrid, level.bloackGridOutline);
    if (DisplayObject* backdrop = m_emptySpaceManager->backdrop())
        showAsOnePicture(*m_background, {m_background, backdrop}, BasePage::RELEASED);

    m_opening = make<LevelOpening>(*this, *m_hud, *m_masks);
    m_opening->completed.connect(this, [this] { startGame(); });
    m_roundUp = make<RoundUp>(*m_gemManager, *m_objectiveManager, *m_hud, *m_masks);
    m_roundUp->due.connect(this, [this] { processRoundUpEvents(); });
    // Play was set aside during the bonus game, so the limit is looked at again as soon as it
    // ends.
    m_bonusInterlude->ended.connect(this, [this] { m_roundUp->checkLimit(); });

    parseChapterArgs(level.chapterArgs);
    if (m_tutorialTrigger) {
        TutorialManager::instance().redraw();
        m_opening->makeRoomForTutorial();
        // This branch leaves out processPreGameEvents, so the objective intro is not scheduled
        // from here.
        after(Level::juggler(), TUTORIAL_DELAY, [] { TutorialManager::instance().begin(); });
    } else {
        processPreGameEvents();
    }

    // Scheduled on both branches. On the level's clock the gems are called at 0.6 and a tutorial
    // begins at 2, which leaves 1.4 for them to arrive.
    after(Level::juggler(), FIRST_GEMS_DELAY, [this] { m_gemManager->callFirstGemsToPosition(); });
    // Taken away last, when the managers and what the hooks added are in place.
    m_loading->hideLoadProgress();
}

void ChapterState::processPreGameEvents() {
    m_opening->showIntroAfter(INTRO_DELAY);
}

// Reached from the opening's completion and from START_GAME. Besides starting play it undoes what
// showLoss left behind: the failure summary, the full-screen mask and the HUD that takes no touch.
// A new step here must therefore bear being run more than once in a level.
void ChapterState::startGame() {
    m_ledger->playStarted();
    m_summaryFail.destroy();
    m_masks->hideChapterMask();
    m_masks->hideFullScreenMask();
    m_roundUp->playStarted();
    m_pause->playStarted();
    touchable = true;
    m_hud->touchable = true;
    m_roundUp->watch(m_opening->mainObjectiveBar());

    // The board and the hourglass are told last, after the ledger, the round-up and the pause know
    // that play has started.
    appBroadcast(events::GemManager::ENABLE_TABLE);
    appBroadcast(events::GemManager::START_GAME);
    appBroadcast(events::HourGlass::START_GAME);
}

void ChapterState::shineScreen() {
    m_effects->shine();
}

void ChapterState::processRoundUpEvents() {
    m_roundUp->run();
}

void ChapterState::showSummary() {
    if (m_bonusInterlude->active()) {
        // A request made during a bonus game is put off, not dropped. If the game ends 2.5 after
        // the request, the tries at 1 and 2 are put off again and the one at 3 goes through.
        replaceDelayCall(Level::juggler(), &ChapterState::showSummary, SUMMARY_RETRY);
        return;
    }

    // Its pictures come in while its backdrop darkens, which shows none of them.
    Level::assets().loadHeldBack(asset_folders::held_back::SUMMARY);
    m_hud->hideHud();
    // Asked anew, since the coins picked up at the very end may still have completed the objective.
    if (m_objectiveManager->reachTheMainObjective())
        showWin();
    else
        showLoss();
}

void ChapterState::showWin() {
    // Saving the same win again would find nothing new and count the play as failed.
    if (m_summary)
        return;

    m_gemManager->makeGemsGoAway();
    if (SummaryObjective* bar = m_opening->mainObjectiveBar()) {
        bar->stopLiveUpdate();
        bar->visible = false;
    }
    // The win is recorded first, as the argument, because the summary is built from what the
    // ledger returns.
    m_summary = add<Summary>(m_ledger->recordWin(*m_objectiveManager));
}

void ChapterState::showLoss() {
    m_hud->touchable = false;
    // Below the HUD, which slides out over it.
    m_masks->showFullScreenMask(this, LevelMasks::BELOW_TOPMOST, LOSS_MASK_ALPHA);
    m_summaryFail.destroy();
    SummaryObjective& bar = *m_opening->mainObjectiveBar();
    // Stopped before the check starts, so that a late change to the objective does not move the
    // bar under it.
    bar.stopLiveUpdate();
    auto* summary = make<SummaryLose>();
    summary->setMainObjectiveBarReference(bar);
    bar.startCheck();
    m_summaryFail = addChild(summary);
}

void ChapterState::onBookComplete() {
    // The closing storyboard's id is built from the chapter's: "ChapterOz1" gives
    // "ChapterOz1Final". The callback captures nothing, so it does not depend on this screen.
    playStoryboard(m_chapterId + "Final", [] {
        Game::chartboostManager().showInterstitial(ChartboostManager::LOCATION_END_BOOK);
        Game::setState(Screens::LOADING_BACK);
    });
}

void ChapterState::onDestroy() {
    // Closing the app is not leaving the level: the play mark stays, and costs its life at the next start.
    const StateMachine* screens = Game::services().stateMachine;
    if (!screens || screens->destroyed() || !parent() || parent()->destroyed())
        return;

    // The ledger is made in init, so a level left while it loads, or during its first storyboard,
    // has none and records nothing.
    if (m_ledger)
        m_ledger->recordLeaving();
    // The store and the clock belong to Level and outlast this screen. Emptying them keeps this
    // level's pictures and its delayed calls, many of which hold this screen, out of the next one.
    Level::assets().purge();
    Level::juggler().purge();
}
