/*
 * Drives emitters built from one small configuration and checks their particle counts, their ends
 * and the pixels they draw. Time passes either through wait, which moves the default juggler, or
 * by advancing a juggler of the test's own. Particles live for one second, and the waits are
 * chosen to fall just before or just after that.
 */
#include "engine/display/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/textures/shapes.h"
#include "engine/xml/xml_document.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace {

// 30 red particles a second, 10 pixels wide, that stand still for a second.
constexpr const char* STILL_DOTS = R"(<particleEmitterConfig>
    <maxParticles value="30"/> <particleLifeSpan value="1"/>
    <startParticleSize value="10"/> <finishParticleSize value="10"/>
    <startColor red="1" alpha="1"/> <finishColor red="1" alpha="1"/>
</particleEmitterConfig>)";

class ParticleTest : public EngineTest {
protected:
    ParticleEmitter* addEmitter(Juggler& clock = defaultJuggler()) {
        return stage.add<ParticleEmitter>(readParticleConfig(XmlDocument(STILL_DOTS, "dots").root()),
                                          roundedRectTexture(4, 4, 0), clock);
    }
};

// Even 0.01 s of emission gives one particle. It is still there after 0.9 s, and completed waits
// for its death, not for the end of the emission. The emitter is on its juggler only between start
// and that end.
TEST_F(ParticleTest, AnEmissionShorterThanAFrameEmitsCompletesOnceAndLeavesTheClock) {
    ParticleEmitter* emitter = addEmitter();
    int completions = 0;
    emitter->completed.connect(&owner, [&] { ++completions; });
    EXPECT_FALSE(defaultJuggler().contains(emitter));

    emitter->start(0.01);
    wait(0.9);
    EXPECT_EQ(emitter->numParticles(), 1);
    EXPECT_EQ(completions, 0);
    wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(defaultJuggler().contains(emitter));
}

TEST_F(ParticleTest, ItKeepsItsRateOnItsOwnClockUpToTheFilesMaximum) {
    Juggler clock;
    ParticleEmitter* emitter = addEmitter(clock);
    emitter->emissionRate = 20;
    emitter->start();
    wait(1);
    // Waiting moves the default juggler only, so an emitter on another clock stands still.
    EXPECT_EQ(emitter->numParticles(), 0);
    clock.advanceTime(0.49);
    // At 20 a second one is born every 0.05 s, the first at once: from 0 to 0.45 s that makes ten.
    EXPECT_EQ(emitter->numParticles(), 10);
    emitter->emissionRate = 1000;
    clock.advanceTime(0.2);
    // The new rate would add about 200 in 0.2 s, but the file's maximum of 30 holds. None has died
    // yet, as only 0.69 s have passed.
    EXPECT_EQ(emitter->numParticles(), 30);
}

TEST_F(ParticleTest, StopAndDestroyWaitsForTheLastParticle) {
    const Handle<ParticleEmitter> busy = addEmitter();
    const Handle<ParticleEmitter> idle = addEmitter();
    busy->start();
    wait(0.5);
    // The last particle is born shortly before 0.5 s and lives until about 1.5 s, so the emitter
    // is still there at 1.4 s and gone at 1.6 s. The idle one has nothing to wait for and goes at
    // once.
    busy->stopAndDestroy();
    idle->stopAndDestroy();
    EXPECT_FALSE(idle);
    wait(0.9);
    EXPECT_TRUE(busy);
    wait(0.2);
    EXPECT_FALSE(busy);
}

// An emitter with no particles out is left out of the walk, and must come back into it as they are born.
TEST_F(ParticleTest, AnEmitterInAGroupShowsEachBurstFromTheFrameItIsBorn) {
    auto* group = stage.add<Sprite>();
    ParticleEmitter* emitter = group->addChild(addEmitter());
    emitter->setEmitterPosition({100, 100});
    for (int burst = 0; burst < 2; ++burst) {
        EXPECT_EQ(colorAt(runtime().screenshot(), 100, 100), 0x000000u) << burst;
        emitter->start(0.01);
        step();
        EXPECT_EQ(colorAt(runtime().screenshot(), 100, 100), 0xFF0000u) << burst;
        // Outlasts the particle's one second, so the next burst starts from an empty emitter
        // again.
        wait(1.1);
    }
}

TEST_F(ParticleTest, ParticlesKeepThePlaceAndColourOfTheirBirth) {
    ParticleEmitter* emitter = addEmitter();
    emitter->setEmitterPosition({100, 100});
    emitter->start(0.01);
    step();
    // Moves and reconfigures the emitter while its first particle is alive; only the second may
    // take on the new place, colour and motion.
    emitter->setEmitterPosition({200, 100});
    emitter->config.startColor = emitter->config.endColor = {0, 1, 0, 1};
    emitter->config.angle = {PI / 2};
    emitter->config.speed = {60};
    emitter->start(0.01);
    wait(0.5);

    const platform::Bitmap screen = runtime().screenshot();
    // The first particle still covers 95 to 105 both ways, so 103 is inside and 107 outside. The
    // second has moved down at 60 pixels a second for half a second, from 100 to about 130.
    EXPECT_EQ(colorAt(screen, 103, 103), 0xFF0000u);
    EXPECT_EQ(colorAt(screen, 107, 100), 0x000000u);
    EXPECT_EQ(colorAt(screen, 200, 130), 0x00FF00u);
}

} // namespace
