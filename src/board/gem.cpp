#include "board/gem.h"

#include "board/cell/gem_explosion.h"
#include "board/cell/gem_look.h"
#include "board/cell/gem_motion.h"
#include "board/play/board.h"
#include "board/play/board_filler.h"
#include "board/play/selection.h"
#include "events/brick_manager.h"
#include "events/chapter_state.h"
#include "events/gem_manager.h"
#include "events/tutorial_manager.h"
#include "services/board_geometry.h"
#include "services/level.h"

#include <algorithm>
#include <cmath>

namespace {

// Stands for a delay of 0, so that such a gem still explodes through a delayed call.
constexpr double SHORTEST_DELAY = 0.01;

bool becomesPenGem(GemKind kind) {
    return GemIds::canMatch(kind) && !GemIds::isColour(kind);
}

GemKind playedAs(GemKind kind) {
    return becomesPenGem(kind) && inBonusGame() ? GemIds::PENSWORD : kind;
}

// The direction of a drag, once it has gone further than half a cell.
std::optional<int> dragDirection(Point start, const Touch& touch) {
    if (std::trunc(distance(start, touch.position)) <= BoardGeometry::TABLE_SHIFT() / 2.0)
        return std::nullopt;
    const Point drag = touch.position - start;
    if (std::abs(drag.x) < std::abs(drag.y))
        return drag.y < 0 ? Constants::UP : Constants::DOWN;
    return drag.x < 0 ? Constants::RIGHT : Constants::LEFT;
}

} // namespace

Gem::Gem(Board& board)
    : m_board(board), m_look(make<GemLook>(*this)), m_motion(make<GemMotion>(*this)),
      m_explosion(make<GemExplosion>(*this, *m_look)) {
    m_motion->arrived.connect(this, [this] { gemReady(); });
    touched.connect(this, [this](const Touch& touch) { onTouchTap(touch); });
    addAppListener(events::Gem::ACTIVE_SCRUMBLE, &Gem::activeScrumble);
    addAppListener(events::Gem::DEACTIVATE_SCRUMBLE, &Gem::deactivateScrumble);
    addAppListener(events::Gem::UPDATE_MULTIPLIER, &Gem::updateMultiplier);
}

void Gem::updateMultiplier() {
    // One on its way out keeps its look: a pop-in would grow it back while it vanishes.
    if (m_powerup == Special::MULTIPLIER && !m_explodeStart)
        directPowerup(m_powerup);
}

void Gem::setType(GemKind kind) {
    m_type = kind;
    m_checkType = GemIds::checkKind(kind);
}

// The first board's rocks and walls thus take touches, and can be the target of an in-game power-up.
void Gem::awake() {
    SpriteComponent::awake();
    touchable = true;
}

Point Gem::cellCenter() const {
    return BoardGeometry::cellCenter(m_cell.column, m_cell.line);
}

void Gem::resetGem(GemKind kind, int column, Special special) {
    Level::juggler().removeTweens(this);
    // Steps left by a fall that the reset cut short would lead the next fall astray.
    m_motion->forgetSideSteps();
    m_cell = {column, -1};
    m_originalType = special == Special::HYPER_STAR ? GemIds::HYPERSTAR : kind;
    setType(playedAs(m_originalType));
    m_powerup = m_originalType == GemIds::HYPERSTAR ? Special::HYPER_STAR : Special::NONE;
    m_ready = true;

    score = 0;
    m_playMatchParticles = true;
    m_matchType = MATCH_SM;
    m_delayExplode = 0;
    m_explodeStart = m_hasExploded = false;

    m_touchMoveEnable = true;
    touchable = !GemIds::isObstacle(kind);
    visible = true;
    alpha = 1;
    if (m_powerup == Special::NONE && special != Special::NONE)
        takeSpecial(special);
    m_look->show();
    // A special that turns into a pen gem is given again, as at the start of the bonus game.
    if (m_powerup != Special::NONE && m_powerup != Special::HYPER_STAR && becomesPenGem(kind) && inBonusGame())
        m_look->popIn();
}

void Gem::setupLocked() {
    m_locked = true;
    m_look->showChains(true);
}

void Gem::directPowerup(Special special) {
    if (m_powerup == Special::HYPER_STAR)
        return;
    takeSpecial(special);
    m_look->show();
    m_look->popIn();
}

void Gem::takeSpecial(Special special) {
    m_powerup = special;
    if (special == Special::HYPER_STAR) {
        setType(GemIds::HYPERSTAR);
        m_matchType = MATCH_LG;
    } else if (special == Special::BOMB) {
        setType(GemIds::POWERUP_BOMB);
        appBroadcast(events::GemManager::RESET_HINT_TIME);
    } else if (m_type == GemIds::POWERUP_BOMB) {
        // The bomb's kind has no picture and no colour, so it must go with the bomb.
        setType(playedAs(m_originalType));
    }
    // Searched when the board is next at rest, not at once: a search in mid-cascade reads cells still
    // falling or empty and could judge a live board blocked and shuffle or blow it up.
    m_board.m_needCheckBlock = true;
}

void Gem::activeScrumble() {
    if (becomesPenGem(m_type))
        redrawAs(GemIds::PENSWORD);
}

void Gem::deactivateScrumble() {
    if (becomesPenGem(m_type))
        redrawAs(m_originalType);
}

void Gem::redrawAs(GemKind kind) {
    if (m_hasExploded)
        return;
    setType(kind);
    if (m_powerup == Special::NONE)
        m_look->show();
    else
        directPowerup(m_powerup);
}

// The whole cell takes touches, however the gem is drawn or scaled.
DisplayObject* Gem::hitTest(Point local) {
    const double side = BoardGeometry::TABLE_SHIFT();
    const Rect area{x - side / 2, y - side / 2, side, side};
    return visible && touchable && area.contains(transform().apply(local)) ? this : nullptr;
}

void Gem::onTouchTap(const Touch& touch) {
    if (touch.began()) {
        m_startX = static_cast<int>(touch.start.x);
        m_startY = static_cast<int>(touch.start.y);
    }
    const bool absent = m_type == GemIds::BLOCK || m_type == GemIds::HOLE || m_type == GemIds::EMPTY;
    if (!m_takesTouches || absent || !(touch.began() || touch.moved()))
        return;
    if (appBroadcast(events::TutorialManager::IN_PROGRESS))
        return;

    if (touch.began())
        m_touchMoveEnable = static_cast<bool>(appBroadcast(events::GemManager::SELECT_GEM, this));
    if (m_board.selection->gemSelected() == this)
        m_touchMoveEnable = true;
    if (!m_touchMoveEnable || !touch.moved())
        return;
    if (const std::optional<int> direction = dragDirection({double(m_startX), double(m_startY)}, touch)) {
        appBroadcast(events::GemManager::MOVE_GEM, *direction);
        m_touchMoveEnable = false;
    }
}

void Gem::fallTo(Cell cell, const std::vector<SideStep>& shiftY) {
    if (cell != m_cell) {
        takeCell(cell);
        m_motion->fall(shiftY);
    } else if (ready()) {
        m_motion->slideBack();
    }
}

void Gem::swapTo(Cell cell) {
    takeCell(cell);
    m_motion->swap();
}

double Gem::fixPosition(Cell cell, double delay) {
    if (cell == m_cell)
        return 0;
    takeCell(cell);
    return m_motion->fixPosition(delay);
}

void Gem::takeCell(Cell cell) {
    // A selected gem that leaves its cell, or explodes, is selected no more: the marks would stand over another gem.
    m_board.selection->release(*this);
    m_cell = cell;
    m_ready = false;
}

void Gem::goAndBack(Cell other, bool back) {
    m_motion->goAndBack(BoardGeometry::cellCenter(other.column, other.line), back);
}

void Gem::goAway() {
    m_motion->goAwayAnimation();
}

void Gem::gemReady() {
    m_motion->setExactXY();
    m_ready = true;
}

void Gem::finishState() {
    m_motion->setExactXY();
    m_ready = false;
}

void Gem::raiseMatchType(MatchType type) {
    m_matchType = std::max(m_matchType, type);
}

void Gem::setDelayExplode(double seconds) {
    if (m_delayExplode == 0)
        m_delayExplode = std::max(seconds, SHORTEST_DELAY);
}

void Gem::explode() {
    if (m_type == GemIds::HOLE)
        appBroadcast(events::BrickManager::HIT_BRICK, column(), line());
    // An empty cell has no gem to lose.
    if (m_explodeStart || m_type == GemIds::HOLE || m_type == GemIds::BLOCK || m_type == GemIds::EMPTY)
        return;

    m_explodeStart = true;
    m_board.selection->release(*this);
    stopHint();
    if (m_delayExplode > 0)
        delayCallCustomJuggler(Level::juggler(), &Gem::explodeDelayed, m_delayExplode);
    else
        explodeDelayed();
}

void Gem::explodeDelayed() {
    m_explosion->run();
    m_locked = false;
    m_look->showChains(false);
    m_hasExploded = true;
    m_board.filler->gemExploded();
}

void Gem::checkScore() {
    m_explosion->checkScore();
}

void Gem::playPowerupSound(Special special) {
    m_explosion->playPowerupSound(special);
}

void Gem::playHint() {
    m_look->playHint();
}

void Gem::stopHint() {
    m_look->stopHint();
}

void Gem::playSpecialExplodeEffect() {
    m_look->swell();
}

void Gem::showHyperHit() {
    if (m_powerup == Special::NONE)
        visible = false;
    else
        m_look->shrinkBack();
}
