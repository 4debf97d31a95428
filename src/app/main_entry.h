#pragma once

#include "engine/runtime.h"
#include "services/constants.h"

class GameRoot;
namespace platform {
struct Device;
}

// One run of the game on the current platform: it chooses the device kind, opens the stage and starts the root. Whoever
// makes it then drives runtime().
class Main {
public:
    Main();

    GameRoot& root() const { return *m_root; }

private:
    Runtime m_runtime;
    GameRoot* m_root;
};

Constants::Device deviceKindOf(const platform::Device& device);
