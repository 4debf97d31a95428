/*
 * Shows the stars towards the next level, hands out free ones on GET_NEXT_FREE_STAR, and plays the
 * level-up scene on LEVEL_UP_ANIMATION. In that scene levelUp() raises the row, sends its stars
 * into the level text as orbs, lets reachNextLevel() replace m_rank, and slides in a new row. Row
 * places, titles and texts are worked out from m_rank at the moment of the call, so the order of
 * these steps matters. While the scene runs the component lies on top of its parent's children; at
 * the end it goes back to index 1.
 */
#include "summary/win/summary_stars.h"

#include "core/animation/ossel_component.h"
#include "engine/assets/asset_manager.h"
#include "engine/random.h"
#include "engine/text/text_field.h"
#include "events/game.h"
#include "events/summary.h"
#include "events/summary_stars.h"
#include "hud/objective/summary_star.h"
#include "services/game.h"
#include "summary/win/rewards.h"
#include "summary/win/summary.h"
#include "ui/effects/fx_burst.h"
#include "ui/popups/backdrop.h"
#include "ui/stage/scenery.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double WAKE_GAP = 0.08;
constexpr double ROW_MARGIN = 20;
// The level text, from the middle of the stage.
constexpr double TEXT_RESTING_Y = -50;
// The text is laid out at the size it has in the level-up scene and rests at a quarter of that.
constexpr double TEXT_RESTING_SCALE = 0.25;
constexpr double TEXT_RAISED_Y = -100;
constexpr double TEXT_SHAKE = 0.05;

constexpr double TIME_LEVELUP_INTRO = Summary::TIME_LEVELUP_INTRO;
constexpr double TIME_PAUSE_REWARDS = Summary::TIME_PAUSE_REWARDS;
constexpr int CHUNK_BURSTS = 12;
// Around the raised level text: relative to the middle of the stage it spans x from -300 to 300
// and y from -150 to -50, with the text at -100.
constexpr Rect CHUNK_AREA{-300, -150, 600, 100};

// Used for the level text and for its white copy in explode(), so that both have the same box and
// centre.
TextField* addLevelText(Sprite& parent, const std::string& text, const TextFieldStyle& style, double y) {
    return parent.add<TextField>(Constants::GameWidth(), style.size + 30, text, style)
        ->centeredAt(Constants::CenterX(), Constants::CenterY() + y);
}

} // namespace

void SummaryStars::awake() {
    SpriteComponent::awake();
    buildRow(RESTING, 0);
    m_levelText = addLevelText(*this, upperPhrase("titleLevel", m_rank.level), Styles::summaryLevel, TEXT_RESTING_Y);
    m_levelText->setScale(0);
    m_levelText->alpha = 0;
    tween(defaultJuggler(), m_levelText, 0.5).fadeTo(1).scaleTo(TEXT_RESTING_SCALE).ease(Ease::OUT_BACK);
    // Leaves time for the row to wake: with ten stars the last one wakes at 9 * 0.08 = 0.72
    // seconds and the summary goes on at 1.5.
    after(defaultJuggler(), m_rank.needed * 0.1 + 0.5, [] { appBroadcast(events::Summary::PROCESS_NEXT_STEP); });

    addAppListener(events::SummaryStars::GET_NEXT_FREE_STAR, &SummaryStars::nextFreeStar);
    // The sender's callback runs once the whole scene is over, when m_row already holds the next
    // level's stars.
    addAppListener(events::SummaryStars::LEVEL_UP_ANIMATION,
                   [this](Callback onEnd) { levelUp().run(*this, std::move(onEnd)); });
}

// A long row shrinks to stay on the stage: ten stars a hundred apart would not fit on a phone.
SummaryStars::RowLayout SummaryStars::fitted(RowLayout layout) const {
    // Ten raised stars take 100 * 10 = 1000. On a stage 640 wide the share is 620 / 1000 = 0.62,
    // which gives a pitch of 62 and a scale of 0.434. A row that fits keeps a share of 1.
    const double share = std::min(1.0, (Constants::GameWidth() - ROW_MARGIN) / (layout.pitch * m_rank.needed));
    return {layout.pitch * share, layout.drop, layout.scale * share};
}

Point SummaryStars::placeOf(int star, const RowLayout& layout) const {
    // Centres the row: five stars at a pitch of 60 stand at -120, -60, 0, 60 and 120 from the
    // middle. The division by 2.0 keeps the half for an even number; four stars begin at -1.5
    // pitches.
    const double x = Constants::CenterX() + (star - (m_rank.needed - 1) / 2.0) * fitted(layout).pitch;
    return {std::round(x), Constants::CenterY() + layout.drop};
}

void SummaryStars::buildRow(const RowLayout& layout, double shift) {
    // Only forgets the old stars and does not destroy them; levelUp() has handed them to sendOrb()
    // before it builds a new row.
    m_row.clear();
    for (int i = 0; i < m_rank.needed; ++i)
        m_row.push_back(add<SummaryStar>(SummaryStar::Settings{.active = i < m_rank.gained,
                                                               .position = placeOf(i, layout) + Point{shift, 0},
                                                               .wakeDelay = i * WAKE_GAP,
                                                               .scale = fitted(layout).scale,
                                                               .glowOnShow = shift == 0,
                                                               .last = i == m_rank.needed - 1}));
}

// The places come from m_rank.needed, so m_row must have been built for the current rank.
void SummaryStars::moveRow(const RowLayout& layout, Ease ease) {
    for (int i = 0; i < std::ssize(m_row); ++i)
        tween(defaultJuggler(), m_row[i], TIME_LEVELUP_INTRO)
            .moveTo(placeOf(i, layout))
            .scaleTo(fitted(layout).scale)
            .ease(ease);
}

SummaryStar* SummaryStars::nextFreeStar() const {
    // The first star from the left that is not active, or null if the row is full or has been
    // emptied. Asking reserves nothing: the same star comes back until it is activated.
    const auto free = std::ranges::find(m_row, false, &SummaryStar::isActived);
    return free == m_row.end() ? nullptr : *free;
}

Script SummaryStars::levelUp() {
    Juggler& clock = defaultJuggler();
    // Adding it again moves it in front of its siblings, so that the darkness covers them too.
    parent()->addChild(this);
    Game::soundManager().fadeMusic(0.2, 4);
    scenery::playSfx(QVRSoundManager::SFX_LEVELUP);
    auto* darkness = make<Backdrop>(0);
    // At the very back of this component, behind the row and the level text.
    addChildAt(darkness, 0);
    tween(clock, darkness, 0.2).fadeTo(0.7);

    addAppListener(events::Game::UPDATE, [this] { m_levelText->rotation = randomReal(-TEXT_SHAKE, TEXT_SHAKE); });
    TextField* oldRank = addRankTitle(m_rank.level);
    oldRank->setScale(0);
    tween(clock, oldRank, TIME_LEVELUP_INTRO).scaleTo(1).fadeTo(1);
    moveRow(RAISED, Ease::OUT_BACK);
    // Only this tween is awaited; the row and the old title take equally long.
    co_await tween(clock, m_levelText, TIME_LEVELUP_INTRO)
        .scaleTo(1)
        .yTo(Constants::CenterY() + TEXT_RAISED_Y)
        .ease(Ease::OUT_BACK);

    scenery::playSfx(QVRSoundManager::SFX_MOVING_TEXT_2);
    // Empties m_row before the stars go, so that nextFreeStar() cannot return one that is about to
    // be destroyed.
    for (SummaryStar* star : std::exchange(m_row, {}))
        sendOrb(star).run(*this);
    // As long as an orb needs: 0.6 seconds to appear and 0.4 to fly.
    co_await Pause{clock, 1};

    // Has to stop before reachNextLevel() straightens the text, or the next update would tilt it
    // again.
    removeAppListener(events::Game::UPDATE);
    // The white copy keeps the angle that the shake had reached.
    const double lastShake = m_levelText->rotation;
    // Comes before explode() and the new title, which read the new level from m_rank, and
    // explode() also copies the enlarged scale set here.
    reachNextLevel();
    explode(lastShake);
    TextField* newRank = addRankTitle(m_rank.level);
    tween(clock, oldRank, TIME_LEVELUP_INTRO).fadeTo(0).ease(Ease::IN);
    tween(clock, newRank, TIME_LEVELUP_INTRO).fadeTo(1).ease(Ease::OUT);
    co_await tween(clock, m_levelText, 1).scaleTo(1);

    // Built for the new rank one stage width to the right, so the row enters from the side as
    // moveRow() takes it to its raised places.
    buildRow(RAISED, Constants::GameWidth());
    moveRow(RAISED, Ease::LINEAR);
    co_await Pause{clock, TIME_PAUSE_REWARDS};

    Game::soundManager().playMusic(QVRSoundManager::MUSIC_SUMMARY);
    scenery::playSfx(QVRSoundManager::SFX_MOVING_TEXT_1);
    moveRow(RESTING, Ease::OUT);
    tween(clock, newRank, TIME_LEVELUP_INTRO).scaleTo(0).fadeTo(0).ease(Ease::OUT);
    tween(clock, darkness, TIME_LEVELUP_INTRO).fadeTo(0);
    co_await tween(clock, m_levelText, TIME_LEVELUP_INTRO)
        .scaleTo(TEXT_RESTING_SCALE)
        .yTo(Constants::CenterY() + TEXT_RESTING_Y)
        .ease(Ease::OUT);

    // The tweens of the darkness and the new title have run as long as the one just awaited, and
    // the old title faded out earlier.
    darkness->destroy();
    oldRank->destroy();
    newRank->destroy();
    // Back just above the summary's backdrop.
    parent()->setChildIndex(this, 1);
}

// Looks up the title by number, "levelTitle7" for level 7. It starts invisible, and the caller
// fades it in.
TextField* SummaryStars::addRankTitle(int level) {
    const TextFieldStyle style{
        .size = 40,
        .color = 0xEECA34,
        .nativeFilters = {DropShadowFilter{.distance = 1, .angle = 90, .blurX = 2, .blurY = 2, .strength = 3}}};
    auto* title = add<TextField>(Constants::CenterX(), 100, phrase("levelTitle" + std::to_string(level)), style);
    title->centeredAt(Constants::CenterX(), Constants::CenterY())->alpha = 0;
    return title;
}

// The star turns into a ball of light, which flies into the level text.
Script SummaryStars::sendOrb(SummaryStar* star) {
    Juggler& clock = defaultJuggler();
    Image* orb = addChild(scenery::image(*this, "orb"));
    orb->setPosition(star->position());
    orb->setScale(0.7);
    orb->alpha = 0;
    Image* ring = addChild(scenery::image(*this, "star_fx_circle"));
    ring->setPosition(star->position());
    ring->setScale(0.3);
    tween(clock, ring, 0.6).scaleTo(0.6).fadeTo(0);
    co_await tween(clock, orb, 0.6).fadeTo(1);

    ring->destroy();
    // The star goes only once the orb has fully appeared in its place.
    star->fadeAndDestroy();
    co_await tween(clock, orb, 0.4).moveTo(m_levelText->position()).ease(Ease::IN);
    orb->destroy();
}

void SummaryStars::reachNextLevel() {
    const PlayerConfig& config = Game::config().playerConfig;
    const std::vector<int>& steps = config.levelStarProgressArray;
    const int level = m_rank.level + 1;
    // The array holds the stars needed per level, starting with level 1, and its last entry serves
    // for all higher levels. With {2, 3, 5}, level 2 reads index 1 and needs 3; level 9 is capped
    // at index 2 and needs 5. The array must have at least one entry.
    m_rank = {.level = level, .needed = steps[std::min<size_t>(level, steps.size()) - 1]};
    for (const std::string& reward : rewards::of(config.getLevelItem(level)))
        appBroadcast(events::Summary::PUSH_REWARD, reward);

    m_levelText->setText(upperPhrase("titleLevel", level));
    m_levelText->rotation = 0;
    // Enlarged at a stroke; levelUp() then shrinks it back to 1 within a second.
    m_levelText->setScale(1.5);
}

void SummaryStars::explode(double angle) {
    Juggler& clock = defaultJuggler();
    const AssetManager& store = Level::assets();
    scenery::playSfx(QVRSoundManager::SFX_MOVING_TEXT_1);

    auto* boom = make<OsselComponent>(store.getSkeleton("summary_glow_skeleton"), store, "boom", "boom",
                                      OsselComponent::DESTROY);
    boom->setPosition(Constants::center() + Point{0, TEXT_RESTING_Y});
    // Takes the level text's index and so lies directly behind it.
    addChildAt(boom, getChildIndex(m_levelText));

    TextField* white = addLevelText(*this, upperPhrase("Summarylevel", m_rank.level),
                                    Styles::summaryLevel.withColor(WHITE).withFilters({}), TEXT_RAISED_Y);
    // Starts at the text's own scale and shrinks to 1 in the same second, so the white copy stays
    // on the text while it fades.
    white->setScale(m_levelText->scaleX);
    white->rotation = angle;
    tween(clock, white, 1).scaleTo(1).fadeTo(0).onComplete([white] { white->destroy(); });

    auto* flash = add<Quad>(Constants::GameWidth(), Constants::GameHeight());
    flash->blendMode = BlendMode::ADD;
    tween(clock, flash, 0.4).fadeTo(0).onComplete([flash] { flash->destroy(); });

    for (int i = 0; i < CHUNK_BURSTS; ++i) {
        const char* chunk = randomReal() > 0.5 ? "fx_levelupChunk_01" : "fx_levelupChunk_02";
        const Point at{randomReal(CHUNK_AREA.x, CHUNK_AREA.right()), randomReal(CHUNK_AREA.y, CHUNK_AREA.bottom())};
        add<FxBurst>(Constants::center() + at, "fx_levelup_chunk", chunk, 0.2, store, store);
    }
}
