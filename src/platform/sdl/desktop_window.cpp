/*
 * Opens the game's desktop window through SDL, gives it a renderer and turns SDL's events into
 * InputEvents. The call to open comes first: it starts SDL's video, creates the window, then the
 * renderer, and takes the first measurements. After that takeEvents waits for SDL, measures again
 * on a window event, warns the renderer when drawn pixels may be lost, and translates what the
 * game understands. Pointer positions leave in pixels, scaled by the ratio that the last
 * measurement stored.
 */
#include "platform/log.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_windows.h"
#include "window_icon.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <csignal>

namespace platform {
namespace {

using Kind = InputEvent::Kind;

// The terminal that started the game has closed. SDL makes SIGINT and SIGTERM a request to quit, which saves; this
// is the same, taken from the handler at the next look for events.
volatile std::sig_atomic_t s_hungUp = 0;

// A signal can interrupt any work, even an allocation, so the handler only sets a flag and leaves
// building the event to takeEvents.
void noteHangUp(int) {
    s_hungUp = 1;
}

constexpr double SHARE_OF_DESKTOP = 0.9;
constexpr double LARGEST_FIRST_SCALE = 1.5;
// A divisor: a stage 800 wide lets its window shrink to 200.
constexpr int SMALLEST_FRACTION = 4;

// Matched by the symbol that the keyboard layout gives, not by the key's place on the board.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::BACK},    {SDLK_AC_BACK, Key::BACK},  {SDLK_RETURN, Key::ENTER},
    {SDLK_KP_ENTER, Key::ENTER}, {SDLK_DELETE, Key::DELETE}, {SDLK_BACKSPACE, Key::BACKSPACE},
    {SDLK_LEFT, Key::LEFT},      {SDLK_RIGHT, Key::RIGHT},   {SDLK_HOME, Key::HOME},
    {SDLK_END, Key::END},        {SDLK_d, Key::D},
};

// A held key repeats SDL_KEYDOWN, and each repeat gives another KEY_DOWN. Keys outside the table
// give nothing.
std::optional<InputEvent> keyEvent(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : KEYS)
        if (code == event.keysym.sym)
            return InputEvent{.kind = event.type == SDL_KEYDOWN ? Kind::KEY_DOWN : Kind::KEY_UP, .key = key};
    return std::nullopt;
}

// Minimising a focused window can send both of the first two, so BACKGROUND may come twice in a
// row.
std::optional<InputEvent> windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        return InputEvent{Kind::BACKGROUND};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return InputEvent{Kind::FOREGROUND};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return InputEvent{Kind::EXPOSED};
    default:
        return std::nullopt;
    }
}

// After these the window's pixels may not be what was last drawn there.
bool losesPixels(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return true;
    default:
        return false;
    }
}

void setIcon(SDL_Window* window) {
    constexpr int SIDE = 128;
    SDL_RWops* drawing = SDL_RWFromConstMem(WINDOW_ICON, sizeof WINDOW_ICON);
    // Drawn from the SVG at the size asked for. If that fails, the window keeps its default icon.
    if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(drawing, SIDE, SIDE)) {
        SDL_SetWindowIcon(window, icon);
        // SDL keeps its own copy of the icon, so the surface can go at once.
        SDL_FreeSurface(icon);
    }
    SDL_RWclose(drawing);
}

class DesktopWindow : public Window {
public:
    ~DesktopWindow() override {
        // The renderer draws into the window, so it must go first; left to the members' own
        // destruction, it would outlive it.
        m_renderer.reset();
        if (m_window) {
            SDL_DestroyWindow(m_window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    void open(int stageWidth, int stageHeight) override {
        // By default SDL holds back the screensaver and asks an X11 compositor to step aside.
        // Hints count only if set before the calls that read them, so they precede the video start
        // and the window.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, stageWidth < stageHeight ? "Portrait" : "LandscapeLeft LandscapeRight");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fatal(std::string("Cannot reach the display: ") + SDL_GetError());
        // Unhandled, SIGHUP would end the process before a QUIT could reach the game.
        std::signal(SIGHUP, noteHangUp);
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
            logInfo("There is no display, so the game runs unseen");

        // Starts as the stage's own size, which stands in for the desktop if SDL leaves it
        // unfilled.
        SDL_Rect desktop{0, 0, stageWidth, stageHeight};
        SDL_GetDisplayUsableBounds(0, &desktop);
        const double fit = fitStage(stageWidth, stageHeight, desktop.w, desktop.h, false).scale;
        // A desktop that fits the stage at 1.2 gives 1.08; one that fits it at 2 gives 1.8, held
        // to 1.5.
        const double scale = std::min(fit * SHARE_OF_DESKTOP, LARGEST_FIRST_SCALE);
        m_window =
            SDL_CreateWindow("Orbelline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(stageWidth * scale), static_cast<int>(stageHeight * scale),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        if (!m_window)
            fatal(std::string("Cannot open a window: ") + SDL_GetError());
        SDL_SetWindowMinimumSize(m_window, stageWidth / SMALLEST_FRACTION, stageHeight / SMALLEST_FRACTION);
        // Hidden until the renderer has learnt what a present leaves in it, which nobody can resize it during.
        m_renderer = std::make_unique<SdlRenderer>(m_window, true);
        SDL_ShowWindow(m_window);
        setIcon(m_window);
        // SDL may start with text input on, which would send TEXT for ordinary key presses.
        setTextInput(false);
        measure();
    }

    void resize(int width, int height) override { SDL_SetWindowSize(m_window, width, height); }
    int pixelWidth() const override { return m_pixelWidth; }
    int pixelHeight() const override { return m_pixelHeight; }
    bool visible() const override { return true; }
    Renderer& renderer() override { return *m_renderer; }

    std::vector<InputEvent> takeEvents(double seconds) override {
        std::vector<InputEvent> events;
        SDL_Event event;
        // Rounded up, so that a wait of 0.0004 seconds is 1 millisecond and not a busy loop of
        // zeros. Negative times become 0, because SDL takes -1 as a wait without end.
        const int milliseconds = static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000));
        // Only the first call waits; the rest empty the queue.
        for (int got = SDL_WaitEventTimeout(&event, milliseconds); got; got = SDL_PollEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT) {
                // Before translating, so that pointer events later in the same batch use the new
                // ratio.
                measure();
                if (losesPixels(event.window))
                    m_renderer->windowChanged();
            }
            if (auto translated = translate(event))
                events.push_back(std::move(*translated));
        }
        if (s_hungUp) {
            // Cleared so that one hang-up does not send QUIT on every later call.
            s_hungUp = 0;
            events.push_back({Kind::QUIT});
        }
        return events;
    }

    void setTextInput(bool on) override {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }

private:
    void measure() {
        int widthInPoints = 0;
        SDL_GetWindowSize(m_window, &widthInPoints, nullptr);
        SDL_GL_GetDrawableSize(m_window, &m_pixelWidth, &m_pixelHeight);
        // SDL reports the mouse in points: 1600 pixels across 800 points give 2, so a click at 100
        // lands on pixel 200. The width's ratio serves both axes, and a width of 0 is divided as
        // 1.
        m_pixelsPerPoint = static_cast<double>(m_pixelWidth) / std::max(widthInPoints, 1);
    }

    InputEvent pointerEvent(Kind kind, int x, int y) const {
        return {kind, x * m_pixelsPerPoint, y * m_pixelsPerPoint};
    }

    // The first finger on a touch screen arrives as the mouse too, so the mouse is all that is needed.
    std::optional<InputEvent> translate(const SDL_Event& event) const {
        switch (event.type) {
        case SDL_MOUSEMOTION:
            return pointerEvent(Kind::POINTER_MOVE, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return pointerEvent(event.button.state == SDL_PRESSED ? Kind::POINTER_DOWN : Kind::POINTER_UP,
                                event.button.x, event.button.y);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return keyEvent(event.key);
        case SDL_TEXTINPUT:
            return InputEvent{.kind = Kind::TEXT, .text = event.text.text};
        case SDL_WINDOWEVENT:
            return windowEvent(event.window);
        case SDL_QUIT:
            return InputEvent{Kind::QUIT};
        default:
            return std::nullopt;
        }
    }

    SDL_Window* m_window = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    double m_pixelsPerPoint = 1;
};

} // namespace

// No window exists until open is called, and renderer() must not be used before then, since it
// dereferences a null pointer.
std::unique_ptr<Window> makeDesktopWindow() {
    return std::make_unique<DesktopWindow>();
}

} // namespace platform
