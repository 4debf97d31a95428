/*
 * Plays the loss of a life as a timed script, in coordinates whose origin is the middle of the
 * stage. awake() starts play(), which drops the heart and the title in, waits, lets the heart
 * break, and then brings up the hero and the button. The life is taken inside the break, when the
 * flare's tween starts, so the saved count and the number on the heart change together. Movements
 * run on clock(), while the waits between the steps run on the default juggler. The signals
 * rearranged and offered tell the owner how far the scene has come.
 */
#include "summary/lost_life.h"

#include "core/animation/ossel_component.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/random.h"
#include "engine/text/text_field.h"
#include "events/chapter_state.h"
#include "events/display_life.h"
#include "models/books.h"
#include "services/game.h"
#include "services/level.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"

namespace {

constexpr std::pair<std::string_view, const char*> SAD_CHARACTERS[] = {
    {books::BOOK_OZ, "sadDorothypng"},
    {books::BOOK_DRACULA, "Dracula_sm"},
    {books::BOOK_PAN, "sadPan"},
    {books::BOOK_JUNGLE_BOOK, "sadMowgli"},
};
constexpr const char* SAD_ALICE = "sadAliceScaled";

constexpr double FLARE_TIME = 0.3;
constexpr double SHAKE_REACH = 10;
constexpr int CHUNK_EMITTERS = 10;
constexpr double CHUNK_TIME = 0.1;

// Seconds from the start of play(). The heart lands at 0.35 + 0.6 = 0.95 and the title at 0.4 +
// 0.6 = 1.0, so as long as the clocks run together both lie still when the break comes at 1.8.
constexpr double HEART_DELAY = 0.35;
constexpr double TITLE_DELAY = 0.4;
constexpr double DROP_TIME = 0.6;
constexpr double BREAK_AT = 1.8;
constexpr double OFFER_AT = 2.9;
constexpr double MOVE_TIME = 0.4;

// From the top of the stage.
constexpr double TITLE_LAST_TOP = 15;
// From its middle.
constexpr double HEART_LAST_Y = -170;
constexpr double CHARACTER_X = -10;
// From its bottom.
constexpr double BUTTON_GAP = 75;
constexpr int BUTTON_HEIGHT = 90;

// The running level's hero, in low spirits, with the pivot at the feet.
Image* makeSadCharacter(Object& owner) {
    const std::string book = appBroadcast(events::ChapterState::GET_BOOK).valueOr("");
    const char* texture = SAD_ALICE;
    for (const auto& [bookId, name] : SAD_CHARACTERS)
        if (bookId == book)
            texture = name;

    auto* character = owner.make<Image>(Level::assets().getTexture(texture));
    character->setPivot(character->width() / 2, character->height());
    return character;
}

} // namespace

BreakingHeart::BreakingHeart(Juggler& clock, bool staysBroken, double livesY)
    : m_clock(clock), m_staysBroken(staysBroken), m_group(add<Sprite>()) {
    m_heart = m_group->add<Image>(Game::assets().getTexture("ui_display_life_heart"));
    m_heart->centerPivot();
    const std::string lives = std::to_string(Game::saveManager().life());
    m_lives =
        m_group->add<TextField>(250, Styles::bigYellow.size + 20, lives, Styles::bigYellow)->centeredAt(0, livesY);
    const AssetManager& store = Level::assets();
    m_flare = m_group->add<Image>(store.getTexture("summary_heartFlash"));
    m_flare->centerPivot();
    m_flare->visible = false;

    const Rect area = m_heart->bounds();
    for (int i = 0; i < CHUNK_EMITTERS; ++i) {
        const Texture chunk = store.getTexture(randomChance(0.5) ? "fx_levelupChunk_01" : "fx_levelupChunk_02");
        auto* emitter = m_group->add<ParticleEmitter>(store.getParticleConfig("fx_levelup_chunk"), chunk, m_clock);
        emitter->emitterX = randomReal(area.x, area.right());
        emitter->emitterY = randomReal(area.y, area.bottom());
        m_chunks.push_back(emitter);
    }
}

void BreakingHeart::shatter(bool takingLife) {
    m_flare->visible = true;
    // Set back to full, since an earlier break has faded it to 0, and a followed change of the
    // lives can come before the scene's own break.
    m_flare->alpha = 1;
    tween(m_clock, m_flare, FLARE_TIME)
        .fadeTo(0)
        .ease(Ease::IN)
        .onStart([this, takingLife] {
            // Deaf first, or the life it takes would break it a second time.
            struck.emit();
            if (takingLife)
                takeLife();
            // Read after the life is taken: a heart that showed 3 now shows 2. Without taking one,
            // it shows whatever count the save holds by then.
            m_lives->setText(std::to_string(Game::saveManager().life()));
        })
        .onProgress([this](double progress) { shake(progress); });
    for (ParticleEmitter* emitter : m_chunks)
        emitter->start(CHUNK_TIME);
    showBreak();
}

// Closing the app from here on must not cost a second life at the next start, so the play mark goes with the life and
// both are saved at once.
void BreakingHeart::takeLife() {
    SaveManager& save = Game::saveManager();
    // First, since changing the lives may save already.
    if (SaveProgress* progress = save.saveProgress())
        progress->wasPlaying = false;
    save.setLife(save.life() - 1);
    save.pushDataNow();
}

void BreakingHeart::shake(double progress) {
    // Shrinks to nothing as the flare fades: up to 10 either way at progress 0, 5 at 0.5, and
    // exactly 0 at 1, which puts the group back in its place.
    const double reach = SHAKE_REACH * (1 - progress);
    m_group->x = randomReal(-reach, reach);
    m_group->y = randomReal(-reach, reach);
}

void BreakingHeart::showBreak() {
    if (m_break) {
        m_group->addChild(m_break);
        m_break->play("start");
        return;
    }
    const AssetManager& store = Level::assets();
    auto* heartBreak =
        m_group->add<OsselComponent>(store.getSkeleton("HeartBreak_skeleton"), store, "mc_heartBreak", "start",
                                     m_staysBroken ? OsselComponent::NONE : OsselComponent::DESTROY);
    // Only this kind is remembered. The other destroys itself when its break is over, so a pointer
    // kept to it would dangle; a further break makes a new one.
    if (m_staysBroken)
        m_break = heartBreak;
}

void LostLifeScene::awake() {
    SpriteComponent::awake();
    touchable = true;
    Game::soundManager().playMusic(QVRSoundManager::MUSIC_LOSE_LIFE);
    Game::soundManager().playSfx(QVRSoundManager::SFX_LOSE_LIFE);
    play().run(*this);
}

Juggler& LostLifeScene::clock() const {
    return m_entrance.onLevelClock ? Level::juggler() : defaultJuggler();
}

Script LostLifeScene::play() {
    Juggler& clock = this->clock();
    // Children added later are drawn on top, so the flag decides whether the heart is made before
    // the title or after it.
    const bool titleOverHeart = m_entrance.titleOverHeart;
    if (titleOverHeart)
        m_heart = add<BreakingHeart>(clock, m_entrance.heartStaysBroken, m_entrance.livesY);
    // As wide as the stage and as deep as the words need.
    const TextFieldStyle& titleStyle = Styles::bigDarkYellowOrange;
    auto* title = add<TextField>(Constants::GameWidth(), titleStyle.size, upperPhrase("youloseaLife"), titleStyle)
                      ->autoSized(AutoSize::VERTICAL)
                      ->centeredAt(0, 0);
    if (!titleOverHeart)
        m_heart = add<BreakingHeart>(clock, m_entrance.heartStaysBroken, m_entrance.livesY);
    // The first strike, whether from a change of the lives or from the script, ends the following
    // until showNextChange() is called again.
    m_heart->struck.connect(this, [this] { removeAppListener(events::DisplayLife::UPDATE_LIFE); });
    dropIn(m_heart, HEART_DELAY, 0, Constants::GameHeight(), true);
    if (m_entrance.titleByTopEdge) {
        // The stage's top lies CenterY() above the origin, and the title's y is that of its
        // middle, hence pivotY on top of titleY. The fall passed on is the distance between the
        // two places, so dropIn() arrives at startY again when it subtracts it from restY.
        const double restY = m_entrance.titleY + title->pivotY - Constants::CenterY();
        const double startY = -(Constants::GameHeight() + Constants::CenterY() + title->pivotY + m_entrance.titleY);
        dropIn(title, TITLE_DELAY, restY, restY - startY, !titleOverHeart);
    } else {
        dropIn(title, TITLE_DELAY, m_entrance.titleY - Constants::CenterY(),
               Constants::GameHeight() + m_entrance.titleFall, !titleOverHeart);
    }
    if (m_entrance.followsLives)
        showNextChange();
    // The waits between the steps go on during a pause, and over a level what they start waits for its clock.
    co_await Pause{defaultJuggler(), BREAK_AT};

    m_heart->shatter(true);
    title->setText(upperPhrase("livesRemaining"));
    co_await Pause{defaultJuggler(), OFFER_AT - BREAK_AT};

    // Added before the button, so that the button covers the feet, which come to rest at the
    // height of its middle.
    Image* character = addChild(makeSadCharacter(*this));
    character->x = CHARACTER_X;
    riseIn(character);
    Tween& offer = riseIn(add<BaseButton>(m_offer.label, m_offer.onPress, m_offer.width, BUTTON_HEIGHT,
                                          BaseButton::COLOR_GOLD, BaseButton::NO_ICON, m_offer.fontSize));
    tween(clock, m_heart, MOVE_TIME).yTo(HEART_LAST_Y).ease(Ease::OUT);
    tween(clock, title, MOVE_TIME).yTo(TITLE_LAST_TOP + title->pivotY - Constants::CenterY()).ease(Ease::OUT);
    rearranged.emit();
    co_await offer;
    offered.emit();
}

void LostLifeScene::showNextChange() {
    addAppListener(events::DisplayLife::UPDATE_LIFE, [this] { m_heart->shatter(false); });
}

void LostLifeScene::dropIn(DisplayObject* part, double delay, double restY, double fall, bool hidden) {
    part->y = restY - fall;
    part->visible = !hidden;
    tween(clock(), part, DROP_TIME).delay(delay).yTo(restY).ease(Ease::OUT).onStart([part] { part->visible = true; });
}

// The delay equals the time in which the heart and the title clear the space. A part starts with
// its y 45 below the bottom edge, just out of sight for a button, and ends 75 + 45 = 120 above
// that edge. It stays hidden until it moves, since the hero stands on that point and could stick
// up into the stage.
Tween& LostLifeScene::riseIn(DisplayObject* part) {
    const double edge = Constants::CenterY();
    part->visible = false;
    part->y = edge + BUTTON_HEIGHT / 2.0;
    return tween(clock(), part, MOVE_TIME)
        .delay(MOVE_TIME)
        .yTo(edge - BUTTON_GAP - BUTTON_HEIGHT / 2.0)
        .ease(Ease::OUT_BACK)
        .onStart([part] { part->visible = true; });
}
