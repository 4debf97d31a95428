#include "app/game_root.h"

#include "app/app_popups.h"
#include "app/debug/debug_container.h"
#include "app/internet_monitor.h"
#include "core/state.h"
#include "engine/assets/asset_manager.h"
#include "engine/runtime.h"
#include "engine/skeleton/armature.h"
#include "engine/xml/xml_document.h"
#include "events/game.h"
#include "menu/game_intro.h"
#include "models/language_dictionary.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/options.h"
#include "platform/platform.h"
#include "services/content/loading_manager.h"
#include "services/external_xml.h"
#include "services/game.h"
#include "services/keyboard_manager.h"
#include "services/language_manager.h"
#include "services/online/chartboost_manager.h"
#include "services/online/facebook_manager.h"
#include "services/online/flurry_manager.h"
#include "services/online/gift_manager.h"
#include "services/online/parse_manager.h"
#include "services/save/life_time_manager.h"
#include "services/save/push_manager.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "services/xml_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popups/chapter_progress_bar.h"
#include "ui/widgets/progress_bar.h"

namespace {

// Seconds between the last steps of the start-up, each of which takes a while.
constexpr double START_UP_PAUSE = 0.2;
// The skeletons are tuned to this, which is a little less than a frame.
constexpr double SKELETON_STEP = 0.03;

constexpr int LOADING_BAR_HEIGHT = 10;
constexpr Color LOADING_BAR_COLOR = 0x444444;

// Whether the dictionary was there and could be read; a damaged one is logged by name.
bool speak(const std::string& dictionary) {
    const AssetManager& assets = Game::assets();
    const XmlDocument* document = assets.hasXml(dictionary) ? assets.getXml(dictionary) : nullptr;
    if (!document)
        return false;
    try {
        LanguageManager::instance().addLanguage(document, true);
    } catch (const std::runtime_error& error) {
        platform::logError(document->name() + ": " + error.what());
        return false;
    }
    // One without phrases is passed over, and would leave the game with no language to speak.
    if (LanguageManager::instance().activeLanguage().empty()) {
        platform::logError(document->name() + ": there are no phrases in it");
        return false;
    }
    return true;
}

// A missing or damaged dictionary gives way to English, without which the game has no words at all.
void chooseLanguage() {
    Game::services().locale = LanguageManager::localeFor(platform::current().device().languages);
    const std::string english = "language_" + std::string(LanguageDictionary::CODES[0]);
    if (!speak("language_" + Game::locale()) && !speak(english))
        throw XmlError(english + ".xml, the English words, cannot be read");
}

void saveNow() {
    if (SaveManager* saves = Game::services().saveManager)
        saves->pushDataNow();
}

} // namespace

void GameRoot::awake() {
    SpriteComponent::awake();
    touchable = true;
}

void GameRoot::onDestroy() {
    // First, so that nothing that the screens do as they go is saved: a level closed in play stays marked as such.
    if (SaveManager* saves = Game::services().saveManager)
        saves->destroy();
}

void GameRoot::start() {
    Game::services().isIOS = platform::current().device().isIOS();
    Game::services().isAndroid = platform::current().device().isAndroid();
    createManagers();

    runtime().frame.connect(this, [this] { update(); });
    runtime().deactivated.connect(this, [this] { deactivate(); });
    runtime().activated.connect(this, [this] { activate(); });
    runtime().quitting.connect(this, saveNow);

    m_internet = make<InternetMonitor>();
    m_internet->firstAnswered.connect(this, [this] { startFirstLoading(); });
    m_internet->cameBack.connect(this, [] { Game::parseManager().reconnectPlayer(); });
    if (Constants::debugMode())
        Game::services().debugContainer = add<DebugContainer>();
}

void GameRoot::createManagers() {
    Game::Services& services = Game::services();
    for (AssetManager** store : {&services.assets, &services.assetsMenu, &services.assetsBook, &services.assetsInGame})
        *store = make<AssetManager>();
    m_mainContainer = add<SpriteContainer>();
    services.xmlManager =
        Constants::isPhone() ? make<XmlManagerPhone>(m_mainContainer) : make<XmlManager>(m_mainContainer);
    services.loadingManager = make<LoadingManager>(m_mainContainer);
    services.flurryManager = make<FlurryManager>(m_mainContainer);
    services.chartboostManager = make<ChartboostManager>(m_mainContainer);
    // The splash queues its own pictures with the loader, so the loader's bars are followed first.
    showLoadingProgress();
    m_splash = add<GameIntro>();
    services.facebookManager = make<VuzuFacebookManager>(m_mainContainer);
    services.parseManager = make<ParseManager>(m_mainContainer);
    services.giftManager = make<GiftManager>(m_mainContainer);
    services.keyboardManager = make<KeyboardManager>(m_mainContainer);
    make<PushManager>(m_mainContainer);
}

// The loader lives in a room below the widgets, so its bars are made here.
void GameRoot::showLoadingProgress() {
    LoadingManager& loader = Game::loadingManager();
    const auto follow = [&loader](IProgressBar* bar) {
        loader.progressed.connect(bar, [bar](double ratio) { bar->setRatio(ratio); });
        loader.loadingEnded.connect(bar, [bar] { bar->destroy(); });
    };
    loader.firstLoadingBegan.connect(this, [this, follow] {
        auto* bar = m_mainContainer->add<ProgressBar>(Constants::GameWidth(), LOADING_BAR_HEIGHT, LOADING_BAR_COLOR);
        bar->y = Constants::GameHeight() - LOADING_BAR_HEIGHT;
        follow(bar);
    });
    loader.menuReloadBegan.connect(this, [this, follow] { follow(m_mainContainer->add<ChapterProgressBar>()); });
}

void GameRoot::startFirstLoading() {
    Game::loadingManager().firstLoading([this] { onLoadComplete(); });
    Game::flurryManager().init();
    Game::chartboostManager().init();
}

void GameRoot::onLoadComplete() {
    m_splash->hide();
    m_internet->addIconTo(*this);
    chooseLanguage();
    readConfiguration();
    Game::services().soundManager = make<QVRSoundManager>(Game::assets());
    Game::services().stateMachine = make<StateMachine>(m_mainContainer);
    delayCall(&GameRoot::delayedCreation, START_UP_PAUSE);
    Game::chartboostManager().showInterstitial(ChartboostManager::LOCATION_ENTER);
}

void GameRoot::readConfiguration() {
    m_config = readXml<QVRConfig>(Game::xmlManager().getXml("config"));
    if (platform::current().options().allBooks)
        m_config.products.addMissingBooks();
    m_publicConfig = readExternalXml<PublicConfig>("VedEr").value_or(PublicConfig{});
    Game::services().config = &m_config;
    Game::services().publicConfig = &m_publicConfig;
}

void GameRoot::delayedCreation() {
    Game::services().saveManager = make<SaveManager>(m_mainContainer);
    make<AppPopups>(*this);
    addAppListener(events::Game::GET_STATE, []() -> std::optional<State*> {
        State* state = Game::services().stateMachine->currentState();
        return state ? std::optional(state) : std::nullopt;
    });
    Game::services().lifeTimeManager = make<LifeTimeManager>(m_mainContainer);
    make<TutorialManager>()->initialize(m_mainContainer, Game::xmlManager().getXml("tutorialDefinitions"));
    delayCall(&GameRoot::enterMainMenu, START_UP_PAUSE);
}

void GameRoot::enterMainMenu() {
    m_started = true;
    Game::showScreen(Screens::MAIN_MENU);
}

void GameRoot::update() {
    worldClock().advanceTime(SKELETON_STEP);
    ++Game::services().updateCount;
    appBroadcast(events::Game::UPDATE);
}

void GameRoot::deactivate() {
    if (QVRSoundManager* sounds = Game::services().soundManager)
        sounds->suspendSounds();
    appBroadcast(events::Game::DEACTIVATE);
    // Last, so that what the listeners have changed is written too; and at once, since a save put off until later may
    // never run if the system ends the app while it is away.
    saveNow();
}

void GameRoot::activate() {
    if (QVRSoundManager* sounds = Game::services().soundManager)
        sounds->unsuspendSounds();
    appBroadcast(events::Game::ACTIVATE);
}
