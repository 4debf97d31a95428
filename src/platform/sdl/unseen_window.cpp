/*
 * Hands out windows that are no more than a size, all drawn by one offscreen SDL renderer. Opening
 * or resizing a window only records the size and marks its back buffer as outdated. The next call
 * of renderer() makes a back buffer of that size, and the very first one starts SDL video as well.
 */
#include "platform/log.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_windows.h"

#include <SDL.h>

namespace platform {
namespace {

// Both hints come before SDL_InitSubSystem, which acts on them as it starts the video driver. The
// override priority beats a driver named in the environment. One pixel is enough, since pictures
// go to the back buffer.
SDL_Window* openOffscreenWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this window's events, so a Ctrl+C turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Window* window = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL);
    if (!window)
        fatal(std::string("Cannot draw offscreen: ") + SDL_GetError());
    return window;
}

// One for the whole process, and never closed: starting OpenGL takes longer than most tests do.
SdlRenderer& offscreenRenderer() {
    static SdlRenderer* const s_renderer = std::make_unique<SdlRenderer>(openOffscreenWindow(), false).release();
    return *s_renderer;
}

class UnseenWindow : public Window {
public:
    explicit UnseenWindow(bool watched) : m_watched(watched) {}

    void open(int stageWidth, int stageHeight) override { resize(stageWidth, stageHeight); }

    void resize(int width, int height) override {
        m_width = width;
        m_height = height;
        m_hasBackBuffer = false;
    }

    int pixelWidth() const override { return m_width; }
    int pixelHeight() const override { return m_height; }
    bool visible() const override { return m_watched; }

    Renderer& renderer() override {
        // Repeated calls keep the back buffer and its picture; only the first call after a resize
        // replaces it.
        if (!m_hasBackBuffer)
            offscreenRenderer().useBackBuffer(m_width, m_height);
        m_hasBackBuffer = true;
        return offscreenRenderer();
    }

    // Returns at once instead of sleeping for the time allowed.
    std::vector<InputEvent> takeEvents(double) override { return {}; }

private:
    bool m_watched;
    int m_width = 1;
    int m_height = 1;
    bool m_hasBackBuffer = false;
};

} // namespace

std::unique_ptr<Window> makeUnseenWindow(bool watched) {
    return std::make_unique<UnseenWindow>(watched);
}

} // namespace platform
