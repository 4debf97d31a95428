#include "stories/pan/characters/hook_fight.h"

#include "events/border.h"
#include "garden/garden_element.h"
#include "stories/pan/cues.h"

#include <algorithm>

namespace pan {
namespace {

constexpr std::string_view PETER_FIGHT = "PanFight.ANIMATION_FIGHT";
constexpr std::string_view PETER_STRIKE = "PanFight.ANIMATION_STRIKE";
constexpr std::string_view HOOK_FIGHT = "CaptainHook.ANIMATION_FIGHT";
constexpr std::string_view HOOK_HIT = "CaptainHook.ANIMATION_HIT";

constexpr int BORDER_SIDE = 10;
constexpr int GARDEN_SIDE = 8;

// The fight, and the blow: Peter's strike, or Hook taking it.
struct Duel {
    std::string_view fightId;
    std::string_view fightStem;
    const pivots::Pivots& fight;
    std::string_view blowId;
    std::string_view blowStem;
    const pivots::Pivots& blow;
};

WalkerLook duellist(WalkerLook look, const Duel& duel) {
    look.animations.push_back(figureRun(duel.fightId, std::string(duel.fightStem) + "{}_", duel.fight));
    // Each diagonal borrows the blow of the direction before it.
    WalkerAnimation& blow = look.animations.emplace_back(WalkerAnimation{duel.blowId, {}, duel.blow});
    for (const char* direction : {"0_", "0_", "2_", "2_", "4_", "4_", "6_", "6_"})
        blow.prefixes.push_back(std::string(duel.blowStem) + direction);
    return look;
}

WalkerLook duellingPeter() {
    // His idle, then his flight.
    WalkerLook look = looks::peterPan();
    look.animations[0].pivots = pivots::DUELLING_PETER_IDLE;
    look.animations[1].pivots = pivots::DUELLING_PETER_FLY;
    return duellist(std::move(look), {PETER_FIGHT, "b04_ch05_PeterPan_fight_", pivots::PETER_FIGHT, PETER_STRIKE,
                                      "b04_ch05_PeterPan_strike_", pivots::PETER_STRIKE});
}

} // namespace

PanFight::PanFight() : HeldWalker(duellingPeter()) {
    addGroundShadow(*this);
}

void PanFight::initListeners() {
    HeldWalker::initListeners();
    addAppListener(events::CaptainHook::FIGHT_WITH_PAN, &PanFight::fightWithHook);
    addAppListener(events::CaptainHook::DAZED, &PanFight::onHookDazed);
}

void PanFight::onHookDazed() {
    // With the old strike goes its return to the fight, which would cut the new one short.
    m_striking.destroy();
    m_fighting = false;
    m_striking = strike().run(*this);
}

void PanFight::takeStep() {
    m_fighting = false;
    HeldWalker::takeStep();
    appBroadcast(events::PanFight::PAN_MOVED, m_current, m_moveCount - 1);
}

void PanFight::processStepOnEvents() {
    if (m_moveCount == 1 && !m_fighting)
        appBroadcast(events::CaptainHook::BEGIN_FIGHT_WITH_PAN);
    HeldWalker::processStepOnEvents();
}

void PanFight::fightWithHook(Point hook) {
    setDirectionBasedOnAngle(getAngle(position(), hook));
    m_acting = m_fighting = true;
    setAnimation(PETER_FIGHT, looping());
}

Script PanFight::strike() {
    constexpr double BREATHER = 0.25;

    m_held = true;
    pauseMovement();
    co_await act(PETER_STRIKE);
    onHookStrike();
    co_await Pause{m_juggler, BREATHER};
    continueGame();
}

void PanFight::onHookStrike() {
    m_held = false;
    appBroadcast(events::PanFight::PAN_STRIKE);
}

// A step that the strike held up ends on its last frame; the step after or his rest shows him again.
void PanFight::continueGame() {
    m_acting = false;
    resumeMovment();
    if (m_moveCount == 0)
        appBroadcast(events::CaptainHook::BEGIN_FIGHT_WITH_PAN);
}

GardenCaptainHook::GardenCaptainHook()
    : GardenWalker(duellist(looks::captainHook(), {HOOK_FIGHT, "b04_ch05_Hook_fight_", pivots::HOOK_FIGHT, HOOK_HIT,
                                                   "b04_ch05_hook_hit_", pivots::HOOK_HIT}),
                   "captainHook") {
    // His fight and hit are added with the walker's own (addGardenAnimations), as the duellist's look.
    addGroundShadow(*this);
}

void GardenCaptainHook::initListeners() {
    addAppListener(events::PanFight::PAN_MOVED, &GardenCaptainHook::onPanMove);
    addAppListener(events::PanFight::PAN_STRIKE, &GardenCaptainHook::onHookStrike);
    addAppListener(events::CaptainHook::BEGIN_FIGHT_WITH_PAN, &GardenCaptainHook::fightWithPan);
    addAppListener(events::GardenMovingElement::MOVING_ACTION, &GardenCaptainHook::onGardenMovingAction);
}

bool GardenCaptainHook::doAction() {
    // Not on the garden's corners (m_idleGardenSpaces).
    if (!m_active || m_current % GARDEN_SIDE == 0)
        return false;
    m_active = false;
    countGardenHit(*this, 0);
    return true;
}

void GardenCaptainHook::processStepOnEvents() {
    setTimeScale(1);
    GardenWalker::processStepOnEvents();
}

// Peter's slot and steps (m_panCurrnet, m_panMoves) are used as they come, and kept nowhere: nothing asks for them
// later.
void GardenCaptainHook::onPanMove(int borderSlot, int stepsAfterThis) {
    if (m_dazed)
        return;
    // A side of the border is two slots longer than his, so he sits out two of Peter's steps at each corner: those are
    // the board spaces he ignores (m_ignoredBoardSpaces).
    if (borderSlot % BORDER_SIDE < BORDER_SIDE - GARDEN_SIDE)
        setAnimation(ANIMATION_IDLE, looping());
    else
        stepOn(stepsAfterThis + 1);
}

void GardenCaptainHook::fightWithPan() {
    if (m_dazed)
        return;
    const BorderCharacter* peter = appBroadcast(events::BorderCharacter::GET_CHARACTER).orNull();
    setDirectionBasedOnAngle(getAngle(position(), peter->position()));
    setAnimation(HOOK_FIGHT, looping());
    appBroadcast(events::CaptainHook::FIGHT_WITH_PAN, position());
}

void GardenCaptainHook::onGardenMovingAction(const std::vector<int>& targets) {
    if (std::find(targets.begin(), targets.end(), m_current) == targets.end())
        return;
    m_dazed = true;
    setAnimation(HOOK_HIT);
    appBroadcast(events::CaptainHook::DAZED);
}

void GardenCaptainHook::onHookStrike() {
    scenery::starBurst(*this, position());
    m_dazed = false;
    m_active = true;
}

} // namespace pan
