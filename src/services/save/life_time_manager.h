#pragma once

#include "core/component.h"
#include "models/save/save_progress.h"

class IntervalTimer;

// Gives lives back as time passes, also while the game is closed. Needs Game's save manager.
class LifeTimeManager : public Manager {
public:
    static constexpr int REFRESH_LIFE_TIME = 1800; // Seconds a life.
    static constexpr int MAX_LIFES = SaveProgress::MAX_LIFES;
    // Stands for the time left while no life is missing.
    static constexpr int FULL = -1;

    explicit LifeTimeManager(SpriteContainer* container);

private:
    void tick();
    void resetClock();
    void chargeInterruptedLevel(SaveProgress& progress);
    void settleReminder();
    int refill(SaveProgress& progress);

    // Ends with the manager.
    IntervalTimer* m_setIntervalId = nullptr;
    int m_timeDifference = FULL;
    bool m_initialCheck = true;
};
