#pragma once

#include "platform/renderer.h"

#include <string>
#include <vector>

namespace platform {

enum class Key { BACK, ENTER, BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, D };

struct InputEvent {
    enum class Kind {
        POINTER_DOWN,
        POINTER_MOVE,
        POINTER_UP,
        KEY_DOWN,
        KEY_UP,
        TEXT,
        BACKGROUND,
        FOREGROUND,
        // The window needs drawing again.
        EXPOSED,
        QUIT,
    };

    Kind kind;
    // In the window's pixels.
    double x = 0, y = 0;
    Key key = Key::BACK;
    std::string text;
};

// Where the stage lies in the window's pixels.
struct Viewport {
    double scale = 1;
    PixelRect area;
};

// As large as the whole stage fits, and centred. Snapped, the scale is a whole number or one over a whole number.
Viewport fitStage(int stageWidth, int stageHeight, int areaWidth, int areaHeight, bool snap);

// Where the game shows and hears the player: a real window, or one that nobody sees.
class Window {
public:
    virtual ~Window() = default;

    // Opens the window, at a size that suits a stage of this shape.
    virtual void open(int stageWidth, int stageHeight) = 0;
    virtual void resize(int width, int height) = 0;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    // False where nobody looks, and nothing is drawn unless a picture is asked for.
    virtual bool visible() const = 0;
    // An unseen window makes its renderer at the first call.
    virtual Renderer& renderer() = 0;

    // What has happened since the last call. Sleeps up to `seconds` for the first event.
    virtual std::vector<InputEvent> takeEvents(double seconds) = 0;
    // Whether typing arrives as TEXT events.
    virtual void setTextInput(bool) {}
};

} // namespace platform
