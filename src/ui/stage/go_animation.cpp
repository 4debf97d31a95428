#include "ui/stage/go_animation.h"

#include "core/animation/tween_stack.h"
#include "engine/text/text_field.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

GoAnimation::GoAnimation() {
    const std::string text = phrase("go");
    add<TextField>(Constants::GameWidth(), Constants::CenterY(), text, Styles::go)->centeredAt(0, 0);
    setPosition(Constants::center());
}

void GoAnimation::awake() {
    SpriteComponent::awake();
    Game::soundManager().playSfx(QVRSoundManager::SFX_GO);

    auto* bounce = make<TweenStack>();
    bounce->append(this, 0.1).scaleTo(2);
    bounce->append(this, 0.15).scaleTo(1).ease(Ease::OUT);
    bounce->append(this, 1).scaleTo(0.94);
    bounce->append(this, 0.1).scaleTo(0).ease(Ease::OUT);
    // What its end starts must not begin under the pause menu, where a bonus countdown would run unseen: the end waits
    // for the level's clock.
    bounce->onComplete = [this] { after(Level::juggler(), 0, [this] { completed.emit(); }); };
    bounce->animate();
}
