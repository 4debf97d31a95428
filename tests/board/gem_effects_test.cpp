#include "board/effects/gem_effects.h"
#include "engine/particles/particle_emitter.h"
#include "support/effects_test.h"

namespace {

using GemParticlesTest = EffectsTest;

int emitting(const GemParticles& sparks) {
    return static_cast<int>(std::ranges::count_if(sparks.children(), [](const DisplayObject* child) {
        const auto* emitter = dynamic_cast<const ParticleEmitter*>(child);
        return emitter && emitter->isEmitting();
    }));
}

// A cell that bursts again ends its first streak with the second burst's end, however long that streak would have run.
TEST_F(GemParticlesTest, ASecondStartTakesOverTheEndAndStopsEveryEmitter) {
    auto* sparks = stage.add<GemParticles>();
    sparks->start({10, 10}, GemParticles::LINECRASHER_H);
    wait(0.2);
    EXPECT_EQ(emitting(*sparks), 1);
    sparks->start({20, 20}, GemParticles::RED_SM);
    EXPECT_EQ(emitting(*sparks), 2);
    wait(0.1);
    EXPECT_EQ(emitting(*sparks), 0);
}

} // namespace
