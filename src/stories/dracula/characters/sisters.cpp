/*
 * Runs the chase along the border and the darkness laid over it. ThreeSisters turns the border
 * slots into a path, counts the player's moves as steps owed, and on each game update starts a
 * step once the last one is finished. A step draws one goal for each sister, and those still
 * active tween towards theirs. ThreeSisterSpotLight collects a light from every sister that
 * answers its broadcast, so they must be listening before it wakes; it then moves these lights
 * along and redraws its texture. Apart from the chase, a sister also fades in as candles are lit,
 * and vanishes once fully shown.
 */
#include "stories/dracula/characters/sisters.h"

#include "border/border_character.h"
#include "engine/random.h"
#include "events/border.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/game.h"
#include "models/level/space_points.h"
#include "services/board_geometry.h"
#include "stories/dracula/cues.h"
#include "stories/dracula/rings/garden_elements.h"
#include "ui/effects/fx_burst.h"
#include "ui/stage/scenery.h"

#include <algorithm>
#include <cmath>

namespace dracula {
namespace {

constexpr int DIRECTIONS = 8;

// A single step takes a second, and one of many little more than this share of it.
constexpr double VELOCITY = 1;
// With 1 move owed a step takes 0.3 + 0.7 / 1 = 1 second, with 2 it takes 0.65 and with 7 it takes
// 0.4, so a backlog is walked off faster but never in less than 0.3 a step.
constexpr double QUICKEST_SHARE = 0.3;
constexpr size_t START_INDEX = 10;
// How far the sisters stray from the path, and how close they come to each other.
constexpr double MAX_DISTANCE = 30;
constexpr double MIN_DISTANCE = 25;

// The darkness is drawn this many times smaller than it is shown.
constexpr double SCALAR = 4;

// Across, in stage pixels.
constexpr double SISTER_LIGHT = 150;

// A hole in the darkness, in the darkness's own smaller space.
Image* makeSpotLight(Object& owner, std::string_view texture, Point at, double size) {
    Image* light = scenery::image(owner, texture);
    light->blendMode = BlendMode::ERASE;
    // Place and size are given in stage pixels and shrink alike: a light 150 across at {200, 100}
    // becomes 37.5 across at {50, 25}.
    light->setPosition(at * (1 / SCALAR));
    light->setWidth(size / SCALAR);
    light->setHeight(size / SCALAR);
    return light;
}

constexpr std::string_view IDLE = "sister.IDLE";
constexpr std::string_view BITE = "sister.BITE";
constexpr std::string_view SCREAM = "sister.SCREAM";
// By direction, 0 left and the rest clockwise, with the suffix of their textures.
constexpr std::pair<std::string_view, std::string_view> WALKS[DIRECTIONS] = {
    {"sister.WALK_LEFT", "_walk_0_"},    {"sister.WALK_UPLEFT", "_walk_1_"},  {"sister.WALK_UP", "_walk_2_"},
    {"sister.WALK_UPRIGHT", "_walk_3_"}, {"sister.WALK_RIGHT", "_walk_4_"},   {"sister.WALK_DOWNRIGHT", "_walk_5_"},
    {"sister.WALK_DOWN", "_walk_6_"},    {"sister.WALK_DOWNLEFT", "_walk_7_"}};

// The angle from the goal to her, in whole degrees.
std::string_view walkTowards(Point from, Point goal) {
    // Measured from the goal to her, so 0 means that she walks left. As y grows downwards, a goal
    // straight above her gives 90, which is entry 2, up.
    int degrees = static_cast<int>(std::atan2(from.y - goal.y, from.x - goal.x) * 180 / PI);
    if (degrees < 0)
        degrees += 360;
    // Each direction covers 45 degrees around its own middle. The remainder closes the circle: 350
    // / 45 rounds to 8, which wraps to 0, left again.
    return WALKS[std::lround(degrees / 45.0) % DIRECTIONS].first;
}

// The origin stands in when no walker answers.
Point walkerPosition() {
    const BorderCharacter* walker = appBroadcast(events::BorderCharacter::GET_CHARACTER).orNull();
    return walker ? walker->position() : Point{};
}

} // namespace

Sister::Sister(int id, Point at, double opacity) : m_id(id) {
    setPosition(at);
    alpha = opacity;
}

void Sister::awake() {
    struct Pivots {
        Point upright, bite, scream;
    };
    constexpr Pivots PIVOTS[] = {
        {{36, 77}, {55, 75}, {37, 77}}, {{42, 76}, {53, 73}, {41, 76}}, {{37, 76}, {53, 77}, {37, 76}}};

    ChapterCharacter::awake();
    const auto addAction = [this](std::string_view action, std::string_view suffix, Point pivot) {
        addAnimation(action,
                     scenery::clip(*this, "b03_ch02_sister" + std::to_string(m_id) + std::string(suffix), pivot));
    };
    // Ids start at 1 and the table at 0, so an id outside 1 to 3 would read past it.
    const Pivots& pivots = PIVOTS[m_id - 1];
    addAction(IDLE, "_idle_", pivots.upright);
    addAction(BITE, "_bite_", pivots.bite);
    addAction(SCREAM, "_scream_", pivots.scream);
    for (const auto& [walk, suffix] : WALKS)
        addAction(walk, suffix, pivots.upright);
    appearAt(position(), IDLE, scenery::STANDING_SCALE);
    addAppListener(events::CandleStick::CANDLE_LIT, &Sister::onCandleLit);
    // Belongs to no parent yet. It shows nothing until the darkness asks for it and adds it to its
    // stencil.
    m_spotLight = makeSpotLight(*this, "sisterSpotLight", position(), SISTER_LIGHT);
    addAppListener(events::Sister::GET_SPOT_LIGHT, [this] { return m_spotLight.get(); });
}

// Starts one step, replacing any still under way. The empty tween handle is what later tells
// moveComplete that she has arrived.
void Sister::moveSister(Point goal, double seconds) {
    m_isIdle = false;
    setTimeScale(seconds);
    setAnimation(walkTowards(position(), goal), looping());
    killTween();
    m_moveTween = tween(m_juggler, this, seconds).moveTo(goal);
}

void Sister::goIdle() {
    m_isIdle = true;
    killTween();
    // Undoes the pace that moveSister set for the step, so that idling, biting and screaming run
    // at normal speed.
    setTimeScale(1);
    setAnimation(IDLE, looping());
}

void Sister::biteJonathan() {
    if (m_active)
        playThenLoop(BITE, IDLE);
}

void Sister::disappear() {
    m_active = false;
    // Stops her in mid-step, so that the chase does not wait for her tween. The scream must come
    // after it, because goIdle sets the idle animation.
    goIdle();
    setAnimation(SCREAM, {.onComplete = [this] { hideCharacter(); }});
}

void Sister::hideCharacter() {
    *SPOT_LIGHT_REDRAW = true;
    // Puffs only if she was visible until now, so hiding her twice gives one puff.
    if (std::exchange(visible, false))
        puff();
}

void Sister::showCharacter() {
    *SPOT_LIGHT_REDRAW = true;
    // One who has left the chase stays hidden, even when the other characters are shown again.
    if (m_active && !std::exchange(visible, true))
        puff();
}

void Sister::puff() {
    scenery::pushOver(make<FxCharacterPoof>(position(), 0.6));
}

void Sister::onCandleLit() {
    // This is the target and not the present alpha, so once she is bound for full opacity further
    // candles cannot restart the fade or cut off the scream.
    if (m_currentAlpha >= 1)
        return;
    m_currentAlpha = litCandleShare();
    m_fade.destroy();
    m_fade = tween(m_juggler, this, 1).fadeTo(m_currentAlpha).onComplete([this] {
        // A share of 0.5 leaves her standing half visible until the next candle; only the full
        // share sets off the scream.
        if (alpha == 1)
            setAnimation(SCREAM, {.onComplete = [this] { vanishFromLight(); }});
    });
}

// Both values return to 0, so that onCandleLit accepts candles again and can bring her back.
void Sister::vanishFromLight() {
    puff();
    alpha = 0;
    m_currentAlpha = 0;
    setAnimation(IDLE, looping());
}

void ThreeSisters::awake() {
    SpriteComponent::awake();
    const std::vector<Slot>& border = appBroadcast(events::ChapterState::GET_SPACE_POINTS).orNull()->borderSpace.slot;
    // The path runs from slot 10 to the last slot and closes with slot 0. A border of 30 slots
    // gives 20 + 1 = 21 points, so 20 steps.
    for (size_t slot = START_INDEX; slot < border.size(); ++slot)
        m_path.emplace_back(border[slot].x, border[slot].y);
    if (!border.empty())
        m_path.emplace_back(border[0].x, border[0].y);

    drawGoals();
    // The goals just drawn around the first path point serve as starting places. The sisters are
    // added to the parent, beside this component and not inside it.
    for (size_t i = 0; i < m_sisters.size(); ++i)
        m_sisters[i] = keep(parent()->add<Sister>(static_cast<int>(i) + 1, m_goals[i]));

    using namespace events::ThreeSisters;
    addAppListener(events::Game::UPDATE, &ThreeSisters::update);
    addAppListener(events::MoveCounter::DECREMENT_MOVE, [this] {
        if (!appBroadcast(events::ChapterState::GET_SCRUMBLE_ACTIVE))
            ++m_moves;
    });
    addAppListener(REMOVE_ONE_SISTER, [this] {
        const auto first = std::find_if(m_sisters.begin(), m_sisters.end(), std::mem_fn(&Sister::active));
        if (first != m_sisters.end())
            (*first)->disappear();
    });
    addAppListener(GET_ACTIVE_SISTERS, [this] {
        return static_cast<int>(std::count_if(m_sisters.begin(), m_sisters.end(), std::mem_fn(&Sister::active)));
    });
    addAppListener(BITE_JONATHAN, [this] { delayCallCustomJuggler(Level::juggler(), &ThreeSisters::bite, 1); });
    addAppListener(IS_IDLE, [this] { return std::ranges::all_of(m_sisters, std::mem_fn(&Sister::isIdle)); });
}

void ThreeSisters::update() {
    using namespace events::ChapterState;
    if (appBroadcast(IS_PAUSED))
        return;
    // Sisters who were sent away have no tween and count as arrived, so the rest of them decide
    // when the step is over. The move is paid off only here, which keeps m_moves at 1 or more
    // during a step.
    if (m_stepping && std::all_of(m_sisters.begin(), m_sisters.end(), std::mem_fn(&Sister::moveComplete))) {
        m_stepping = false;
        --m_moves;
    }
    // step() advances m_current before anyone walks, so atEnd() is already true during the last
    // step. Without this return the sisters would be stopped short of their prey.
    if (m_stepping && atEnd())
        return;

    if (m_moves == 0 || atEnd() || appBroadcast(GET_SCRUMBLE_ACTIVE) || appBroadcast(IS_GAME_FINISHED))
        stop();
    else if (!m_stepping)
        step();
}

void ThreeSisters::step() {
    // Has to come before drawGoals, which aims at the point m_current stands for.
    ++m_current;
    m_stepping = true;
    drawGoals();
    // The division is sound because update() calls this only with a move owed.
    const double seconds = VELOCITY * (QUICKEST_SHARE + (1 - QUICKEST_SHARE) / m_moves);
    for (size_t i = 0; i < m_sisters.size(); ++i)
        if (m_sisters[i]->active())
            m_sisters[i]->moveSister(m_goals[i], seconds);
}

void ThreeSisters::stop() {
    for (Sister* sister : m_sisters)
        if (!sister->isIdle())
            sister->goIdle();
}

void ThreeSisters::drawGoals() {
    if (atEnd()) {
        const Point prey = walkerPosition();
        // At the end of the path they no longer scatter but take fixed places to the left, to the
        // right and above the walker.
        m_goals = {prey + Point{-MAX_DISTANCE, 0}, prey + Point{MAX_DISTANCE, 0}, prey + Point{0, -MAX_DISTANCE}};
        return;
    }
    for (Point& goal : m_goals) {
        // Goals not yet redrawn still hold the last step's points and are avoided too. The loop
        // can always find room: two circles of radius 25 cover at most two corners of a square
        // about 60 wide.
        const auto crowds = [&](const Point& other) { return &other != &goal && distance(other, goal) < MIN_DISTANCE; };
        do {
            // Goals are whole pixels.
            const Point at = m_path[m_current];
            goal = {std::trunc(at.x + randomReal(-MAX_DISTANCE, MAX_DISTANCE)),
                    std::trunc(at.y + randomReal(-MAX_DISTANCE, MAX_DISTANCE))};
        } while (std::any_of(m_goals.begin(), m_goals.end(), crowds));
    }
}

void ThreeSisters::bite() {
    for (Sister* sister : m_sisters)
        sister->biteJonathan();
}

ThreeSisterSpotLight::ThreeSisterSpotLight(const ThreeSisters& chase)
    : m_chase(&chase), m_texture(Constants::GameWidth() / SCALAR, Constants::GameHeight() / SCALAR) {
    visible = false;
}

void ThreeSisterSpotLight::awake() {
    constexpr double DARKNESS = 0.9;
    constexpr double WALKER_LIGHT_SCALE = 1.2;

    SpriteComponent::awake();
    // Must be the first child, because the erasing lights cut only into what has been drawn before
    // them.
    m_black = m_stencil->add<Quad>(m_texture.texture().width(), m_texture.texture().height(), BLACK);
    m_black->alpha = DARKNESS;
    // The sisters' own, in whichever order they come.
    for (Image* light : appBroadcast(events::Sister::GET_SPOT_LIGHT).all())
        m_stencil->addChild(light);
    // Placed once, as follow() moves only the sisters' lights.
    Image* walkerLight = m_stencil->addChild(scenery::image(*this, "sisterSpotLight"));
    walkerLight->blendMode = BlendMode::ERASE;
    walkerLight->setPosition(walkerPosition() * (1 / SCALAR));
    walkerLight->setScale(WALKER_LIGHT_SCALE);
    // Half opaque, so it takes away at most half of the darkness, from 0.9 down to 0.45.
    makeLight("sisterSpotLight_gemTable", BoardGeometry::center(),
              BoardGeometry::width() + BoardGeometry::TABLE_SHIFT())
        ->alpha = 0.5;

    add<Image>(m_texture.texture())->setScale(SCALAR);
    follow();
    redraw();
    addAppListener(events::Game::UPDATE, &ThreeSisterSpotLight::follow);
}

Image* ThreeSisterSpotLight::makeLight(std::string_view texture, Point at, double size) {
    return m_stencil->addChild(makeSpotLight(*this, texture, at, size));
}

void ThreeSisterSpotLight::follow() {
    if (!m_chase)
        return;
    for (const Sister* sister : m_chase->sisters()) {
        if (!sister->spotLight())
            continue;
        Image& light = *sister->spotLight();
        light.setPosition(sister->position() * (1 / SCALAR));
        // A hidden sister must not leave a lit hole behind.
        light.visible = sister->visible;
    }
    // While paused or with all three idle the picture stays the same, and the redraw is saved. The
    // flag overrides this, since a sister can hide or show at just such a time.
    if (*Sister::SPOT_LIGHT_REDRAW ||
        (!appBroadcast(events::ChapterState::IS_PAUSED) && !appBroadcast(events::ThreeSisters::IS_IDLE)))
        redraw();
}

void ThreeSisterSpotLight::redraw() {
    // Without this each redraw would lie on top of the last: two layers of 0.9 already darken to
    // 0.99, and old holes would leave traces.
    m_texture.clear();
    m_texture.draw(*m_stencil);
}

void ThreeSisterSpotLight::fadeLightsOut(Callback onComplete) {
    alpha = 0;
    visible = true;
    tween(Level::juggler(), this, 1).fadeTo(1).onComplete(std::move(onComplete));
}

} // namespace dracula
