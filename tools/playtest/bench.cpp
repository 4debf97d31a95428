#include "playtest/bench.h"

#include "engine/runtime.h"
#include "events/gem_manager.h"
#include "platform/log.h"
#include "playtest/bot/bot.h"
#include "services/game.h"
#include "services/save/save_manager.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ostream>

namespace playtest {
namespace {

using namespace platform;

double secondsOf(const Callback& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        throw Failure("the level had no cascade to measure");
    const auto nth = values.begin() + static_cast<long>(share * (values.size() - 1));
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

// Passes everything on, and can then draw the window's last frame again with no game in between.
class Recorder : public Renderer {
public:
    explicit Recorder(Renderer& real) : m_real(real) {}

    std::unique_ptr<GpuTexture> createTexture(const Bitmap& bitmap) override { return m_real.createTexture(bitmap); }
    std::unique_ptr<GpuTexture> createClear(int w, int h) override { return m_real.createClear(w, h); }
    std::unique_ptr<GpuTexture> createTarget(int w, int h) override { return m_real.createTarget(w, h); }
    void setTarget(GpuTexture* target) override { m_real.setTarget(m_target = target); }
    void setClip(const std::optional<PixelRect>& clip) override { m_real.setClip(m_clip = clip); }
    void clear(uint32_t rgb, double alpha) override { m_real.clear(rgb, alpha); }
    Bitmap readPixels() override { return m_real.readPixels(); }
    void present() override { m_real.present(); }
    void finish() override { m_real.finish(); }

    void draw(GpuTexture* texture, BlendMode blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override {
        m_real.draw(texture, blend, vertices, indices);
        ++drawCalls;
        if (!m_target)
            m_calls.push_back(
                {texture, blend, m_clip, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    }

    void replay() {
        m_real.setTarget(nullptr);
        m_real.clear(BLACK, 1);
        for (const Call& call : m_calls) {
            m_real.setClip(call.clip);
            m_real.draw(call.texture, call.blend, call.vertices, call.indices);
        }
        m_real.finish();
    }

    int drawCalls = 0;

private:
    struct Call {
        GpuTexture* texture;
        BlendMode blend;
        std::optional<PixelRect> clip;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    Renderer& m_real;
    GpuTexture* m_target = nullptr;
    std::optional<PixelRect> m_clip;
    std::vector<Call> m_calls;
};

struct DrawnPlay {
    int drawCalls = 0;
    double frameSeconds = 0;
    double floorSeconds = 0;
    std::vector<double> cascadeFrames;

    void measureFrame() {
        Recorder recorder(current().window().renderer());
        const double seconds = secondsOf([&] {
            runtime().step();
            runtime().draw(recorder);
            recorder.finish();
        });
        frameSeconds += seconds;
        floorSeconds += secondsOf([&] { recorder.replay(); });
        drawCalls = std::max(drawCalls, recorder.drawCalls);
        if (!appBroadcast(events::GemManager::ALL_GEM_READY))
            cascadeFrames.push_back(seconds);
    }
};

double timesRealTime(const Options& options, const std::string& level) {
    Session session(options);
    session.start();
    session.enterLevel(level);
    Bot bot(session);
    const double start = session.seconds();
    const double spent = secondsOf([&] { bot.autoplay(); });
    return (session.seconds() - start) / spent;
}

DrawnPlay playDrawn(Options options, const BenchSettings& settings) {
    options.watched = true;
    Session session(options);
    const Callback drawEvery = [] {
        runtime().step();
        runtime().draw();
        current().window().renderer().finish();
    };
    session.frameRunner = drawEvery;
    session.start();

    const auto all = Game::saveManager().levelPlaces();
    for (int i = 0; i < settings.levelsBefore; ++i) {
        session.enterLevel(all[i % all.size()].id);
        session.frameRunner = [&] { runtime().frameCount() % 100 ? runtime().step() : drawEvery(); };
        Bot(session).autoplay();
        session.frameRunner = drawEvery;
    }

    DrawnPlay play;
    session.enterLevel(settings.level);
    session.frameRunner = [&] { play.measureFrame(); };
    Bot(session).autoplay();
    return play;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

bool bench(const Options& options, const BenchSettings& settings, std::ostream& output) {
    const double speed = timesRealTime(options, settings.level);
    const bool clean = loggedErrors().empty();
    const DrawnPlay play = playDrawn(options, settings);
    output << fmt::format(R"({{"draw_calls": {}, "frame_over_floor": {:.2f}, "worst_over_median": {:.2f}, )"
                          R"("times_real_time": {:.0f}, "peak_mb": {:.0f}}})"
                          "\n",
                          play.drawCalls, play.frameSeconds / play.floorSeconds,
                          percentile(play.cascadeFrames, 0.99) / percentile(play.cascadeFrames, 0.5), speed,
                          peakMegabytes());
    return clean && loggedErrors().empty();
}

} // namespace playtest
