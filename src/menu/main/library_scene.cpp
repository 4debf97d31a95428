#include "menu/main/library_scene.h"

#include "engine/display/movie_clip.h"
#include "engine/textures/render_texture.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/effects/menu_sparkles.h"
#include "ui/widgets/pictures.h"

#include <algorithm>
#include <cmath>

namespace {

struct Layout {
    Point door;
    Point inside;
    Point doorGlow;
    Point zoomCenter;
};
constexpr PerDevice<Layout> LAYOUT{
    .phone = {.door = {207, 470}, .inside = {331, 535}, .doorGlow = {85, 405}, .zoomCenter = {331, 642}},
    .tablet = {.door = {401, 387}, .inside = {527, 535}, .doorGlow = {173, 268}, .zoomCenter = {527, 555}},
};

constexpr int STARS = 2;
constexpr double GLOW_SCALE = 2;
constexpr int GLOW_BANDS = 8;
// Of the oval's width, on either side: its soft edge and the tips of its rays.
constexpr double GLOW_BAND_MARGIN = 0.04;

constexpr double ZOOM_TIME = 1.8;
constexpr Ease TRANSITION_TYPE = Ease::IN;
constexpr double DOOR_DELAY = 0.5;
constexpr double DOOR_TIME = 0.3;

} // namespace

LibraryScene::LibraryScene() {
    const AssetManager& store = Game::assetsMenu();
    m_door = make<MovieClip>(store.getTextures("open_door"));
    m_door->setPosition(LAYOUT->door);

    m_inside = addPicture(*this, "library_in_background", LAYOUT->inside, store);
    m_inside->setScale(LIBRARY_START_ZOOM / BIG_ZOOM);
    m_inside->visible = false;
    addChild(m_door);

    m_wall = store.getTexture("library_out_background");
    m_outside = add<Image>(m_wall);
    // Until the walk in, the closed door and the wall around it never move apart, and the door's glow, which changes
    // every frame, has the picture under it drawn again each time: one opaque layer costs less than two blended. The
    // wall's image shows both meanwhile; a wall that is missing keeps the door.
    showAsOnePicture(*m_outside, {m_door, m_outside});
    for (int i = 0; i < STARS; ++i)
        add<FxShinningStar>();
}

void LibraryScene::showLayers() {
    m_door->visible = true;
    m_outside->setTexture(m_wall);
    m_outside->blendMode.reset();
}

void LibraryScene::awake() {
    SpriteComponent::awake();
    touchable = true;
}

// The glow is an oval whose pulse changes every pixel of it at every frame. Shown as bands of its picture that each end
// a little beyond the oval's edge, it has the window drawn again over the oval, not over the corners around it too.
// The bands meet edge to edge, so the light looks as one picture does.
DisplayObject* LibraryScene::makeDoorGlow() {
    const Texture picture = Game::assetsMenu().getTexture("main_door_volumetrics");
    auto* glow = make<Sprite>();
    const Rect& oval = picture.placement();
    const Point middle{oval.x + oval.width / 2, oval.y + oval.height / 2};
    for (int band = 0; band < GLOW_BANDS; ++band) {
        const double top = oval.y + oval.height * band / GLOW_BANDS;
        const double bottom = oval.y + oval.height * (band + 1) / GLOW_BANDS;
        // The band is widest on its row nearest the middle.
        const double fromMiddle = (std::clamp(middle.y, top, bottom) - middle.y) / (oval.height / 2);
        const double halfWidth =
            oval.width / 2 * (std::sqrt(std::max(0.0, 1 - fromMiddle * fromMiddle)) + GLOW_BAND_MARGIN);
        const double left = std::max(oval.x, middle.x - halfWidth);
        const double right = std::min(oval.right(), middle.x + halfWidth);
        glow->add<Image>(picture.subTexture({left, top, right - left, bottom - top}))->setPosition(left, top);
    }
    glow->setPosition(LAYOUT->doorGlow);
    glow->setScale(GLOW_SCALE);
    glow->touchable = false;
    return glow;
}

void LibraryScene::playDoorAnimation(DisplayObject& screen, Callback onInside) {
    Juggler& clock = defaultJuggler();
    Game::soundManager().playSfx(QVRSoundManager::SFX_OPEN_DOOR);

    showLayers();

    m_inside->visible = true;
    tween(clock, m_inside, ZOOM_TIME).scaleTo(1 / BIG_ZOOM).yTo(LAYOUT->zoomCenter.y).ease(TRANSITION_TYPE);
    tween(clock, m_door, DOOR_TIME).frameTo(m_door->lastFrame()).delay(DOOR_DELAY);

    screen.setPivot(LAYOUT->zoomCenter.x, LAYOUT->zoomCenter.y);
    screen.setPosition(LAYOUT->zoomCenter);
    tween(clock, &screen, ZOOM_TIME)
        .scaleTo(BIG_ZOOM)
        .moveTo(Constants::center())
        .ease(TRANSITION_TYPE)
        .onComplete(std::move(onInside));
}
