#include "platform/window_damage.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

// Three presents, each drawing somewhere else; then what a buffer of each age missed.
TEST(WindowDamage, ABufferMissesWhatWasDrawnAfterItWasShown) {
    WindowDamage damage;
    EXPECT_EQ(damage.missedBy(1), std::vector<PixelRect>{});
    EXPECT_EQ(damage.missedBy(2), std::nullopt);
    damage.drawnWhole(100, 80);
    damage.presented();
    damage.drawn({10, 10, 5, 5});
    damage.presented();
    damage.drawn({50, 50, 10, 10});
    // Touching, so one.
    damage.drawn({60, 50, 4, 4});
    damage.presented();
    // Not shown yet: drawn into the buffer that holds it.
    damage.drawn({0, 0, 1, 1});

    EXPECT_THAT(*damage.missedBy(1), testing::IsEmpty());
    EXPECT_THAT(*damage.missedBy(2), ElementsAre(PixelRect{50, 50, 14, 10}));
    EXPECT_THAT(*damage.missedBy(3), ElementsAre(PixelRect{50, 50, 14, 10}, PixelRect{10, 10, 5, 5}));
    EXPECT_THAT(*damage.missedBy(4), ElementsAre(PixelRect{0, 0, 100, 80}));
    // Older than all that is known, or of an age the driver cannot tell.
    EXPECT_EQ(damage.missedBy(5), std::nullopt);
    EXPECT_EQ(damage.missedBy(0), std::nullopt);

    damage.forget();
    EXPECT_EQ(damage.missedBy(2), std::nullopt);
}

// Past a few rectangles, one around them all; and only the last few presents are known.
TEST(WindowDamage, ManyAreasBecomeOneAndOldPresentsAreForgotten) {
    WindowDamage damage;
    for (int i = 0; i < 9; ++i)
        damage.drawn({i * 20, i * 10, 5, 5});
    damage.presented();
    damage.presented();
    EXPECT_THAT(*damage.missedBy(3), ElementsAre(PixelRect{0, 0, 165, 85}));
    for (int i = 0; i < 4; ++i)
        damage.presented();
    EXPECT_THAT(*damage.missedBy(5), testing::IsEmpty());
    EXPECT_EQ(damage.missedBy(6), std::nullopt);
}

} // namespace
} // namespace platform
