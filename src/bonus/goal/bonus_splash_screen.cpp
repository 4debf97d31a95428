/*
 * Shows the goal of the bonus game and counts hits towards it. playIntro builds the splash and
 * leaves the gem icon in m_gemIcon, showBonusUI turns that icon into the socket row and adds the
 * time bar, and only then can fillSocket be called. Hits are counted at once in m_hits, while the
 * gems drop one after another behind them in m_filled. When the row is full, GOAL_COMPLETE goes
 * out.
 */
#include "bonus/goal/bonus_splash_screen.h"

#include "bonus/bonus_rules.h"
#include "bonus/goal/bonus_socket.h"
#include "bonus/goal/time_bar.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "events/bonus.h"
#include "events/chapter_state.h"
#include "services/constants.h"
#include "services/level.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

namespace {

// From the middle of the stage.
constexpr double TITLE_Y = -237;
constexpr double MATCH_Y = -139;
constexpr double GEM_Y = 106;
constexpr double ICON_SCALE = 1.5;

constexpr double SOCKET_ROW_Y = 130;
// Seconds between two gems. A gem takes 0.2 to land, so in a quick series the next one starts
// while the last is still falling.
constexpr double SOCKET_GAP = 0.15;
// The row and the bar are made for a tablet's width: on a phone the screen shrinks and moves to the middle.
constexpr PerDevice<double> ROW_SCALE{.phone = 0.6, .tablet = 1};
constexpr PerDevice<double> ROW_SHIFT{.phone = 130, .tablet = 0};

TextFieldStyle gemNameStyle() {
    return {.size = 37,
            .letterSpacing = 2,
            .nativeFilters = {DropShadowFilter{
                .distance = 5, .angle = 90, .color = 0x12181B, .blurX = 7, .blurY = 7, .strength = 6000}}};
}

TextField* makeText(Object& owner, double width, double height, std::string text, TextFieldStyle style) {
    return owner.make<TextField>(width, height, std::move(text), std::move(style))->centeredAt(0, 0);
}

} // namespace

// Both answers are used unchecked, so the chapter state and the boss must be listening before this
// screen wakes.
void BonusSplashScreen::awake() {
    SpriteComponent::awake();
    m_gemName = bonus_rules::gemName(*appBroadcast(events::ChapterState::GET_CHAPTER_ID).value());
    m_socketCount = bonus_rules::socketCount(*appBroadcast(events::BonusCharacter::GET_HEALTH).value());
    m_splash = add<Sprite>();
    m_splash->setPosition(Constants::center());
}

// Each step waits for the one before: 2.25 seconds for the title, then 0.25 for each of the three
// pieces, 3 seconds in all.
Script BonusSplashScreen::playIntro() {
    Juggler& clock = Level::juggler();
    const std::string titleText = utf8::upper(*appBroadcast(events::Bonus::GET_BONUS_TITLE).value());
    TextField* title = makeText(*this, Constants::GameWidth(), 50, titleText, Styles::whiteBlack.withSize(38));
    m_splash->addChild(title)->setScale(0.4);
    co_await tween(clock, title, 0.2).scaleTo(0.95).ease(Ease::OUT);
    co_await tween(clock, title, 1.8).scaleTo(1);
    co_await tween(clock, title, 0.25).yTo(TITLE_Y).ease(Ease::OUT);

    co_await enter(makeText(*this, 600, 150, upperPhrase("match"), Styles::bonusMatch), 0.45, MATCH_Y, clock);
    co_await enter(makeText(*this, 400, 200, std::to_string(m_socketCount), Styles::bonusCount), 0.6, 0, clock);

    auto* gem = make<Sprite>();
    m_gemIcon = gem->addChild(BonusSocket::makeGem(*gem, m_gemName));
    m_gemIcon->setScale(ICON_SCALE);
    gem->addChild(makeText(*gem, 400, 100, upperPhrase(m_gemName), gemNameStyle()))->y = m_gemIcon->height() - 15;
    co_await enter(gem, 0.5, GEM_Y, defaultJuggler());
}

Script BonusSplashScreen::enter(DisplayObject* piece, double fromScale, double toY, Juggler& clock) {
    m_splash->addChild(piece);
    piece->setScale(fromScale);
    co_await tween(clock, piece, 0.25).yTo(toY).scaleTo(1).ease(Ease::OUT);
}

Script BonusSplashScreen::showBonusUI() {
    // Taken out of the splash so that it does not fade with it. The new position is where it stood
    // already, GEM_Y below the middle.
    addChild(m_gemIcon);
    m_gemIcon->setPosition(Constants::center() + Point{0, GEM_Y});
    co_await tween(defaultJuggler(), m_splash, 0.3).fadeTo(0);
    m_splash->destroy();

    setScale(*ROW_SCALE);
    x = *ROW_SHIFT;
    co_await showSockets();
    co_await showTimeBar();
}

Script BonusSplashScreen::showTimeBar() {
    m_timeBar = add<TimeBar>();
    m_timeBar->alpha = 0;
    tween(defaultJuggler(), m_timeBar, 0.3).fadeTo(1).onComplete([this] { m_timeBar->playIntro(); });
    // Covers the 0.3 of the fade and the 0.5 that TimeBar::playIntro takes to fill the bar. If
    // either changes, this must follow, or play could begin with the bar half full.
    co_await Pause{defaultJuggler(), 0.8};
}

Script BonusSplashScreen::showSockets() {
    m_socketRow = make<Sprite>();
    // At the bottom, so that the gem icon fades out over the sockets.
    addChildAt(m_socketRow, 0);
    for (int i = 0; i < m_socketCount; ++i)
        m_sockets.push_back(m_socketRow->add<BonusSocket>(m_gemName));
    // All sockets still lie on one spot, at the icon's place and scale, so the cross-fade looks
    // like the gem becoming a socket.
    m_socketRow->setPosition(m_gemIcon->position());
    m_socketRow->setScale(m_gemIcon->scaleX);
    m_socketRow->alpha = 0;
    tween(Level::juggler(), m_gemIcon, 0.35).fadeTo(0);
    co_await tween(defaultJuggler(), m_socketRow, 0.35).fadeTo(1);
    m_gemIcon->destroy();

    // Spreads the sockets evenly about the row's middle: five go to -100, -50, 0, 50 and 100, four
    // to -75, -25, 25 and 75.
    for (int i = 0; i < m_socketCount; ++i)
        tween(Level::juggler(), m_sockets[i], 0.35)
            .xTo(BonusSocket::WIDTH * (i - (m_socketCount - 1) / 2.0))
            .ease(Ease::OUT);
    co_await tween(defaultJuggler(), m_socketRow, 0.3)
        .moveTo(Constants::CenterX(), SOCKET_ROW_Y)
        .scaleTo(1)
        .ease(Ease::OUT);
}

void BonusSplashScreen::fillSocket() {
    // Hits beyond the goal are dropped, which also keeps GOAL_COMPLETE from being sent twice.
    if (m_hits == m_socketCount)
        return;
    // The last hit stops the countdown at once, so time cannot run out while gems are still
    // dropping.
    if (++m_hits == m_socketCount)
        m_timeBar->stopped = true;
    // A running chain picks up the new hit by itself. Starting a second one would fill sockets
    // without the gap.
    if (!m_filling)
        fillNext();
}

void BonusSplashScreen::fillNext() {
    m_filling = m_filled < m_hits;
    if (m_filling) {
        // Adding the socket again raises it above its neighbours, so its oversized gem falls in
        // front of them.
        m_socketRow->addChild(m_sockets[m_filled++])->fillSocket();
        delayCall(&BonusSplashScreen::fillNext, SOCKET_GAP);
    } else if (m_filled == m_socketCount) {
        appBroadcast(events::BonusSplashScreen::GOAL_COMPLETE);
    }
}
