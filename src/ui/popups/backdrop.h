#pragma once

#include "engine/display/image.h"

// Darkens the whole stage and keeps touches from what lies beneath, if its parent is touchable.
class Backdrop : public Quad {
public:
    explicit Backdrop(double opacity);
};
