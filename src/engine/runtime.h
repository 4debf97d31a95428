#pragma once

#include "engine/display/retained_frame.h"
#include "engine/display/stage.h"
#include "platform/window.h"

using platform::Key;

// Runs a stage on the current platform: frames, input, drawing and the trips to the background. There is one at a
// time, reached through runtime(). Its end destroys the stage and all that it owns, and resets all run-wide state.
class Runtime {
public:
    Runtime(int stageWidth, int stageHeight);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    // Every frame, after the default clock. No purge of a clock touches it; it is silent in the background.
    Signal<> frame;
    // Every turn of the loop, also in the background, where the turns are far apart.
    Signal<> tick;
    Signal<> activated;
    Signal<> deactivated;
    // The last chance to save.
    Signal<> quitting;
    Signal<> networkChanged;
    Signal<Key> keyPressed;
    Signal<Key> keyReleased;
    // UTF-8, while the window's text input is on.
    Signal<const std::string&> textTyped;

    Stage& stage() { return *m_stage; }
    // Real pixels per logical pixel, for whatever is rasterised and should look sharp.
    double contentScale() const { return viewport().scale; }
    platform::Viewport viewport() const;
    long frameCount() const { return m_frameCount; }

    // One turn: the network's and the mixer's reports, the timers and, unless in the background, one frame of
    // FRAME_TIME. It draws nothing. A simulated clock moves on by FRAME_TIME.
    void step();
    void handle(const platform::InputEvent& event);
    // Draws the stage into the window, again only where it has changed since the last time, and says how many draw
    // calls that took. Nothing shows until the renderer presents it.
    int draw();
    int draw(platform::Renderer& renderer);
    // The next picture is drawn whole.
    void redrawWhole() { m_picture.forget(); }
    const RetainedFrame& picture() const { return m_picture; }
    platform::Bitmap screenshot();

    // Plays in real time until quit.
    void run();
    void quit();
    bool hasQuit() const { return m_quit; }

    // To the background and back.
    void deactivate();
    void activate();
    bool active() const { return m_active; }

    // Of the last picture that run() showed.
    int drawCalls() const { return m_drawCalls; }

private:
    void pollPlatform();
    void movePointer(const platform::InputEvent& event);
    void show();
    // What the stage's picture is made of, in drawing order, in the window's pixels.
    std::vector<PaintedQuad> paintedQuads(platform::Renderer& renderer);

    Object m_owner;
    Stage* m_stage;
    RetainedFrame m_picture;
    size_t m_quadsLastTime = 0;
    // Drawn into the window since the last present.
    bool m_unshown = false;
    long m_frameCount = 0;
    int m_drawCalls = 0;
    double m_nextNetworkCheck = 0;
    bool m_active = true;
    bool m_quit = false;
};

Runtime& runtime();
// For whatever can also work without one: 1 then.
double contentScale();
