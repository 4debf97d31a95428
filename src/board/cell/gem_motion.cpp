#include "board/cell/gem_motion.h"

#include "board/gem.h"
#include "engine/random.h"
#include "services/board_geometry.h"
#include "services/level.h"

#include <algorithm>

using namespace BoardGeometry;

namespace {

constexpr double SHORT_FALL_TIME = 1;
constexpr double SHUFFLE_TIME = 0.4;
constexpr double GO_AWAY_SCATTER = 0.2;
constexpr double GO_AWAY_DELAY_PER_LINE = 0.1;
// The share of a bouncing motion at which it first lands.
constexpr double FIRST_LANDING = 1 / 2.75;

// How far a falling gem still is from its cell. However far it fell, it bounces like one that fell a single cell.
double heightLeft(double fall, double ratio) {
    const double reach = ratio < FIRST_LANDING ? fall : std::min<double>(fall, TABLE_SHIFT());
    return reach * (1 - eased(Ease::OUT_BOUNCE, ratio));
}

} // namespace

void GemMotion::fall(const std::vector<SideStep>& shiftY) {
    const double endY = m_gem.finalY();
    // A gem that starts far above the stage waits its turn just out of sight.
    const double wait = std::max((endY - m_gem.y) / TABLE_Y() - 1, 0.0);
    if (wait > 0)
        m_gem.y = -TABLE_SHIFT();

    startMove(wait > 0 ? Gem::FALL_DOWN_TIME : SHORT_FALL_TIME)
        .delay(wait)
        .onProgress([this, endY, fall = endY - m_gem.y](double ratio) {
            m_gem.y = endY - heightLeft(fall, ratio);
            updateBorrowGem();
        })
        .onComplete([this] { arrive(); });
    m_shiftY.insert(m_shiftY.end(), shiftY.begin(), shiftY.end());
    steer();
}

void GemMotion::updateBorrowGem() {
    if (m_shiftY.empty() || m_gem.y < cellCenter(0, m_shiftY.front().line).y)
        return;
    m_shiftY.erase(m_shiftY.begin());
    steer();
}

// Heads for the column from which the steps still to come lead to the gem's own.
void GemMotion::steer() {
    int column = m_gem.column();
    for (const SideStep& step : m_shiftY)
        column -= step.direction;
    m_borrowXTween.destroy();
    m_borrowX = cellCenter(column, 0).x;
    if (m_borrowX != m_gem.x)
        m_borrowXTween = tween(Level::juggler(), &m_gem, Gem::MOVE_TIME).xTo(m_borrowX);
}

void GemMotion::swap() {
    startMove(Gem::MOVE_TIME).moveTo(m_gem.cellCenter()).onComplete([this] { arrive(); });
}

double GemMotion::fixPosition(double delay) {
    startMove(SHUFFLE_TIME).delay(delay).ease(Ease::OUT_BACK).moveTo(m_gem.cellCenter()).onComplete([this] {
        fixPositionComplete();
    });
    return delay + SHUFFLE_TIME;
}

void GemMotion::fixPositionComplete() {
    arrive();
}

void GemMotion::slideBack() {
    if (m_gem.position() != m_gem.cellCenter())
        startMove(Gem::MOVE_TIME).ease(Ease::OUT).moveTo(m_gem.cellCenter());
}

void GemMotion::goAndBack(Point other, bool back) {
    setExactXY();
    startMove(Gem::MOVE_TIME).moveTo(other).repeat(back ? 2 : 1).reverse();
}

void GemMotion::goAwayAnimation() {
    startMove(Gem::FALL_DOWN_TIME)
        .delay(randomReal(0, GO_AWAY_SCATTER) + GO_AWAY_DELAY_PER_LINE * m_gem.line())
        .ease(Ease::IN)
        .yTo(m_gem.y + Constants::GameHeight())
        // Hidden, not destroyed: the board's table holds its gems until the level goes.
        .onComplete([this] { m_gem.visible = false; });
}

void GemMotion::setExactXY() {
    const Point center = m_gem.cellCenter();
    m_gem.setPosition(center.x, m_gem.y > 0 ? center.y : m_gem.y);
}

Tween& GemMotion::startMove(double seconds) {
    m_tween.destroy();
    m_borrowXTween.destroy();
    Tween& move = tween(Level::juggler(), &m_gem, seconds);
    m_tween = move;
    return move;
}

void GemMotion::arrive() {
    m_borrowXTween.destroy();
    m_shiftY.clear();
    m_borrowX = 0;
    arrived.emit();
}
