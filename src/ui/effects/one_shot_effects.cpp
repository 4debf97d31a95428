/*
 * Builds the skeleton's component from the level's store up front and keeps the animation's name,
 * so that play only has to start it.
 */
#include "ui/effects/one_shot_effects.h"

#include "core/animation/ossel_component.h"
#include "engine/assets/asset_manager.h"
#include "services/level.h"

OneShotEffect::OneShotEffect(std::string_view skeleton, std::string_view armature, std::string_view animation)
    : m_ossel(add<OsselComponent>(Level::assets().getSkeleton(skeleton), Level::assets(), armature)),
      m_animation(animation) {}

void OneShotEffect::play() {
    m_ossel->play(m_animation);
}
