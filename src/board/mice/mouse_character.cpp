/*
 * Shows a mouse, takes its hits and moves it with a coroutine. checkHit answers a blast on a cell:
 * it lowers the health, takes the mouse off its gem and back to the layer, then either destroys it
 * or starts hop. hop goes on until it reaches a cell that is not barred and ends in
 * setPositionDirect, which seats the mouse on the gem it finds there. m_cell is the cell last sat
 * down on or reached by a hop, while a ridden gem may since have carried the mouse elsewhere.
 */
#include "board/mice/mouse_character.h"

#include "board/gem.h"
#include "board/play/board.h"
#include "engine/assets/asset_manager.h"
#include "engine/random.h"
#include "engine/text/text_field.h"
#include "events/gem_manager.h"
#include "events/mouse_character.h"
#include "events/objective_manager.h"
#include "services/board_geometry.h"
#include "services/level.h"
#include "ui/effects/fx_score_text.h"

#include <cmath>

namespace {

constexpr Color HEALTH_COLOR = 0xFF0000;
constexpr double MOUSE_FPS = 12;

constexpr std::string_view MOVE_LEFT = "mouse.move_left";
constexpr std::string_view MOVE_UP = "mouse.move_up";
constexpr std::string_view MOVE_RIGHT = "mouse.move_right";
constexpr std::string_view MOVE_DOWN = "mouse.move_down";
constexpr std::string_view IDLE = "mouse.idle";

// What follows the skin's name in each animation's textures.
constexpr std::pair<std::string_view, const char*> RUNS[] = {
    {MOVE_LEFT, "_walk_0"}, {MOVE_UP, "_walk_2"}, {MOVE_RIGHT, "_walk_4"}, {MOVE_DOWN, "_walk_6"}, {IDLE, "_idle"}};

// In the layer's coordinates, half a cell back from the centre on both axes. It suits a mouse that
// is a child of the layer, not one that rides a gem.
Point cornerOf(Cell cell) {
    const double half = BoardGeometry::TABLE_SHIFT() / 2.0;
    return BoardGeometry::cellCenter(cell.column, cell.line) - Point{half, half};
}

Gem* gemAt(Cell cell) {
    return appBroadcast(events::GemManager::GET_GEM, cell.column, cell.line).orNull();
}

// An empty cell is not barred.
bool isBarred(Cell cell) {
    const Gem* gem = gemAt(cell);
    return gem && (gem->type() == GemIds::BLOCK || gem->type() == GemIds::HOLE);
}

// Another cell, at most `distance` away on each axis. The distance must be at least 1.
Cell hopTarget(Cell from, int distance) {
    const auto stray = [distance](int start) {
        // Rounds to the nearest whole step: with distance 1, a draw of 0.7 gives 1, -0.7 gives -1
        // and 0.2 gives 0. A step that would leave the board becomes no step on that axis.
        const int end = start + static_cast<int>(std::floor(randomReal(-distance, distance) + 0.5));
        return end >= 0 && end < BoardGeometry::TABLE_SIZE ? end : start;
    };
    Cell target = from;
    // Both axes may come out unchanged, so it draws again until the cell differs. A distance of 0
    // would never get out of here, which is why checkHit starts no hop below 1.
    while (target == from)
        target = {stray(from.column), stray(from.line)};
    return target;
}

} // namespace

MouseCharacter::MouseCharacter(SpriteContainer& layer, const MouseModel& model)
    : MultiAnimatedComponent(Level::juggler()), m_layer(layer), m_model(model) {
    for (const auto& [id, suffix] : RUNS)
        addAnimation(id, make<MovieClip>(Level::assets().getTextures(model.skinName + suffix), MOUSE_FPS));
    setAnimation(IDLE, looping());
    m_healthText =
        add<TextField>(100, 100, std::to_string(model.health), TextFieldStyle{.size = 25, .color = HEALTH_COLOR})
            ->at(-10, -10);
    touchable = false;
    addAppListener(events::MouseCharacter::CHECK_HIT, &MouseCharacter::checkHit);
}

void MouseCharacter::setPositionDirect(Cell cell) {
    m_cell = cell;
    m_riddenGem = m_model.flying ? nullptr : gemAt(cell);
    if (m_riddenGem) {
        // As the gem's child the mouse moves along with it, and its position is now relative to
        // the gem.
        m_riddenGem->addChild(this);
        setPosition(-width() / 4, -height() / 4);
    } else {
        setPosition(cornerOf(cell));
    }
}

Cell MouseCharacter::cell() const {
    return m_riddenGem ? m_riddenGem->cell() : m_cell;
}

void MouseCharacter::checkHit(int column, int line) {
    const Cell struck{column, line};
    if (cell() != struck && m_cell != struck)
        return;
    m_healthText->setText(std::to_string(--m_model.health));
    // Must come before the score text and the hop, which both take the mouse's position to be in
    // the layer's coordinates.
    dismount();
    if (!Constants::isPhone())
        pushOver(make<FxScoreText>(-1, position(), true, HEALTH_COLOR));

    if (m_model.health <= 0) {
        appBroadcast(events::ObjectiveManager::KILL_MOUSE);
        destroy();
    } else if (m_model.distancePerMove >= 1) {
        m_hop = hop().run(*this);
    }
}

// Leaves the gem, or gives up the hop under way, and stands where it is. The next hop is reckoned from the cell
// where it sat down, wherever its gem has since fallen.
void MouseCharacter::dismount() {
    // Without this, a hit in the middle of a hop would leave two hops moving the mouse at once.
    m_hop.destroy();
    m_juggler.removeTweens(this);
    // Read while the gem is still held, as cell() falls back to m_cell without it.
    const Cell standing = cell();
    m_riddenGem = nullptr;
    m_layer.addChild(this);
    setPosition(cornerOf(standing));
}

Script MouseCharacter::hop() {
    do {
        const Cell target = hopTarget(m_cell, m_model.distancePerMove);
        const Point corner = cornerOf(target);
        // Columns come first, then lines, and an unchanged axis is skipped. Two columns and one
        // line take 0.3 and then 0.15 seconds.
        if (const int columns = target.column - m_cell.column) {
            setAnimation(columns < 0 ? MOVE_LEFT : MOVE_RIGHT, looping());
            co_await tween(m_juggler, this, MOVE_TIME_PER_TILE * std::abs(columns)).xTo(corner.x);
        }
        if (const int lines = target.line - m_cell.line) {
            setAnimation(lines < 0 ? MOVE_DOWN : MOVE_UP, looping());
            co_await tween(m_juggler, this, MOVE_TIME_PER_TILE * std::abs(lines)).yTo(corner.y);
        }
        // Set only on arrival, so until then hits count at the cell left behind. If this cell is
        // barred, the next round sets out from it.
        m_cell = target;
    } while (isBarred(m_cell));
    setAnimation(IDLE, looping());
    setPositionDirect(m_cell);
}
