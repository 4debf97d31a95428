#pragma once

#include "core/component.h"
#include "engine/display/texture.h"

class Image;
class MovieClip;

// The library seen from outside, and the walk in through its door.
class LibraryScene : public SpriteComponent {
public:
    static constexpr double BIG_ZOOM = 4.5;
    static constexpr double LIBRARY_START_ZOOM = 2;

    LibraryScene();

    // The light around the door, which belongs above whatever dims the scene.
    DisplayObject* makeDoorGlow();
    // Zooms `screen`, which holds the scene, until the inside of the library fills the stage.
    void playDoorAnimation(DisplayObject& screen, Callback onInside);

protected:
    void awake() override;

private:
    void showLayers();

    Image* m_inside;
    MovieClip* m_door;
    // The wall, or while the door is shut, the wall with the door.
    Image* m_outside;
    Texture m_wall;
};
