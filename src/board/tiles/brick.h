#pragma once

#include "core/component.h"

#include <array>

class Image;
class ParticleEmitter;

// A gold brick under a cell. It shows how many hits it has left, and each hit breaks shards off it.
class Brick : public SpriteComponent {
public:
    explicit Brick(int hits);

    int hitsLeft() const { return m_hitsLeft; }
    void hit();

private:
    void awake() override;
    void showPicture();
    void shatter();
    void stopShards();

    int m_hitsLeft;
    Handle<Image> m_picture;
    // Those of the last break: a second break ends them at once.
    std::array<Handle<ParticleEmitter>, 3> m_shards;
};
