#pragma once

#include "engine/geometry.h"

namespace playtest {

class Session;

// Does what the screen asks for: copies a tutorial's pointing hand, and taps when told to tap to continue.
class Pupil {
public:
    explicit Pupil(Session& session) : m_session(session) {}

    // On every frame that the player has nothing else to do. True if it has acted.
    bool attend();

    // Until something is asked, and has had time to settle.
    void waitForRequest();
    bool isAskedWithin(double seconds);
    // Waits for a request, does it, and runs until it has gone.
    void followNext();

private:
    Session& m_session;
    double m_nextLook = 0;
};

} // namespace playtest
