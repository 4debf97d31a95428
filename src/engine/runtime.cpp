#include "engine/runtime.h"

#include "engine/animation/juggler.h"
#include "engine/lifetime/run_wide.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/mixer.h"
#include "platform/network_watch.h"
#include "platform/platform.h"

#include <algorithm>
#include <utility>

namespace {

using platform::InputEvent;

constexpr double BACKGROUND_TURN = 0.25;
constexpr double NETWORK_CHECK_INTERVAL = 2;
// A machine further behind than this slows the game down, instead of skipping ever more pictures.
constexpr double LONGEST_CATCH_UP = 4 * FRAME_TIME;

Runtime* s_runtime = nullptr;

platform::Window& window() {
    return platform::current().window();
}

} // namespace

Runtime::Runtime(int stageWidth, int stageHeight) : m_stage(m_owner.make<Stage>(stageWidth, stageHeight)) {
    if (s_runtime)
        platform::fatal("There already is a runtime");
    s_runtime = this;
    window().open(stageWidth, stageHeight);
}

Runtime::~Runtime() {
    m_stage->destroy();
    resetRunWideState();
    s_runtime = nullptr;
}

platform::Viewport Runtime::viewport() const {
    const Point size = m_stage->size();
    return platform::fitStage(static_cast<int>(size.x), static_cast<int>(size.y), window().pixelWidth(),
                              window().pixelHeight(), platform::current().device().isIOS());
}

void Runtime::step() {
    const FrameInProgress inProgress;
    platform::current().clock().advance(FRAME_TIME);
    pollPlatform();
    tick.emit();
    if (m_active) {
        ++m_frameCount;
        defaultJuggler().advanceTime(FRAME_TIME);
        frame.emit();
    }
    Object::collectDestroyed();
}

void Runtime::pollPlatform() {
    platform::Platform& machine = platform::current();
    // Simulated time must not run away from a real server.
    if (machine.simulated())
        machine.http().wait(FRAME_TIME);
    machine.http().poll();
    machine.mixer().poll();
    if (const double now = machine.clock().elapsedSeconds(); now >= m_nextNetworkCheck) {
        m_nextNetworkCheck = now + NETWORK_CHECK_INTERVAL;
        if (machine.network().changed())
            networkChanged.emit();
    }
}

void Runtime::handle(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::POINTER_DOWN:
    case InputEvent::Kind::POINTER_MOVE:
    case InputEvent::Kind::POINTER_UP:
        return movePointer(event);
    case InputEvent::Kind::KEY_DOWN:
        return keyPressed.emit(event.key);
    case InputEvent::Kind::KEY_UP:
        return keyReleased.emit(event.key);
    case InputEvent::Kind::TEXT:
        return textTyped.emit(event.text);
    case InputEvent::Kind::BACKGROUND:
        return deactivate();
    case InputEvent::Kind::FOREGROUND:
        return activate();
    case InputEvent::Kind::QUIT:
        return quit();
    case InputEvent::Kind::EXPOSED:
        return;
    }
}

void Runtime::movePointer(const InputEvent& event) {
    const platform::Viewport view = viewport();
    const Point position{(event.x - view.area.x) / view.scale, (event.y - view.area.y) / view.scale};
    // A touch that was under way still ends in the background, or the finger would stay down.
    if (event.kind == InputEvent::Kind::POINTER_UP)
        m_stage->pointerUp(position);
    else if (m_active && event.kind == InputEvent::Kind::POINTER_DOWN)
        m_stage->pointerDown(position);
    else if (m_active)
        m_stage->pointerMove(position);
}

int Runtime::draw() {
    return draw(window().renderer());
}

int Runtime::draw(platform::Renderer& renderer) {
    const int drawCalls =
        m_picture.draw(renderer, paintedQuads(renderer), window().pixelWidth(), window().pixelHeight());
    m_unshown |= m_picture.drewAnything();
    return drawCalls;
}

std::vector<PaintedQuad> Runtime::paintedQuads(platform::Renderer& renderer) {
    const auto [scale, area] = viewport();
    std::vector<PaintedQuad> quads;
    // Grown from nothing, the list would be copied over several times a frame.
    quads.reserve(m_quadsLastTime);
    Painter noting(renderer, quads);
    noting.pushClip({area.x, area.y, area.width, area.height});
    m_stage->render(noting, {Matrix::translation(area.x, area.y) * Matrix::scaling(scale, scale)});
    noting.popClip();
    m_quadsLastTime = quads.size();
    return quads;
}

platform::Bitmap Runtime::screenshot() {
    draw();
    window().renderer().setTarget(nullptr);
    platform::Bitmap picture = window().renderer().readPixels();
    // A screen shows the colours, whatever alpha has been left beside them.
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4)
        picture.pixels[alpha] = 255;
    return picture;
}

void Runtime::show() {
    m_drawCalls = draw();
    // A window that keeps its pixels shows the last picture still, unless a screenshot has drawn since.
    if (std::exchange(m_unshown, false))
        window().renderer().present();
}

void Runtime::run() {
    const platform::Clock& clock = platform::current().clock();
    double due = clock.elapsedSeconds();
    // The window shows what the stage holds before the first turn, which on a first start copies the level files to
    // the storage folder and so takes a while.
    show();
    while (!m_quit) {
        const bool wasActive = m_active;
        bool changed = false;
        for (const InputEvent& event : window().takeEvents(due - clock.elapsedSeconds())) {
            changed |= event.kind == InputEvent::Kind::EXPOSED;
            if (!m_quit)
                handle(event);
        }

        const double now = clock.elapsedSeconds();
        due = m_active == wasActive ? std::max(due, now - LONGEST_CATCH_UP) : now;
        while (due <= now && !m_quit) {
            step();
            changed |= m_active;
            due += m_active || platform::current().http().busy() ? FRAME_TIME : BACKGROUND_TURN;
        }
        // The last picture before the background shows what going there did, such as pausing the level.
        if (changed || m_active != wasActive)
            show();
    }
}

void Runtime::quit() {
    if (!std::exchange(m_quit, true))
        quitting.emit();
}

void Runtime::deactivate() {
    if (std::exchange(m_active, false))
        deactivated.emit();
}

void Runtime::activate() {
    if (!std::exchange(m_active, true))
        activated.emit();
}

Runtime& runtime() {
    if (!s_runtime)
        platform::fatal("There is no runtime");
    return *s_runtime;
}

double contentScale() {
    return s_runtime ? s_runtime->contentScale() : 1;
}
