/*
 * Owns two game-sized pictures and fades them in and out inside whichever container asks. Requests
 * arrive as app events or direct calls and end in the shared show and hide. A mask is moved
 * between containers rather than copied, and it has one fade handle, so the newest request
 * replaces the fade before it.
 */
#include "level/parts/level_masks.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "events/chapter_state.h"
#include "services/constants.h"
#include "services/level.h"

namespace {

constexpr double FADE_TIME = 0.3;

} // namespace

LevelMasks::LevelMasks(Sprite& overlay)
    : m_overlay(overlay), m_chapterMask{keep(make<Image>(Level::assets().getTexture("scrumble_mask")))},
      m_fullScreenMask{keep(make<Quad>(Constants::GameWidth(), Constants::GameHeight(), BLACK))} {
    DisplayObject& dimmer = *m_chapterMask.picture;
    dimmer.setWidth(Constants::GameWidth());
    dimmer.setHeight(Constants::GameHeight());
    // Touches pass through this mask to what it dims, unlike the full-screen one.
    dimmer.touchable = false;
    dimmer.alpha = 0;

    // Senders may leave out arguments. The gaps are filled here, and a null container then turns
    // into the overlay in the show methods.
    const auto withDefaults = [this](auto method) {
        return [this, method](std::optional<Sprite*> container, std::optional<int> index, std::optional<double> alpha) {
            (this->*method)(container.value_or(nullptr), index.value_or(BELOW_TOPMOST), alpha.value_or(USUAL_ALPHA));
        };
    };
    using namespace events::ChapterState;
    addAppListener(SHOW_CHAPTER_MASK, withDefaults(&LevelMasks::showChapterMask));
    addAppListener(SHOW_FULL_SCREEN_MASK, withDefaults(&LevelMasks::showFullScreenMask));
    addAppListener(HIDE_CHAPTER_MASK, [this](std::optional<Sprite*> from) { hideChapterMask(from.value_or(nullptr)); });
    addAppListener(HIDE_FULL_SCREEN_MASK, &LevelMasks::hideFullScreenMask);
}

void LevelMasks::showChapterMask(Sprite* container, int index, double targetAlpha) {
    show(m_chapterMask, container ? *container : m_overlay, index, targetAlpha);
}

// Also while its fade in has yet to begin: a mask shown and hidden in one frame would otherwise stay on.
void LevelMasks::hideChapterMask(Sprite* container) {
    // A request naming a container that the mask has since left is ignored, so it cannot take the
    // mask from its newer holder. A mask that lies nowhere has no parent and matches nothing.
    if (m_chapterMask.picture->parent() == (container ? container : &m_overlay))
        hide(m_chapterMask);
}

void LevelMasks::showFullScreenMask(Sprite* container, int index, double targetAlpha) {
    m_fullScreenMask.picture->alpha = 0;
    show(m_fullScreenMask, container ? *container : m_overlay, index, targetAlpha);
}

// As the chapter mask: a full-screen mask left on would take every touch.
void LevelMasks::hideFullScreenMask() {
    if (m_fullScreenMask.picture->parent())
        hide(m_fullScreenMask);
}

void LevelMasks::show(Mask& mask, Sprite& container, int index, double targetAlpha) {
    // Taken out first so that the child count below does not include the mask itself.
    mask.picture->removeFromParent();
    // A negative index means just under the topmost child: with four other children the mask goes
    // in at 3, and the fourth stays above it.
    container.addChildAt(mask.picture, index < 0 ? container.numChildren() - 1 : index);
    // A hide still under way must be stopped here, or its completion would remove the picture that
    // has just been shown.
    mask.fade.destroy();
    mask.fade = tween(Level::juggler(), mask.picture, FADE_TIME).fadeTo(targetAlpha);
}

void LevelMasks::hide(Mask& mask) {
    mask.fade.destroy();
    mask.fade = tween(Level::juggler(), mask.picture, FADE_TIME).fadeTo(0).onComplete([picture = mask.picture] {
        picture->removeFromParent();
    });
}
