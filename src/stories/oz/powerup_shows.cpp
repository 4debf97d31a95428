#include "stories/oz/parts.h"

#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/random.h"
#include "powerups/powerup_character.h"
#include "services/board_geometry.h"
#include "services/constants.h"

#include <cmath>

namespace oz {
namespace {

using Stage = BasePowerupCharacter;

constexpr double SWEEP_STEP = 0.15;
constexpr double DEGREE = PI / 180;

// A tornado gathers over the book and sweeps three rows.
Script IGPOz1(Stage& stage) {
    MovieClip* tornado = stage.figure("b02_ch00_tornado_powerup_0");
    tornado->setScale(1);
    tornado->alpha = 0;
    co_await stage.wait(Stage::ENTRY_DELAY);
    stage.move(tornado, 1).fadeTo(1);
    co_await stage.wait(1.5);
    co_await stage.frames(tornado);
    co_await stage.leaveBook();

    stage.fadeMask();
    // The tornado that sweeps the board (m_twister).
    MovieClip* twister = stage.overBoard(stage.loopingProp("b02_ch00_tornado_powerup_result_"));
    twister->setPosition(-twister->width(),
                         BoardGeometry::TABLE_Y() - (stage.line() + 1) * BoardGeometry::TABLE_SHIFT() / 2.0);
    const Handle<Tween> sweep = stage.move(twister, 5).xTo(Constants::GameWidth() + twister->width());
    co_await stage.wait(2);
    stage.blastRows(SWEEP_STEP);
    co_await sweep;
}

// Three fliers side by side dive down three columns: the crows' or the monkeys' trio (m_crowContainer, m_barrel).
Script dive(Stage& stage, MovieClip* (*makeFlier)(Stage&, Point)) {
    auto* trio = stage.make<Sprite>();
    for (const int x : {-40, 0, 40})
        trio->addChild(makeFlier(stage, {x, 0}));
    const Handle<Tween> fall = stage.fallDownColumn(trio);
    co_await stage.wait(1.2);
    stage.blastColumns(SWEEP_STEP);
    co_await fall;
}

// One fan of the crows that burst from the book, a group by its name. Its headings are in degrees, anticlockwise
// from the right.
struct CrowFan {
    std::string_view group;
    int count;
    // The crows leave in turn, the first in this place.
    int firstPlace;
    double from;
    double to;
    std::string_view flap;
    double mirror;
    // Brings the picture's beak round to the heading.
    double turn;
};

constexpr CrowFan CROW_FANS[] = {{"IGPOz2Crow.LEFT", 20, 0, 125, 190, "crow_flap1_", 1, 215},
                                 {"IGPOz2Crow.LEFT_CENTER", 10, 1, 90, 125, "crow_flap3_", 1, 250},
                                 {"IGPOz2Crow.RIGHT_CENTER", 10, 11, 55, 90, "crow_flap3_", -1, -70},
                                 {"IGPOz2Crow.RIGHT", 20, 0, -10, 55, "crow_flap1_", -1, -35}};

// A crow's group (m_range) is its fan, its goal (m_goal) the end of its two flights, and its start delay (m_flyDelay)
// the delay of the three tweens, which make its flight to the goal (flyToGoal).
void makeCrow(Stage& stage, const CrowFan& fan, int place) {
    constexpr double RANGE = 700;
    constexpr double FLIGHT_TIME = 1.5;

    const double heading = randomReal(fan.from, fan.to) * DEGREE;
    const double delay = Stage::ENTRY_DELAY + std::floor(place * randomReal()) * randomReal(0, 0.2);
    auto* crow = stage.book().add<Sprite>();
    crow->rotation = -heading;
    crow->setScale(0);
    MovieClip* flap = crow->addChild(stage.loopingProp(fan.flap));
    flap->scaleX = fan.mirror;
    flap->rotation = fan.turn * DEGREE;

    stage.move(crow, 0.1).scaleTo(1).delay(delay);
    stage.move(crow, FLIGHT_TIME).xTo(RANGE * std::cos(heading)).delay(delay);
    stage.move(crow, FLIGHT_TIME).yTo(-RANGE * std::sin(heading)).ease(Ease::IN).delay(delay);
}

// The King Crow and his flock (m_crows) pour out of the book.
Script IGPOz2(Stage& stage) {
    constexpr double CAW_TIME = 16 / 15.0;

    for (const CrowFan& fan : CROW_FANS)
        for (int i = 0; i < fan.count; ++i)
            makeCrow(stage, fan, fan.firstPlace + i);
    MovieClip* king = stage.figure("b02_ch00_crow_powerup_0");
    co_await stage.grow(king);
    stage.move(king, 0.2).fadeTo(0).delay(0.8 * CAW_TIME);
    co_await stage.frames(king, {}, CAW_TIME);
    co_await stage.leaveBook();
    co_await dive(stage, [](Stage& s, Point at) { return s.loopingProp("b02_ch00_crow_powerup_result_0", at); });
}

// The Tin Man (IGPOz3Tinman) and the tree that he fells (IGPOz3Tree), standing in the book. All their pictures are
// placed by their origins. The tree is a stump (isStump) after the last chop, and throws its logs (triggerLogs) on the
// super chop.
class IGPOz3Animation : public Sprite {
public:
    explicit IGPOz3Animation(Stage& stage) : m_stage(stage) {
        m_tree->setPosition(TREE_AT);
        m_trunk = m_treeContainer->addChild(scenery::clip(*this, STEM + "tree_powerup_0", Point{}));
        m_crown = m_treeContainer->addChild(scenery::image(*this, STEM + "tree_top_powerup", Point{}));
        m_tinman->setPosition(TINMAN_AT);
        m_swing = m_tinman->addChild(scenery::clip(*this, STEM + "powerup_0", Point{}));
        m_tree->setScale(0);
        m_tinman->setScale(0);
    }

    void showElements() {
        scenery::popIn(*m_tree, 1);
        scenery::popIn(*m_tinman, 1);
    }

    Script playChop() {
        for (int i = 0; i < ORDINARY_CHOPS; ++i) {
            m_swing->setCurrentFrame(0);
            co_await m_stage.frames(m_swing, BLOW_FRAME, 0.2).delay(0.2);
            advanceState();
            co_await m_stage.frames(m_swing, {}, 13 / 15.0);
        }
        co_await superDuperChop();
        advanceState();
        m_crown->visible = false;
        throwLogs();
        co_await m_stage.wait(1);
    }

    static inline const std::string STEM = "b02_ch03_tinman_";

private:
    static constexpr Point TINMAN_AT{-70, 0};
    static constexpr Point TREE_AT{85, 0};
    static constexpr int ORDINARY_CHOPS = 3;
    static constexpr int BLOW_FRAME = 6;

    Image* overlay(const char* name) { return m_tinman->addChild(scenery::image(*this, STEM + name, Point{})); }

    Script superDuperChop() {
        constexpr double BLINK = 0.05;

        // The eyes and the belly (m_eyes, m_gut).
        Image* eyes = overlay("eyes_powerup");
        Image* heart = overlay("gut_powerup");
        heart->alpha = 0;
        m_stage.move(eyes, BLINK).fadeTo(0).repeat(6).reverse();
        m_stage.move(heart, BLINK).fadeTo(1).repeat(5).reverse();
        co_await m_stage.wait(0.75);
        eyes->destroy();
        heart->destroy();
        overlay("eyes_2_powerup");
        m_swing->setCurrentFrame(BLOW_FRAME);
    }

    void advanceState() {
        m_trunk->setCurrentFrame(m_trunk->currentFrame() + 1);
        m_stage.move(m_treeContainer, 0.5).onProgress([this](double progress) {
            const double reach = 10 * (1 - progress);
            m_treeContainer->setPosition(randomReal(-reach, reach), randomReal(-reach, reach));
        });
    }

    void throwLogs() {
        // Where each starts and ends, above the foot of the tree.
        constexpr std::pair<int, int> HEIGHTS[] = {{200, 400}, {150, 300}, {75, 150}};
        int number = 0;
        for (const auto& [from, to] : HEIGHTS) {
            MovieClip* log = m_tree->addChild(m_stage.prop(STEM + "tree_log_" + std::to_string(++number), {0, -from}));
            m_stage.frames(log, {}, 1).xTo(600);
            m_stage.move(log, 1).yTo(-to).ease(Ease::OUT);
        }
    }

    Stage& m_stage;
    Sprite* m_tree = add<Sprite>();
    Sprite* m_treeContainer = m_tree->add<Sprite>();
    Sprite* m_tinman = add<Sprite>();
    MovieClip* m_trunk = nullptr;
    Image* m_crown = nullptr;
    MovieClip* m_swing = nullptr;
};

Script lobLog(Stage& stage, const char* picture, double delay) {
    const Point gem = stage.target();
    Image* log = stage.overBoard(scenery::image(stage, IGPOz3Animation::STEM + picture));
    log->setPosition(gem - Point{600, 400});
    stage.move(log, 1).xTo(gem.x).delay(delay);
    co_await stage.move(log, 1).yTo(gem.y).ease(Ease::IN).delay(delay);
    stage.move(log, 1).xTo(gem.x + 200).fadeTo(0);
    stage.move(log, 1).yTo(gem.y - 200).ease(Ease::OUT);
}

// The Tin Man fells a tree, and its logs land on the gem, each pushed over the board (in place of m_logContainer).
Script IGPOz3(Stage& stage) {
    auto* scene = stage.book().add<IGPOz3Animation>(stage);
    co_await stage.wait(Stage::ENTRY_DELAY);
    scene->showElements();
    co_await stage.wait(1.2);
    co_await scene->playChop();
    co_await stage.leaveBook();

    stage.fadeMask();
    lobLog(stage, "tree_log_1_powerup_0001", 0).run(stage);
    lobLog(stage, "tree_log_2_powerup_0004", 0.1).run(stage);
    lobLog(stage, "tree_log_1_powerup_0004", 0.2).run(stage);
    co_await stage.wait(1.3);
    stage.blastSquare();
}

// The Lion roars, takes fright at the noise and bolts across three rows.
Script IGPOz4(Stage& stage) {
    constexpr int ROAR_END = 5;
    constexpr int RUN_START = 7;
    // For the row below the gem, its own and the one above.
    constexpr double STEPS[] = {0.2, 0.2, 0.15};

    MovieClip* lion = stage.figure("b02_ch00_lion_powerup_");
    co_await stage.grow(lion);
    co_await stage.frames(lion, ROAR_END, 0.5).repeat(3).reverse();
    lion->setCurrentFrame(RUN_START);
    stage.frames(lion, {}, 0.6).repeat(Tween::ENDLESS);
    co_await stage.move(lion, 1).xTo(0.7 * Constants::GameWidth());
    lion->destroy();
    co_await stage.leaveBook();

    // The lion that runs across the board (m_movie2).
    const Handle<Tween> run = stage.crossRow(stage.loopingProp("lion_powerup_run_"), 3, 0, -Stage::OFF_STAGE);
    co_await stage.wait(1);
    stage.strike();
    for (int i = 0; i < std::ssize(STEPS); ++i)
        if (const int row = stage.line() - 1 + i; row >= 0 && row < BoardGeometry::TABLE_SIZE)
            appBroadcast(events::GemManager::SPECIAL_POWERUP_DESTROY_LINE, 0, row, PowerupBlast{.step = STEPS[i]});
    co_await run;
}

// Bands of witchcraft (m_waves) and a rain of white and yellow stars (m_whiteEmitter, m_yellowEmitter), rolling down
// the whole screen until the prop is destroyed. The waves never end before that, so nothing needs m_isComplete.
class IGPOz5MagicWaves : public Actor<Sprite> {
public:
    IGPOz5MagicWaves() {
        constexpr PerDevice<double> STAGGER{.phone = 0.78, .tablet = 0.9};

        x = Constants::center().x;
        m_waveContainer->y = -WAVE_HEIGHT;
        sway().run(*this);
        const int waves = static_cast<int>(std::ceil(Constants::GameHeight() / WAVE_HEIGHT)) + 4;
        for (int i = 0; i < waves; ++i)
            roll(i * *STAGGER).run(*this);

        for (const char* star : {"b02_ch00_wickedwitch_star_1_powerup", "b02_ch00_wickedwitch_star_2_powerup"}) {
            auto* stars = add<ParticleEmitter>(Level::assets().getParticleConfig("b02_ch00_star_emitter_powerup"),
                                               Level::assets().getTexture(star), Level::juggler());
            stars->y = -40;
            stars->start();
        }
    }

private:
    static constexpr double WAVE_HEIGHT = 256;
    static constexpr double SWAY = 25;

    Script sway() {
        co_await tween(Level::juggler(), m_waveContainer, 0.25).xTo(SWAY);
        tween(Level::juggler(), m_waveContainer, 0.5).xTo(-SWAY).repeat(Tween::ENDLESS).reverse();
    }

    Script roll(double delay) {
        Image* wave = m_waveContainer->addChild(scenery::image(*this, "b02_ch00_wickedwitch_wave_powerup"));
        wave->pivotY = 0;
        wave->setScale(2);
        for (;; delay = 0.2) {
            wave->y = 0;
            co_await tween(Level::juggler(), wave, 6).yTo(Constants::GameHeight() + WAVE_HEIGHT).delay(delay);
        }
    }

    Sprite* m_waveContainer = add<Sprite>();
};

// Her spell cast, she lingers a while, on the clock that a pause leaves running, and fades.
Script castAndFade(Stage& stage, MovieClip* witch) {
    co_await stage.frames(witch);
    co_await stage.wait(2);
    co_await stage.move(witch, 1).fadeTo(0);
}

// The Witch casts a spell over the whole screen, which comes to a head on the gem.
Script IGPOz5(Stage& stage) {
    MovieClip* witch = stage.figure("b02_ch00_wickedwitch_powerup_0");
    co_await stage.grow(witch);
    // Her magic (m_magic).
    auto* waves = stage.front().add<IGPOz5MagicWaves>();
    castAndFade(stage, witch).run(stage);
    co_await stage.wait(6.5);
    co_await stage.move(waves, 1).fadeTo(0);
    waves->destroy();
    co_await stage.leaveBook();
    stage.blastSquare();
}

constexpr int MONKEY_LAST_FRAME = 10;
constexpr double MONKEY_TIME = 11 / 15.0;

// Three winged monkeys fly at the player, and dive down three columns.
Script IGPOz6(Stage& stage) {
    constexpr Point PLACES[] = {{0, 0}, {-90, -10}, {90, -10}};
    constexpr int COUNT = std::size(PLACES);
    constexpr double STAGGER = 0.2;

    std::array<MovieClip*, COUNT> monkeys{};
    for (int i = COUNT - 1; i >= 0; --i)
        monkeys[i] = stage.figure("b01_ch00_flyingmonkey_powerup_0", PLACES[i]);
    co_await stage.wait(Stage::ENTRY_DELAY);
    for (int i = 0; i < COUNT; ++i)
        scenery::popIn(*monkeys[i], 1, Level::juggler(), STAGGER * i);
    co_await stage.wait(1.8);

    Handle<Tween> fade;
    for (int i = 0; i < COUNT; ++i) {
        stage.frames(monkeys[i], MONKEY_LAST_FRAME, MONKEY_TIME).scaleTo(2.2).delay(STAGGER * i);
        fade = stage.move(monkeys[i], MONKEY_TIME / 2).fadeTo(0).delay(MONKEY_TIME / 2);
    }
    co_await fade;
    co_await stage.leaveBook();
    co_await dive(stage, [](Stage& s, Point at) {
        MovieClip* monkey = s.prop("b01_ch00_flyingmonkey_powerup_result_0", at);
        s.frames(monkey, MONKEY_LAST_FRAME, MONKEY_TIME);
        return monkey;
    });
}

constexpr PowerupShow SHOWS[] = {
    {"ChapterOz1", IGPOz1},       {"ChapterOz2", IGPOz2}, {"ChapterOz3", IGPOz3},
    {"ChapterOz4", IGPOz4, true}, {"ChapterOz5", IGPOz5}, {"ChapterOz6", IGPOz6},
};

} // namespace

void registerPowerupShows() {
    ::registerPowerupShows(SHOWS);
}

} // namespace oz
