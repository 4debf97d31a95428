#pragma once

#include "platform/renderer.h"

#include <deque>
#include <optional>
#include <vector>

namespace platform {

// What was drawn into a window of several buffers at each of its last presents, so that a buffer that comes round
// again can be told what it missed in the meantime.
class WindowDamage {
public:
    // Pixels of the window have been drawn.
    void drawn(const PixelRect& area);
    void drawnWhole(int width, int height) { drawn({0, 0, width, height}); }
    void presented();
    // All that was drawn is lost: no buffer can be brought up to date from what is known.
    void forget();

    // Where a buffer last shown `age` presents ago misses what was drawn into the window since: nowhere for the buffer
    // just shown, and nothing at all for one older than what is known, or of an unknown age (0).
    std::optional<std::vector<PixelRect>> missedBy(int age) const;

private:
    // Beyond this many rectangles, one around them all is drawn again: it costs fewer draw calls.
    static constexpr size_t MOST_AREAS = 8;
    // Ages beyond this are drawn whole: a window seldom takes turns among more buffers.
    static constexpr size_t MOST_PRESENTS = 4;

    static void add(std::vector<PixelRect>& areas, const PixelRect& area);

    std::vector<PixelRect> m_sincePresent;
    // The newest first.
    std::deque<std::vector<PixelRect>> m_presents;
};

} // namespace platform
