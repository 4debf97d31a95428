#include "border/powerup.h"

#include "engine/random.h"
#include "events/border.h"
#include "events/gem_manager.h"
#include "events/score_bar.h"
#include "models/powerups.h"
#include "services/board_geometry.h"
#include "ui/stage/scenery.h"

#include <algorithm>

struct Powerup::Kind {
    // What the pick-up of this kind is called.
    const char* name;
    const char* slotType;
    std::string_view id;
    const char* prefix;
    // From the middle of the picture's bottom edge if `standing`, else from its top left corner.
    Point pivot;
    bool standing;
};

using BoardGeometry::TABLE_SIZE;

namespace {

constexpr Powerup::Kind KINDS[] = {
    {"PowerupBomb", SpacePoints::BOMB, Powerups::POWERUP_BOMB, "powerup_bomb", {0, -10}, true},
    {"PowerupX", SpacePoints::MULTIPLIER, Powerups::POWERUP_MULTIPLIER, "powerup_x", {0, -10}, true},
    {"PowerupHourGlass", SpacePoints::HOUR_GLASS, Powerups::POWERUP_TIME, "powerup_hourglass", {-4, -10}, true},
    {"PowerupHyperStar",
     SpacePoints::HYPER_STAR,
     Powerups::POWERUP_HYPER,
     "gem_poweruppickup_hyperstar_",
     {33, 44},
     false},
    {"PowerupCrossFire",
     SpacePoints::CROSS_FIRE,
     Powerups::POWERUP_CROSSFIRE,
     "gem_poweruppickup_crossfire_0",
     {29, 30},
     false},
    {"PowerupLineCrasher",
     SpacePoints::LINE_CRASHER,
     Powerups::POWERUP_LINECRASHER,
     "gem_poweruppickup_linecrasher_",
     {29, 29},
     false},
};

constexpr int HIGHEST_MULTIPLIER = 8;
constexpr double FLIGHT_TIME = 0.5;
constexpr double SEARCH_PAUSE = 0.5;

// The multiplier shows what the next multiplier gem will bring.
std::string prefixOf(const Powerup::Kind& kind) {
    if (kind.id != Powerups::POWERUP_MULTIPLIER)
        return kind.prefix;
    const int next = appBroadcast(events::ScoreBar::GET_MULTIPLIER).valueOr(0) + 1;
    return kind.prefix + std::to_string(std::clamp(next, 2, HIGHEST_MULTIPLIER)) + "_";
}

} // namespace

Powerup::Powerup(const Slot& slot, const Kind& kind) : BorderComponent(slot), m_kind(kind) {
    setScale(scenery::STANDING_SCALE);
}

void Powerup::registerKinds() {
    for (const Kind& kind : KINDS) {
        registerBorderComponent<Powerup>(kind.slotType, 1, std::cref(kind));
        registerBorderComponent<Powerup>(kind.id, kind.standing ? 0 : 1, std::cref(kind));
    }
}

void Powerup::awake() {
    BorderComponent::awake();
    setPosition(m_startPos);
    buildAnimation();
    if (isUnderWalker()) {
        visible = false;
        replaceDelayCall(Level::juggler(), &Powerup::spawnAgain, RETRY_TIME);
    } else {
        appear();
    }

    if (m_kind.id == Powerups::POWERUP_MULTIPLIER) {
        // Whatever it is doing, even in flight: the pick-up drops onto its slot showing the new multiplier.
        addAppListener(events::PowerupX::UPDATE_MULTIPLIER, [this] {
            buildAnimation();
            appear();
        });
    }
}

void Powerup::buildAnimation() {
    m_movie.destroy();
    m_movie = addChild(scenery::loop(scenery::clip(*this, prefixOf(m_kind), m_kind.pivot)));
    if (m_kind.standing) {
        m_movie->pivotX += m_movie->width() / 2;
        m_movie->pivotY += m_movie->height();
    }
}

void Powerup::doAction() {
    // A walker arriving while the pick-up is still in flight would start a second flight, and both would land: one
    // pick-up, two special gems. So an arrival in flight is ignored.
    if (!visible || m_landing)
        return;
    killDelayCallCustomJuggler(Level::juggler(), &Powerup::doAction);
    sparkle();
    replaceDelayCall(Level::juggler(), &Powerup::spawnAgain, RETRY_TIME);

    for (int tries = 0; tries < TABLE_SIZE * TABLE_SIZE; ++tries) {
        const int column = randomIndex(TABLE_SIZE);
        const int line = randomIndex(TABLE_SIZE);
        if (appBroadcast(events::GemManager::VALIDATE_POWERUP_POS, column, line)) {
            flyTo(column, line);
            return;
        }
    }
    delayCallCustomJuggler(Level::juggler(), &Powerup::doAction, SEARCH_PAUSE);
}

void Powerup::flyTo(int column, int line) {
    m_drop.destroy();
    scenery::pushOver(this);
    m_flight =
        tween(Level::juggler(), this, FLIGHT_TIME).moveTo(BoardGeometry::cellCenter(column, line)).ease(Ease::IN);
    m_landing = after(Level::juggler(), FLIGHT_TIME, [this, column, line] { doAction2(column, line); });
}

void Powerup::doAction2(int column, int line) {
    visible = false;
    appBroadcast(events::GemManager::PUSH_POWER_UP_DIRECT, std::string(m_kind.id), column, line);
}

void Powerup::spawnAgain() {
    if (isWalkerAway())
        appear();
    else
        replaceDelayCall(Level::juggler(), &Powerup::spawnAgain, RETRY_TIME);
    rejoinElements();
}

void Powerup::appear() {
    visible = true;
    // A drop during a flight: the gem still gets the power-up when the flight would have landed, and only the drop
    // moves the pick-up meanwhile.
    m_flight.destroy();
    m_drop.destroy();
    m_drop = dropIn();
}
