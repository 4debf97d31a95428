#pragma once

#include "core/component.h"

#include <array>

class Image;
class ParticleEmitter;

// A gold brick under a cell. It shows how many hits it has left, and each layer that breaks bursts into gold shards.
class Brick : public SpriteComponent {
public:
    Brick(int column, int line, int hitCount);

    int column() const { return m_column; }
    int line() const { return m_line; }

    // The hits left. Setting them keeps them within what the brick started with and shows what is left; a layer that
    // breaks sprays shards.
    int hit() const { return m_hit; }
    void setHit(int hits);

private:
    void awake() override;
    void onDestroy() override;
    void shatter();
    void stopShatter();
    std::array<Handle<ParticleEmitter>*, 3> shatterParticles();

    Handle<Image> m_image;
    int m_column;
    int m_line;
    int m_hitCount;
    int m_hit = 0;      // None until the brick is first shown.
    int m_current = -1; // The hits that its picture shows; none before it is first shown.
    // Those of the last break: a second break ends them at once.
    Handle<ParticleEmitter> m_shatterParticle1;
    Handle<ParticleEmitter> m_shatterParticle2;
    Handle<ParticleEmitter> m_shatterParticle3;
};
