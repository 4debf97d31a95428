/*
 * Ties a story character to the level's clock and to the two bonus cues, each of which changes its
 * visibility and sets off a puff. An override of awake has to call this one, or neither cue is
 * heard.
 */
#include "level/chapter_character.h"

#include "events/bonus.h"
#include "ui/effects/fx_burst.h"
#include "ui/stage/scenery.h"

#include <cmath>

ChapterCharacter::ChapterCharacter() : MultiAnimatedComponent(Level::juggler()) {}

void ChapterCharacter::awake() {
    MultiAnimatedComponent::awake();
    // Both handlers are virtual, so a cue runs a subclass's override.
    addAppListener(events::Bonus::POOF_IN_CHARACTER, &ChapterCharacter::showCharacter);
    addAppListener(events::Bonus::POOF_OUT_CHARACTER, &ChapterCharacter::hideCharacter);
}

MovieClip* ChapterCharacter::addRun(std::string_view id, std::string_view prefix, double fps) {
    return addAnimation(id, scenery::clip(*this, prefix, Point{}, fps));
}

void ChapterCharacter::appearAt(Point place, std::string_view idleAnimation, double scale) {
    setPosition(place);
    setAnimation(idleAnimation, looping());
    scenery::popIn(*this, scale);
}

void ChapterCharacter::hideCharacter() {
    visible = false;
    puff();
}

void ChapterCharacter::showCharacter() {
    puff();
    visible = true;
}

void ChapterCharacter::puff() {
    scenery::pushOver(make<FxCharacterPoof>(position() + puffOffset()));
}

Point ChapterCharacter::puffOffset() const {
    // Rounded down to whole units: 101 by 60 gives (50, 30).
    return {std::floor(width() / 2), std::floor(height() / 2)};
}
