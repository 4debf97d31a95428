/*
 * Draws a translucent black box in which a one-second timer rewrites three lines of text, and lets
 * touches pass through to what lies below.
 */
#include "app/debug/frame_statistics.h"

#include "engine/display/image.h"
#include "engine/interval_timer.h"
#include "engine/runtime.h"
#include "engine/text/text_field.h"

#include <fmt/core.h>

namespace {

constexpr Point SIZE{110, 54};
constexpr double MARGIN = 4;

} // namespace

FrameStatistics::FrameStatistics() {
    touchable = false;
    add<Quad>(SIZE.x, SIZE.y, BLACK)->alpha = 0.7;
    m_text = add<TextField>(SIZE.x - 2 * MARGIN, SIZE.y, "", TextFieldStyle{.size = 12})
                 ->at(MARGIN, 0)
                 ->aligned(HAlign::LEFT);
    make<IntervalTimer>(1, [this] { refresh(); });
}

void FrameStatistics::refresh() {
    // Stores the new count while reading the old: 600 before and 660 now gives 60, a rate per
    // second because the timer's interval is 1.
    const long frames = runtime().frameCount() - std::exchange(m_framesBefore, runtime().frameCount());
    m_text->setText(
        fmt::format("{} frames/s\n{} draw calls\n{} objects", frames, runtime().drawCalls(), Object::population()));
}
