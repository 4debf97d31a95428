#include "stories/jungle_book/mechanics/chase.h"

#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "events/border.h"
#include "events/chapter_state.h"
#include "events/objective_manager.h"
#include "services/game.h"
#include "stories/jungle_book/characters/looks.h"
#include "stories/jungle_book/cues.h"
#include "stories/jungle_book/mechanics/buck_boulder.h"
#include "stories/jungle_book/sides.h"
#include "ui/stage/scenery.h"

#include <algorithm>

namespace jungle_book {
namespace {

// Sets the pace of a chase that is offered steps all the time.
constexpr int AUTOMATIC_STEP_CAP = 3;

class Buck : public Runner {
public:
    explicit Buck(int lead) : Runner(looks::Buck(lead), AUTOMATIC_STEP_CAP) {}

private:
    Point getDazedOffset() const override {
        constexpr std::pair<std::string_view, Point> OFFSETS[] = {
            {DIRECTION_LEFT, {-52, -40}},   {DIRECTION_UPLEFT, {-32, -61}}, {DIRECTION_UP, {0, -90}},
            {DIRECTION_UPRIGHT, {31, -60}}, {DIRECTION_RIGHT, {51, -39}},   {DIRECTION_DOWNRIGHT, {44, -16}},
            {DIRECTION_DOWNLEFT, {-49, 21}}};
        for (const auto& [facing, offset] : OFFSETS)
            if (facing == direction())
                return offset;
        return {};
    }
};

// The runner's mode of Shere Khan (m_chaseShereKhan) is this class. His stumble, his capture and his run-ahead
// (onStambleShereKhan, mowgliBeginCatch, resetShereKhan) are the runner's, which Buck shares.
class FleeingShereKhan : public Runner {
public:
    explicit FleeingShereKhan(int lead) : Runner(looks::ShereKhan(lead)) {}

private:
    Point getDazedOffset() const override { return {0, -40 * scaleY}; }
};

// Offers steps for as long as play lasts. The level ends only once the catcher stands still.
class AutomaticSteps : public Actor<> {
public:
    AutomaticSteps() {
        constexpr double HEAD_START = 5;
        replaceDelayCall(Level::juggler(), &AutomaticSteps::autoChaseMove, HEAD_START);
        addAppListener(events::ChapterState::ROUND_UP, [this] { destroy(); });
    }

private:
    void autoChaseMove() {
        constexpr double INTERVAL = 0.1;
        // The main objective can end play before the moves run out.
        if (appBroadcast(events::ChapterState::ROUND_COMPLETE))
            return;
        appBroadcast(events::BorderCharacter::ADD_TARGET_POSITION, 1);
        replaceDelayCall(Level::juggler(), &AutomaticSteps::autoChaseMove, INTERVAL);
    }
};

} // namespace

void Catcher::addTargetPosition(int steps) {
    if (m_moveCount < m_stepCap)
        m_moveCount += steps;
}

void Catcher::moveCharacterToNextLocation() {
    if (m_phase != Phase::WALKING)
        return;
    BorderCharacter::moveCharacterToNextLocation();
    if (appBroadcast(events::Buck::GET_BUCK_CURRENT).value() == m_current)
        onCatchBuck();
}

void Catcher::onCatchBuck() {
    m_phase = Phase::LEAPING;
    appBroadcast(events::ObjectiveManager::PICKUP_BORDER_ITEM);
    appBroadcast(events::Akela::BEGIN_CATCH);
    setAnimation(m_leap);
}

void Catcher::processStepOnEvents() {
    BorderCharacter::processStepOnEvents();
    if (m_phase == Phase::LEAPING)
        playCatchBuck();
}

void Catcher::playCatchBuck() {
    m_phase = Phase::WAITING;
    scenery::starBurst(*this, position());
    appBroadcast(events::Buck::BUCK_RESET);
    // Only the end of the reset that this catch asked for lets it walk on.
    addAppListener(events::Buck::BUCK_RESET_COMPLETE, &Catcher::catchBuckSequenceComplete);
}

void Catcher::catchBuckSequenceComplete() {
    removeAppListener(events::Buck::BUCK_RESET_COMPLETE);
    m_phase = Phase::WALKING;
}

void Runner::initListeners() {
    m_dazedFx = scenery::dazedStars(*this);

    // His own tick, on every frame that is shown, in place of the walker's.
    runtime().frame.connect(this, [this] { updateCharacter(); });
    addAppListener(events::BorderCharacter::ADD_TARGET_POSITION, &Runner::addTargetPosition);
    addAppListener(events::Buck::GET_BUCK_CURRENT, [this] { return m_current; });
    addAppListener(events::Buck::STUMBLE_BUCK, &Runner::onStumbleBuck);
    addAppListener(events::Akela::BEGIN_CATCH, &Runner::onAkelaBeginCatch);
    addAppListener(events::Buck::BUCK_RESET, &Runner::resetBuck);
}

void Runner::updateCharacter() {
    if (m_phase == Phase::RUNNING || m_phase == Phase::RUNNING_AHEAD)
        BorderCharacter::updateCharacter();
}

void Runner::addTargetPosition(int steps) {
    if (m_moveCount >= m_stepCap)
        return;
    m_moveCount += steps;
    if (m_phase == Phase::RUNNING_AHEAD)
        m_resetCount += steps;
}

void Runner::processStepOnEvents() {
    if (m_phase == Phase::STUMBLED) {
        m_dazedFx->stop();
    } else if (m_phase != Phase::RUNNING_AHEAD) {
        if (appBroadcast(events::BorderManager::GET_TRIGGER, m_current).value() == SpacePoints::BUCK_BOULDER)
            onStumbleBuck();
    } else if (m_moveCount - 1 <= m_resetCount) {
        enterPhase(Phase::RUNNING);
        appBroadcast(events::Buck::BUCK_RESET_COMPLETE);
    }
}

void Runner::enterPhase(Phase phase) {
    m_phase = phase;
    m_dazedFx->stop();
}

void Runner::onStumbleBuck() {
    if (m_phase != Phase::RUNNING)
        return;
    enterPhase(Phase::STUMBLED);
    playStumbled();
}

void Runner::playStumbled() {
    m_dazedFx->setEmitterPosition(position() + getDazedOffset());
    m_dazedFx->start();
    m_stumbleTimeScale = timeScale();
    appBroadcast(events::BuckBoulder::KILL_BOULDER.at(m_current));
    // Afresh, or a runner who is standing already would never get up.
    restartAnimation(ANIMATION_IDLE, {.onComplete = [this] { stumbledSequenceComplete(); }});
}

void Runner::stumbledSequenceComplete() {
    if (m_phase != Phase::STUMBLED)
        return;
    enterPhase(Phase::RUNNING);
    setTimeScale(m_stumbleTimeScale);
    m_moveCount = std::max(m_moveCount - 1, 0);
    // Also during a step still under way: its end would find the idle already current, and leave him frozen on the
    // last frame of the stumble.
    if (m_moveCount == 0)
        restartAnimation(ANIMATION_IDLE, looping());
}

void Runner::onAkelaBeginCatch() {
    enterPhase(Phase::CAUGHT);
}

void Runner::resetBuck() {
    enterPhase(Phase::RUNNING_AHEAD);
    m_resetCount = m_moveCount;
    m_moveCount += m_initialSpace;
}

BuckChase BuckChase::parse(const std::string& arguments, int pathLength) {
    constexpr int DEFAULT_LEAD = 20;

    const std::vector<std::string> values = strings::split(arguments);
    const auto keyword = std::ranges::find(values, CHASE_BUCK);
    const auto numberAt = [&](int place) -> std::optional<double> {
        if (keyword == values.end() || place >= values.end() - keyword)
            return std::nullopt;
        return strings::parseNumber(keyword[place]);
    };
    // A lead off the path would name no slot for him to start on.
    const std::optional<double> lead = numberAt(1);
    const bool onPath = lead && *lead >= 0 && *lead < pathLength;
    return {.lead = onPath ? static_cast<int>(*lead) : DEFAULT_LEAD,
            .boulderLife = numberAt(2).value_or(BuckBoulder::DEFAULT_LIFE_SPAN)};
}

void startBuckChase(Sprite& elements, const std::string& arguments) {
    auto* akela = elements.add<Catcher>(looks::Akela(true), looks::AKELA_ANIMATION_LEAP, AUTOMATIC_STEP_CAP);
    const BuckChase chase = BuckChase::parse(arguments, akela->pathLength());
    *BuckBoulder::lifeSpan = chase.boulderLife;
    elements.add<Buck>(chase.lead);
    elements.make<AutomaticSteps>();
}

void startShereKhanChase(Sprite& elements) {
    constexpr int LEAD = 15;
    constexpr double BOULDER_LIFE = 10;

    *BuckBoulder::lifeSpan = BOULDER_LIFE;
    elements.add<Catcher>(looks::MowgliBull(), looks::ANIMATION_LEAP);
    elements.add<FleeingShereKhan>(LEAD);
}

} // namespace jungle_book
