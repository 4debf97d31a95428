#pragma once

#include "core/animation/ossel_component.h"
#include "engine/animation/script.h"

// The character who gives the tutorials on tablets, from a bottom corner of the screen. She blinks and smiles unasked.
class Presenter : public OsselComponent {
public:
    enum Side { LEFT, RIGHT };

    explicit Presenter(const std::string& characterId);

    Script slideIn(Side side);
    Script slideOut(Side side);
    // "LOW", "MID" or "HIGH"; she holds the pose afterwards. Any other word does nothing.
    Script point(std::string height);
    void idle(bool second);
    // Lowers her arm.
    void relax();

private:
    void blink();
    void smile(bool second);
};
