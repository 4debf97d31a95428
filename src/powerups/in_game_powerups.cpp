#include "powerups/in_game_powerups.h"

#include "board/gem.h"
#include "engine/assets/asset_manager.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/game.h"
#include "events/in_game_powerups.h"
#include "events/interface_events.h"
#include "platform/log.h"
#include "powerups/description_banner.h"
#include "powerups/level_music.h"
#include "powerups/powerup_character.h"
#include "services/content/asset_folders.h"
#include "services/game.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/stage/curtains.h"
#include "ui/stage/scenery.h"

namespace {

constexpr double MASK_ALPHA = 0.7;
constexpr double BANNER_RISE = 200;
constexpr double CHARACTER_DELAY = 0.6;
// Time for the mask and the curtains to leave.
constexpr double CLOSING_TIME = 0.5;

// The spinning mark on the chosen gem.
class PowerupTarget : public SpriteComponent {
public:
    explicit PowerupTarget(Point gem) { setPosition(gem - Point{0, 10}); }

private:
    void awake() override {
        SpriteComponent::awake();
        Juggler& clock = Level::juggler();
        Image* mark = addChild(scenery::image(*this, "powerup_target"));
        mark->setScale(4);
        mark->alpha = 0;
        tween(clock, mark, 0.6).scaleTo(1).ease(Ease::OUT);
        tween(clock, mark, 0.3).fadeTo(1);
        tween(clock, mark, 2).rotateTo(2 * PI).repeat(Tween::ENDLESS);

        addAppListener(events::PowerupTarget::HIDE, [this, &clock, mark] {
            tween(clock, mark, 0.3).scaleTo(2).fadeTo(0).ease(Ease::OUT).onComplete([this] { destroy(); });
        });
    }
};

} // namespace

InGamePowerup::InGamePowerup(Kind kind) {
    // False as soon as the ending starts, since the time limit asks when it is told to run again.
    addAppListener(events::InterfaceEvents::POWERUP_INGAME_ACTIVE, [this] { return !destroyed(); });
    // A gem can no longer be chosen once the level rounds up, and the darkness would stand over the win.
    addAppListener(events::Game::UPDATE, [this] {
        if (!m_spent && appBroadcast(events::ChapterState::ROUND_COMPLETE))
            destroy();
    });
    if (kind == Kind::CHARACTER)
        appBroadcast(events::GemManager::SPECIAL_POWERUP);
    appBroadcast(events::GemManager::DISABLE_HINTS);
}

void InGamePowerup::awake() {
    SpriteComponent::awake();
    Game::soundManager().playMusic(QVRSoundManager::MUSIC_POWERUP_INGAME_SELECT);
    appBroadcast(events::HourGlass::STOP_CLOCK);
    appBroadcast(events::ChapterState::SHOW_CHAPTER_MASK, this, -1, MASK_ALPHA);
}

void InGamePowerup::showBanner(Juggler& clock) {
    m_descriptionBanner = add<DescriptionBanner>();
    m_descriptionBanner->setPosition(Constants::center());
    m_bannerTween = tween(clock, m_descriptionBanner, 0.5).yTo(Constants::CenterY() - BANNER_RISE).ease(Ease::OUT);
}

void InGamePowerup::hideMask() {
    appBroadcast(events::ChapterState::HIDE_CHAPTER_MASK, this);
}

void InGamePowerupA::awake() {
    InGamePowerup::awake();
    showBanner(defaultJuggler());
    appBroadcast(events::GemManager::EXPLODE_NEXT_SELECTED_GEM);
    addAppListener(events::InGamePowerupA::HIDE, &InGamePowerupA::hide);
}

void InGamePowerupA::hide() {
    setSpent();
    hideMask();
    m_descriptionBanner->leave(defaultJuggler()).onComplete([this] { destroy(); });
}

void InGamePowerupA::onDestroy() {
    appBroadcast(events::GemManager::ENABLE_HINTS);
    appBroadcast(events::HourGlass::RESUME_CLOCK);
    returnToLevelMusic();
    hideMask();
}

InGamePowerupB::InGamePowerupB() : InGamePowerup(Kind::CHARACTER) {}

void InGamePowerupB::awake() {
    InGamePowerup::awake();
    // The character's pictures come in while the player chooses a gem, and the book opens.
    Level::assets().loadHeldBack(asset_folders::held_back::POWERUP);
    if (!Constants::isPhone()) {
        m_curtains = add<Curtains>(Curtains::BLUE);
        m_curtains->show();
    }
    showBanner(Level::juggler());
    addAppListener(events::InGamePowerupB::START, &InGamePowerupB::start);
    addAppListener(events::InGamePowerupB::FADE_MASK, [this] { hideMask(); });
    addAppListener(events::InGamePowerupB::HIDE, &InGamePowerupB::hide);
}

void InGamePowerupB::start(Gem* gem) {
    // One gem a use: a second start would call a second character onto the board.
    removeAppListener(events::InGamePowerupB::START);
    setSpent();
    m_gem = gem;
    m_bannerTween = m_descriptionBanner->leave(Level::juggler());
    add<PowerupTarget>(gem->position());
    delayCall(&InGamePowerupB::callCharacter, CHARACTER_DELAY);
}

void InGamePowerupB::callCharacter() {
    const PowerupShow* show = findPowerupShow(appBroadcast(events::ChapterState::GET_CHAPTER_ID).valueOr(""));
    if (!show) {
        platform::logError("Chapter didnt set for the Powerup in-game Character");
        hide();
        return;
    }
    m_characterCalled = true;
    m_baseCharacter = add<BasePowerupCharacter>(*m_gem.get(), *show);
}

void InGamePowerupB::hide() {
    hideMask();
    if (m_curtains)
        m_curtains->hide();
    after(defaultJuggler(), CLOSING_TIME, [this] { destroy(); });
}

void InGamePowerupB::onDestroy() {
    // One that the round-up ended before a gem was chosen leaves no armed tap behind.
    appBroadcast(events::GemManager::SPECIAL_POWERUP, false);
    hideMask();
    appBroadcast(events::GemManager::ENABLE_GEMS);
    appBroadcast(events::GemManager::ENABLE_HINTS);
    appBroadcast(events::HourGlass::RESUME_CLOCK);
    Level::assets().releaseHeldBack(asset_folders::held_back::POWERUP);
    // A character brings the music back itself; without one, nothing else would end the power-up's tune.
    if (!m_characterCalled)
        returnToLevelMusic();
}
