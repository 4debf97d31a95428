#pragma once

#include "core/component.h"

class AssetManager;
class ParticleEmitter;

// A burst of particles that removes itself when the last has died. It plays on during a pause.
class FxBurst : public SpriteComponent {
public:
    // With the particle file from the level's store and the texture from the common one.
    FxBurst(Point at, std::string_view xmlPath, std::string_view particleName, double seconds);
    FxBurst(Point at, std::string_view xmlPath, std::string_view particleName, double seconds,
            const AssetManager& fileStore, const AssetManager& textureStore);

protected:
    void awake() override;

private:
    double m_burstDuration;
    // The particle file, and the texture of its particles.
    std::string m_xmlPath;
    std::string m_particleName;
    ParticleEmitter* m_emitter;
};

// The puff of smoke in which a character appears or vanishes.
class FxCharacterPoof : public SpriteComponent {
public:
    explicit FxCharacterPoof(Point at, double scale = 1, double opacity = 1);

protected:
    void awake() override;

private:
    // Applied as the puff comes onto the stage.
    int m_effectX;
    int m_effectY;
    double m_effectScale;
    ParticleEmitter* m_effect = nullptr;
};
