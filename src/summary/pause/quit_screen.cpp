#include "summary/pause/quit_screen.h"

#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "events/chapter_state.h"
#include "events/display_life.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "summary/lost_life.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"

namespace {

constexpr double HEART_DELAY = 0.35;
constexpr double TITLE_DELAY = 0.4;
constexpr double DROP_TIME = 0.6;
constexpr double BREAK_AT = 1.8;
constexpr double OFFER_AT = 2.9;
constexpr double MOVE_TIME = 0.4;

// From the top of the stage.
constexpr double TITLE_FIRST_CENTER = 190;
constexpr double TITLE_LAST_TOP = 15;
constexpr double TITLE_HEIGHT = 110;
constexpr double TITLE_MARGIN = 16;
// From its middle.
constexpr double HEART_LAST_Y = -170;
constexpr double CHARACTER_X = -10;
// From its bottom.
constexpr double BUTTON_GAP = 75;
constexpr int BUTTON_WIDTH = 400;
constexpr int BUTTON_HEIGHT = 90;

} // namespace

void QuitScreen::awake() {
    SpriteComponent::awake();
    touchable = true;
    setPosition(Constants::center());
    Game::soundManager().playMusic(QVRSoundManager::MUSIC_LOSE_LIFE);
    Game::soundManager().playSfx(QVRSoundManager::SFX_LOSE_LIFE);

    // Before play has started there is no mark yet, and closing the app now would save the life.
    Game::saveManager().saveProgress()->wasPlaying = true;
    Game::saveManager().pushData();

    m_title = add<TextField>(Constants::GameWidth() - 2 * TITLE_MARGIN, TITLE_HEIGHT, upperPhrase("youloseaLife"),
                             Styles::bigDarkYellowOrange)
                  ->centeredAt(0, 0);
    m_heart = add<BreakingHeart>(defaultJuggler());
    dropIn(m_heart, HEART_DELAY, 0);
    dropIn(m_title, TITLE_DELAY, TITLE_FIRST_CENTER - Constants::CenterY());

    addAppListener(events::DisplayLife::UPDATE_LIFE, [this] { m_heart->shatter(); });
    delayCall(&QuitScreen::breakHeart, BREAK_AT);
    delayCall(&QuitScreen::offerToGoOn, OFFER_AT);
}

void QuitScreen::dropIn(DisplayObject* part, double delay, double restY) {
    part->y = restY - Constants::GameHeight();
    tween(defaultJuggler(), part, DROP_TIME).delay(delay).yTo(restY).ease(Ease::OUT);
}

void QuitScreen::breakHeart() {
    removeAppListener(events::DisplayLife::UPDATE_LIFE);
    m_heart->takeLife();
    m_title->setText(upperPhrase("livesRemaining"));
}

void QuitScreen::offerToGoOn() {
    Juggler& clock = defaultJuggler();
    const double edge = Constants::CenterY();
    tween(clock, m_heart, MOVE_TIME).yTo(HEART_LAST_Y).ease(Ease::OUT);
    tween(clock, m_title, MOVE_TIME).yTo(TITLE_LAST_TOP + TITLE_HEIGHT / 2 - edge).ease(Ease::OUT);

    Image* character = addChild(makeSadCharacter(*this));
    character->x = CHARACTER_X;
    auto* button = add<BaseButton>(
        phrase("continue"), [this] { goOn(); }, BUTTON_WIDTH, BUTTON_HEIGHT, BaseButton::COLOR_GOLD,
        BaseButton::NO_ICON, 48);

    for (DisplayObject* part : std::initializer_list<DisplayObject*>{character, button}) {
        part->visible = false;
        part->y = edge + BUTTON_HEIGHT / 2.0;
        tween(clock, part, MOVE_TIME)
            .delay(MOVE_TIME)
            .yTo(edge - BUTTON_GAP - BUTTON_HEIGHT / 2.0)
            .ease(Ease::OUT_BACK)
            .onStart([part] { part->visible = true; });
    }
}

void QuitScreen::goOn() {
    if (m_onContinue) {
        m_onContinue();
        return;
    }
    Game::setState(Screens::LOADING_BACK,
                   {.bookId = appBroadcast(events::ChapterState::GET_BOOK).valueOr(""),
                    .chapterId = appBroadcast(events::ChapterState::GET_CHAPTER_ID).valueOr("")});
}
