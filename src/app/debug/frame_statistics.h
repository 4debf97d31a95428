#pragma once

#include "engine/display/sprite.h"

class TextField;

// Shows the frame rate, the draw calls and the number of objects in the top left corner.
class FrameStatistics : public Sprite {
public:
    FrameStatistics();

private:
    void refresh();

    TextField* m_text;
    long m_framesBefore = 0;
};
