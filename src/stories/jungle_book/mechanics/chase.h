#pragma once

#include "border/border_character.h"

#include <limits>

class ParticleEmitter;

// A catcher and a runner get the same steps, so the catcher gains only when a boulder trips the runner. Each catch
// counts as a border item, after which the catcher waits until the runner has his lead again.
namespace jungle_book {

// Steps are refused while this many are pending.
inline constexpr int NO_STEP_CAP = std::numeric_limits<int>::max();

// The level's walker.
class Catcher : public BorderCharacter {
public:
    // `leap` names the animation of the look that a catch plays.
    Catcher(WalkerLook look, std::string_view leap, int stepCap = NO_STEP_CAP)
        : BorderCharacter(std::move(look)), m_leap(leap), m_stepCap(stepCap) {}

private:
    // A catch under way (m_catchBuck) is LEAPING or WAITING; WAITING once its effect and reset request have gone out
    // (m_playingCatch). Akela's chase mode (m_chaseBuck) is his look's: looks::Akela(true). Mowgli on the bull is the
    // same catcher: his catch (m_catchShereKhan) likewise, and he needs no m_isChasing, as he follows the same rules
    // either way.
    enum class Phase { WALKING, LEAPING, WAITING };

    void addTargetPosition(int steps) override;
    void moveCharacterToNextLocation() override;
    void processStepOnEvents() override;
    void onCatchBuck();
    void playCatchBuck();
    void catchBuckSequenceComplete();

    const std::string_view m_leap;
    const int m_stepCap;
    Phase m_phase = Phase::WALKING;
};

// His start slot is also his lead. He picks nothing up, and answers none of the walker's queries.
class Runner : public BorderCharacter {
public:
    explicit Runner(WalkerLook look, int stepCap = NO_STEP_CAP)
        : BorderCharacter(std::move(look)), m_stepCap(stepCap), m_initialSpace(m_look.startSlot) {}

protected:
    // From his position to the stars round his head.
    virtual Point getDazedOffset() const = 0;

private:
    // One of stumbled (m_isStumbled, with its stars started at once: m_playingStumbled), caught (m_isCaught) and
    // running ahead (m_isResetting) at a time, so one phase holds the four.
    enum class Phase { RUNNING, STUMBLED, CAUGHT, RUNNING_AHEAD };

    void initListeners() override;
    void updateCharacter() override;
    void addTargetPosition(int steps) override;
    void processStepOnEvents() override;

    void enterPhase(Phase phase);
    void onStumbleBuck();
    void playStumbled();
    void stumbledSequenceComplete();
    void onAkelaBeginCatch();
    void resetBuck();

    const int m_stepCap;
    // His lead: where he starts, and how far he runs ahead after each catch.
    const int m_initialSpace;
    Phase m_phase = Phase::RUNNING;
    // The steps that will still be pending when he has his lead again.
    int m_resetCount = 0;
    // The pace of his last step, which a stumble keeps.
    double m_stumbleTimeScale = 1;
    Handle<ParticleEmitter> m_dazedFx;
};

// What "chaseBuck" and the two values after it ask for.
struct BuckChase {
    int lead;
    double boulderLife;

    // A value that is missing, or that makes no sense on a path of that length, is left at its default.
    static BuckChase parse(const std::string& arguments, int pathLength);
};

// Akela after the buck. These two also run by themselves, until the moves or the time run out.
void startBuckChase(Sprite& elements, const std::string& arguments);
// Mowgli on the bull after Shere Khan, moved by dice alone.
void startShereKhanChase(Sprite& elements);

inline constexpr std::string_view CHASE_BUCK = "chaseBuck";

} // namespace jungle_book
