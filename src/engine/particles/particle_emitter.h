#pragma once

#include "engine/animation/juggler.h"
#include "engine/display/display_object.h"
#include "engine/particles/particle.h"

#include <limits>

// Streams copies of one picture from a point, as a particle-designer file describes:
//
//     auto* sparks = add<ParticleEmitter>(store.getParticleConfig("fx_sparks"), store.getTexture("spark"), clock);
//     sparks->start(0.2);
//
// It is on its clock only while it has something to do, so an idle one costs nothing and nobody need add or remove it.
// It has no size and takes no touches.
class ParticleEmitter : public DisplayObject, public Animatable {
public:
    static constexpr double ENDLESS = std::numeric_limits<double>::infinity();

    ParticleEmitter(const ParticleConfig& description, Texture texture, Juggler& clock = defaultJuggler());

    // Where particles are born, in the emitter's own space. Moving it leaves those already out behind.
    double emitterX;
    double emitterY;
    // Particles a second. At first the rate that keeps the file's maximum alive.
    double emissionRate;
    // Changes, such as other colours, hold for the particles born afterwards.
    ParticleConfig config;
    // The emission has ended and the last particle has died.
    Signal<> completed;

    Point emitterPosition() const { return {emitterX, emitterY}; }
    void setEmitterPosition(Point point);

    // However short the time, at least one particle is born.
    void start(double seconds = ENDLESS);
    // The particles already out live out their lives.
    void stop() { m_emissionLeft = 0; }
    // As stop, and the emitter destroys itself once its last particle has died.
    void stopAndDestroy();
    // Emits for a time, and destroys itself once its last particle has died.
    void burst(double seconds);

    bool isEmitting() const { return m_emissionLeft > 0; }
    int numParticles() const { return static_cast<int>(m_particles.size()); }

    void advanceTime(double seconds) override;
    Rect boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point) override { return nullptr; }

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    void emitParticles(double seconds);
    void finish();

    Texture m_texture;
    Juggler& m_clock;
    // Its own: were it to share the game's, redrawing an effect would deal other gems.
    platform::Random m_random;
    std::vector<Particle> m_particles;
    double m_emissionLeft = 0;
    double m_untilNextBirth = 0;
    // Where the point was at the last advance; none before the first.
    std::optional<Point> m_previousPoint;
    bool m_destroyWhenEmpty = false;
};
