#include "playtest/bench.h"

#include "engine/runtime.h"
#include "events/chapter_state.h"
#include "events/gem_manager.h"
#include "hud/objective/main_objective_intro_screen.h"
#include "models/books.h"
#include "platform/log.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/level_sight.h"
#include "playtest/bot/pupil.h"
#include "playtest/sight.h"
#include "playtest/virtual_display.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "services/screens.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

namespace playtest {
namespace {

using namespace platform;

double secondsOf(const Callback& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double share, const char* none = "the level had no cascade to measure") {
    if (values.empty())
        throw Failure(none);
    const auto nth = values.begin() + static_cast<long>(share * (values.size() - 1));
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

double megabytes(long bytes) {
    return bytes / (1024.0 * 1024.0);
}

// Where the resident set lies: the heaps, as glibc counts them, and the process's mappings by what backs them.
struct MemoryDetail {
    double heapMb = 0;      // taken from the system by the heaps, not counting blocks mapped on their own
    double mappedMb = 0;    // blocks mapped on their own
    double usedMb = 0;      // of the heaps, in blocks handed out
    double freeMb = 0;      // of the heaps, in free blocks
    double anonymousMb = 0; // resident and backed by no file, the heaps included
    double fileMb = 0;      // resident and backed by a file: libraries, mostly
    std::vector<std::pair<std::string, double>> largest;

    static MemoryDetail now() {
        constexpr size_t LARGEST = 8;
        const struct mallinfo2 heaps = mallinfo2();
        MemoryDetail detail{megabytes(static_cast<long>(heaps.arena)), megabytes(static_cast<long>(heaps.hblkhd)),
                            megabytes(static_cast<long>(heaps.uordblks)), megabytes(static_cast<long>(heaps.fordblks))};
        std::ifstream smaps("/proc/self/smaps");
        std::map<std::string, double> byName;
        std::string name;
        bool anonymous = true;
        for (std::string line; std::getline(smaps, line);) {
            if (line.empty())
                continue;
            if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find(':') > line.find(' ')) {
                // "start-end perms offset dev inode [name]"
                std::istringstream fields(line);
                std::string range, perms, offset, device, inode;
                fields >> range >> perms >> offset >> device >> inode;
                name.clear();
                std::getline(fields >> std::ws, name);
                anonymous = inode == "0";
                if (name.empty())
                    name = fmt::format("[anonymous {}]", range);
                continue;
            }
            if (!line.starts_with("Rss:"))
                continue;
            const double mb = std::stol(line.substr(4)) / 1024.0;
            (anonymous ? detail.anonymousMb : detail.fileMb) += mb;
            byName[name] += mb;
        }
        std::vector<std::pair<std::string, double>> all(byName.begin(), byName.end());
        std::ranges::sort(all, std::greater{}, &std::pair<std::string, double>::second);
        all.resize(std::min(all.size(), LARGEST));
        detail.largest = std::move(all);
        return detail;
    }

    std::string json() const {
        std::string largestJson;
        for (const auto& [name, mb] : largest)
            largestJson +=
                fmt::format(R"({}{{"name": "{}", "mb": {:.1f}}})", largestJson.empty() ? "" : ", ", name, mb);
        return fmt::format(R"("heap_mb": {:.1f}, "mapped_mb": {:.1f}, "used_mb": {:.1f}, "free_mb": {:.1f}, )"
                           R"("anonymous_mb": {:.1f}, "file_mb": {:.1f}, "largest": [{}])",
                           heapMb, mappedMb, usedMb, freeMb, anonymousMb, fileMb, largestJson);
    }
};

// The resident set, sampled after frames, and the textures alive when it was largest, for each part of the run.
class MemoryWatch {
public:
    std::string part;
    bool detailed = false;

    void sample() {
        std::ifstream status("/proc/self/status");
        long kilobytes = 0;
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmRSS:"))
                kilobytes = std::stol(line.substr(line.find_first_not_of(' ', 6)));
        const double textures =
            current().window().visible() ? megabytes(current().window().renderer().textureBytes()) : 0;
        auto peak = std::ranges::find(m_peaks, part, &Peak::part);
        if (peak == m_peaks.end())
            peak = m_peaks.insert(peak, {part});
        if (kilobytes / 1024.0 > peak->megabytes)
            *peak = {part, kilobytes / 1024.0, textures, detailed ? std::optional(MemoryDetail::now()) : std::nullopt};
    }

    std::string json() const {
        std::string parts;
        for (const Peak& peak : m_peaks)
            parts += fmt::format(R"({}{{"part": "{}", "peak_mb": {:.0f}, "texture_mb": {:.0f}{}}})",
                                 parts.empty() ? "" : ", ", peak.part, peak.megabytes, peak.textures,
                                 peak.detail ? ", " + peak.detail->json() : "");
        return fmt::format(R"({{"memory": [{}]}})", parts);
    }

private:
    struct Peak {
        std::string part;
        double megabytes = 0;
        double textures = 0;
        std::optional<MemoryDetail> detail;
    };
    std::vector<Peak> m_peaks;
};

// Null unless asked for.
MemoryWatch* s_memory = nullptr;

void sampleMemory(std::string_view part) {
    if (!s_memory)
        return;
    s_memory->part = part;
    s_memory->sample();
}

// Passes everything on, and can then make the same draw calls again with no game in between: those into the window, and
// into targets that it did not see made, which are those that outlive the frame.
class Recorder : public Renderer {
public:
    explicit Recorder(Renderer& real) : m_real(real) {}

    std::unique_ptr<GpuTexture> createTexture(const Bitmap& bitmap) override { return m_real.createTexture(bitmap); }
    std::unique_ptr<GpuTexture> createClear(int w, int h) override { return m_real.createClear(w, h); }
    std::unique_ptr<GpuTexture> createTarget(int w, int h) override {
        auto target = m_real.createTarget(w, h);
        m_made.push_back(target.get());
        return target;
    }
    std::unique_ptr<GpuTexture> createCanvas(int w, int h) override {
        auto canvas = m_real.createCanvas(w, h);
        m_made.push_back(canvas.get());
        return canvas;
    }
    void setTarget(GpuTexture* target) override {
        m_real.setTarget(m_target = target);
        m_clip.reset();
    }
    void setClip(const std::optional<PixelRect>& clip) override { m_real.setClip(m_clip = clip); }
    void clear(uint32_t rgb, double alpha) override {
        m_real.clear(rgb, alpha);
        if (recorded())
            m_calls.push_back({.target = m_target, .clear = std::pair(rgb, alpha)});
    }
    Bitmap readPixels() override { return m_real.readPixels(); }
    void present() override { m_real.present(); }
    std::optional<KeptWindow> keptWindow() override { return m_real.keptWindow(); }
    void finish() override { m_real.finish(); }
    long textureBytes() const override { return m_real.textureBytes(); }
    RendererTally tally() const override { return m_real.tally(); }

    void draw(GpuTexture* texture, BlendMode blend, std::span<const Vertex> vertices, std::span<const int> indices,
              Sampling sampling = Sampling::SMOOTH) override {
        m_real.draw(texture, blend, vertices, indices, sampling);
        ++drawCalls;
        if (recorded())
            m_calls.push_back({m_target,
                               texture,
                               blend,
                               sampling,
                               m_clip,
                               std::nullopt,
                               {vertices.begin(), vertices.end()},
                               {indices.begin(), indices.end()}});
    }

    void replay() {
        for (const Call& call : m_calls) {
            m_real.setTarget(call.target);
            if (call.clear) {
                m_real.clear(call.clear->first, call.clear->second);
                continue;
            }
            m_real.setClip(call.clip);
            m_real.draw(call.texture, call.blend, call.vertices, call.indices, call.sampling);
        }
        m_real.finish();
    }

    int drawCalls = 0;

private:
    struct Call {
        GpuTexture* target;
        GpuTexture* texture = nullptr;
        BlendMode blend = BlendMode::NONE;
        Sampling sampling = Sampling::SMOOTH;
        std::optional<PixelRect> clip;
        std::optional<std::pair<uint32_t, double>> clear;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    bool recorded() const { return std::ranges::find(m_made, m_target) == m_made.end(); }

    Renderer& m_real;
    GpuTexture* m_target = nullptr;
    std::optional<PixelRect> m_clip;
    std::vector<GpuTexture*> m_made;
    std::vector<Call> m_calls;
};

// How one frame of a cascade went, to tell what makes the slowest ones slow.
struct FrameNote {
    long frame = 0;
    double seconds = 0;
    double stepSeconds = 0;
    double drawSeconds = 0;
    bool bonusGame = false;
    bool whole = false;
    size_t areas = 0;
    long areaPixels = 0;
    int drawCalls = 0;
    // Pixels that the frame's quads and clears touch where it was drawn: what the rasteriser has to do, whatever
    // else the machine is doing.
    long touchedPixels = 0;
    RendererTally tally;
    // The quads that reach over half of the window where it was drawn, in drawing order: the layers that make a
    // frame cost about as much as a whole one wherever they change.
    std::string wideLayers;
};

// The pixels of `area` that a quad's bounds, within its clip, cover.
double reachedPixels(const PaintedQuad& quad, const PixelRect& area) {
    const auto within = [](double low, double high, double from, double to) {
        return std::max(0.0, std::min(high, to) - std::max(low, from));
    };
    double left = quad.corners[0].x, right = left, top = quad.corners[0].y, bottom = top;
    for (const Vertex& corner : quad.corners) {
        left = std::min(left, double(corner.x));
        right = std::max(right, double(corner.x));
        top = std::min(top, double(corner.y));
        bottom = std::max(bottom, double(corner.y));
    }
    if (quad.clip) {
        left = std::max(left, quad.clip->x);
        right = std::min(right, quad.clip->right());
        top = std::max(top, quad.clip->y);
        bottom = std::min(bottom, quad.clip->bottom());
    }
    return within(left, right, area.x, area.x + area.width) * within(top, bottom, area.y, area.y + area.height);
}

// The pixels of `area` that each quad's bounds, within its clip, cover; and the area itself, cleared first.
long touchedPixels(const std::vector<PaintedQuad>& quads, const PixelRect& area) {
    double touched = double(area.width) * area.height;
    for (const PaintedQuad& quad : quads)
        touched += reachedPixels(quad, area);
    return std::lround(touched);
}

// Over half of the window: its blend, whether it shows a page or only its corners' colour, and its first corner's
// alpha, which is how far it has faded.
std::string wideLayers(const std::vector<PaintedQuad>& quads, const std::vector<PixelRect>& redrawn, long window) {
    std::string layers;
    for (const PaintedQuad& quad : quads) {
        double reached = 0;
        for (const PixelRect& area : redrawn)
            reached += reachedPixels(quad, area);
        if (2 * reached <= double(window))
            continue;
        static constexpr const char* BLENDS[] = {"normal", "none", "add", "multiply", "erase"};
        layers += fmt::format("{}{} {} {:.2f}", layers.empty() ? "" : ", ", quad.page ? "picture" : "colour",
                              BLENDS[static_cast<int>(quad.blend)], quad.corners[0].alpha / 255.0);
    }
    return layers;
}

RendererTally operator-(const RendererTally& a, const RendererTally& b) {
    return {a.texturesMade - b.texturesMade, a.texturesDestroyed - b.texturesDestroyed,
            a.releases - b.releases,         a.targetChanges - b.targetChanges,
            a.uploads - b.uploads,           a.readBacks - b.readBacks};
}

struct DrawnPlay {
    int drawCalls = 0;
    double frameSeconds = 0;
    double floorSeconds = 0;
    std::vector<double> cascadeFrames;
    // Those of every frame that was drawn whole, cascade or not: what stutter is measured against, since drawing only
    // what changed makes most frames far cheaper than these.
    std::vector<double> wholeFrames;
    // By number, the frames whose draw calls are made again.
    std::vector<long> framesToRedraw;
    // Only when asked for: one for each cascade frame.
    bool noting = false;
    std::vector<FrameNote> notes;

    void measureFrame() {
        Recorder recorder(current().window().renderer());
        FrameNote note;
        rest();
        const RendererTally before = recorder.tally();
        const double seconds = noting ? secondsOf([&] {
            note.stepSeconds = secondsOf([&] { runtime().step(); });
            note.drawSeconds = secondsOf([&] { runtime().draw(recorder); });
            recorder.finish();
        })
                                      : secondsOf([&] {
                                            runtime().step();
                                            runtime().draw(recorder);
                                            recorder.finish();
                                        });
        frameSeconds += seconds;
        rest();
        floorSeconds += secondsOf([&] { recorder.replay(); });
        if (std::ranges::find(framesToRedraw, runtime().frameCount()) != framesToRedraw.end())
            redrawAgain(recorder);
        drawCalls = std::max(drawCalls, recorder.drawCalls);
        const bool whole = drawnWhole();
        if (whole)
            wholeFrames.push_back(seconds);
        if (s_memory)
            sampleMemory(appBroadcast(events::ChapterState::GET_SCRUMBLE_ACTIVE) ? "drawn bonus game" : "drawn level");
        if (appBroadcast(events::GemManager::ALL_GEM_READY))
            return;
        cascadeFrames.push_back(seconds);
        if (!noting)
            return;
        const auto& redrawn = runtime().picture().redrawn();
        const Window& window = current().window();
        note.frame = runtime().frameCount();
        note.seconds = seconds;
        note.bonusGame = static_cast<bool>(appBroadcast(events::ChapterState::GET_SCRUMBLE_ACTIVE));
        note.whole = whole;
        note.areas = redrawn.size();
        const std::vector<PaintedQuad> quads = runtime().picture().quads();
        for (const PixelRect& area : redrawn) {
            note.areaPixels += long{area.width} * area.height;
            note.touchedPixels += touchedPixels(quads, area);
        }
        note.wideLayers = wideLayers(quads, redrawn, long{window.pixelWidth()} * window.pixelHeight());
        note.drawCalls = recorder.drawCalls;
        note.tally = recorder.tally() - before;
        notes.push_back(note);
    }

    // A player's frame starts after the pause that ends the last one, with the rasteriser's threads asleep. Both the
    // frame and its replay start so: a replay made the moment the frame is done finds them awake and its data in the
    // caches, and reads cheaper than SDL alone drawing those vertices in a game does.
    static void rest() {
        constexpr auto REST = std::chrono::milliseconds(1);
        std::this_thread::sleep_for(REST);
    }

    static bool drawnWhole() {
        const auto& redrawn = runtime().picture().redrawn();
        const Window& window = current().window();
        return redrawn.size() == 1 && redrawn[0] == PixelRect{0, 0, window.pixelWidth(), window.pixelHeight()};
    }

    // The slowest cascade frames against a frame that did not get cheaper by drawing less.
    double p99OverWhole() const {
        return percentile(cascadeFrames, 0.99) / percentile(wholeFrames, 0.5, "the level had no frame drawn whole");
    }

    // Makes the frame's calls again and again, and says how long they took.
    static void redrawAgain(Recorder& recorder) {
        constexpr int TIMES = 200;
        std::vector<double> seconds;
        for (int i = 0; i < TIMES; ++i)
            seconds.push_back(secondsOf([&] { recorder.replay(); }));
        fmt::print(stderr, "frame {} drawn again {} times: fastest {:.2f} ms, tenth {:.2f} ms, median {:.2f} ms\n",
                   runtime().frameCount(), TIMES, percentile(seconds, 0) * 1e3, percentile(seconds, 0.1) * 1e3,
                   percentile(seconds, 0.5) * 1e3);
    }

    // Of each cascade frame: what the rasteriser had to do.
    std::vector<double> touched() const {
        std::vector<double> touched;
        for (const FrameNote& note : notes)
            touched.push_back(static_cast<double>(note.touchedPixels));
        return touched;
    }

    // The slowest cascade frames, slowest first, beside the median.
    void describeWorst(std::ostream& output) const {
        std::vector<FrameNote> sorted = notes;
        std::ranges::sort(sorted, std::greater{}, &FrameNote::seconds);
        const long drawnWhole = std::ranges::count(notes, true, &FrameNote::whole);
        output << fmt::format("{} cascade frames, {} drawn whole; median {:.2f} ms, 99th percentile {:.2f} ms\n",
                              notes.size(), drawnWhole, percentile(cascadeFrames, 0.5) * 1e3,
                              percentile(cascadeFrames, 0.99) * 1e3);
        const auto medianOf = [](const std::vector<FrameNote>& some) {
            std::vector<double> seconds;
            for (const FrameNote& note : some)
                seconds.push_back(note.seconds);
            return seconds.empty() ? 0 : percentile(seconds, 0.5);
        };
        const auto describe = [&](const char* kind, const std::function<bool(const FrameNote&)>& is) {
            std::vector<FrameNote> some;
            std::ranges::copy_if(notes, std::back_inserter(some), is);
            output << fmt::format("{}: {} frames, median {:.2f} ms\n", kind, some.size(), medianOf(some) * 1e3);
        };
        describe("in the bonus game", [](const FrameNote& note) { return note.bonusGame; });
        describe("drawn whole", [](const FrameNote& note) { return note.whole; });
        describe("drawn whole in the bonus game", [](const FrameNote& note) { return note.whole && note.bonusGame; });
        describe("drawn by areas", [](const FrameNote& note) { return !note.whole && note.areas > 0; });
        describe("unchanged", [](const FrameNote& note) { return note.areas == 0; });
        describe("destroying textures", [](const FrameNote& note) { return note.tally.texturesDestroyed > 0; });
        describe("making textures", [](const FrameNote& note) { return note.tally.texturesMade > 0; });
        describe("uploading", [](const FrameNote& note) { return note.tally.uploads > 0; });
        const std::vector<double> touched = this->touched();
        output << fmt::format("touched pixels: median {:.0f}, 99th percentile {:.0f}, over the median {:.2f}\n",
                              percentile(touched, 0.5), percentile(touched, 0.99),
                              percentile(touched, 0.99) / percentile(touched, 0.5));
        const size_t shown = std::max<size_t>(1, sorted.size() / 50);
        for (size_t i = 0; i < shown && i < sorted.size(); ++i) {
            const FrameNote& note = sorted[i];
            output << fmt::format(
                "frame {}{}: {:.2f} ms (step {:.2f}, draw {:.2f}), {}, {} px ({} touched), {} draw calls, "
                "textures made {} destroyed {}, releases {}, targets {}, uploads {}, read backs {}; wide: {}\n",
                note.frame, note.bonusGame ? " (bonus game)" : "", note.seconds * 1e3, note.stepSeconds * 1e3,
                note.drawSeconds * 1e3, note.whole ? "whole" : fmt::format("{} areas", note.areas), note.areaPixels,
                note.touchedPixels, note.drawCalls, note.tally.texturesMade, note.tally.texturesDestroyed,
                note.tally.releases, note.tally.targetChanges, note.tally.uploads, note.tally.readBacks,
                note.wideLayers.empty() ? "none" : note.wideLayers);
        }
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
    std::string part = "drawn menu";
    const Callback drawEvery = [&part] {
        runtime().step();
        runtime().draw();
        current().window().renderer().finish();
        sampleMemory(part);
    };
    session.frameRunner = drawEvery;
    session.start();

    const auto all = Game::saveManager().levelPlaces();
    part = "levels before";
    for (int i = 0; i < settings.levelsBefore; ++i) {
        session.enterLevel(all[i % all.size()].id);
        session.frameRunner = [&] { runtime().frameCount() % 100 ? runtime().step() : drawEvery(); };
        Bot(session).autoplay();
        session.frameRunner = drawEvery;
    }

    DrawnPlay play;
    play.noting = settings.frameTimes;
    play.framesToRedraw = settings.redrawnFrames;
    part = "drawn level";
    session.enterLevel(settings.level);
    session.frameRunner = [&] { play.measureFrame(); };
    Bot(session).autoplay();
    return play;
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// What a still screen is measured against: a picture the size of the window, opaque, drawn texel for texel and
// presented, as a program that shows nothing else does.
class Picture {
public:
    explicit Picture(Renderer& renderer) : m_renderer(renderer) {
        Bitmap pixels = renderer.readPixels();
        for (size_t alpha = 3; alpha < pixels.pixels.size(); alpha += 4)
            pixels.pixels[alpha] = 255;
        m_texture = renderer.createTexture(pixels);
    }

    void show() {
        m_renderer.setTarget(nullptr);
        copyWhole(m_renderer, *m_texture);
        m_renderer.present();
        m_renderer.finish();
    }

private:
    Renderer& m_renderer;
    std::unique_ptr<GpuTexture> m_texture;
};

// The processor time of `count` turns of `work`, each at its own moment `interval` after the one before, as a player's
// frames come and a program shows a picture at a steady rate: a turn after a pause finds the rasteriser's threads
// asleep and its data gone from the caches, which one made straight after another does not.
double pacedSeconds(int count, double interval, const Callback& work) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const double before = processorSeconds();
    for (int turn = 0; turn < count; ++turn) {
        std::this_thread::sleep_until(
            start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(turn * interval)));
        work();
    }
    return processorSeconds() - before;
}

struct StillScreen {
    std::string name;
    double overPicture = 0;
};

struct Stills {
    std::vector<StillScreen> screens;
    long textureBytes = 0;
    int width = 0;
    int height = 0;

    // As the members of a JSON object.
    std::string ratios() const {
        std::string members;
        for (const StillScreen& screen : screens)
            members += fmt::format("{}\"{}\": {:.2f}", members.empty() ? "" : ", ", screen.name, screen.overPicture);
        return members;
    }
    double megabytes() const { return textureBytes / (1024.0 * 1024.0); }
};

// Each still screen as the game shows it in a window of the stage's size times `windowScale`: stepped, drawn and
// presented every frame, its processor time over that of the picture's in the seconds just before and after.
Stills measureStills(Options options, const BenchSettings& settings) {
    constexpr double SETTLING = 3;
    constexpr double MEASURED = 3;
    constexpr double LESSON_PATIENCE = 10;

    options.watched = true;
    options.realWindow = settings.realWindow;
    Session session(options);
    // A real window opens at the size that a player's would on this display.
    session.start(settings.realWindow ? 1 : settings.windowScale);
    Window& window = session.machine().window();
    Renderer& renderer = window.renderer();
    std::string part = "still menu";
    bool measuring = false;
    session.frameRunner = [&] {
        // What the display says of the window, such as an expose, which its renderer is to hear; a player's touches
        // are the session's.
        if (settings.realWindow)
            window.takeEvents(0);
        runtime().step();
        runtime().draw(renderer);
        // As the game does, which shows a window that keeps its pixels nothing new where nothing changed.
        if (runtime().picture().drewAnything())
            renderer.present();
        renderer.finish();
        // Not while the processor time is taken.
        if (!measuring)
            sampleMemory(part);
    };

    Stills stills{.width = window.pixelWidth(), .height = window.pixelHeight()};
    // Offscreen, the picture is shown as often as the screen's frames come; in a real window, 60 times a second, as a
    // desktop program that shows one picture does.
    constexpr double REAL_WINDOW_PICTURES_A_SECOND = 60;
    const double pictureInterval = settings.realWindow ? 1 / REAL_WINDOW_PICTURES_A_SECOND : FRAME_TIME;
    const auto measure = [&](std::string name) {
        session.wait(SETTLING);
        Picture picture(renderer);
        const int frames = static_cast<int>(std::lround(MEASURED / FRAME_TIME));
        const int pictures = static_cast<int>(std::lround(MEASURED / pictureInterval));
        const auto showPicture = [&] { return pacedSeconds(pictures, pictureInterval, [&] { picture.show(); }); };
        // Before and after, since other work on the machine comes and goes.
        double pictureSeconds = showPicture();
        measuring = true;
        const double screenSeconds = pacedSeconds(frames, FRAME_TIME, [&] { session.step(); });
        measuring = false;
        pictureSeconds = (pictureSeconds + showPicture()) / 2;
        stills.screens.push_back({std::move(name), screenSeconds / pictureSeconds});
        stills.textureBytes = std::max(stills.textureBytes, renderer.textureBytes());
    };

    session.loginAsGuest();
    Game::setState(Screens::MAIN_MENU);
    measure("menu");

    // A first visit, after the storyboard: whatever lesson the level gives is on the screen, waiting.
    const auto visit = [&](const std::string& level) {
        if (const books::Chapter chapter = books::findChapter(level))
            Game::saveManager().saveProgress()->toggleStoryboard(chapter.id());
        session.openLevel(level);
        Pupil pupil(session);
        session.waitUntil("the level", [&] {
            if (Broadcaster::instance().hasListeners(events::ChapterState::LOADING_COMPLETE.name))
                session.tap(Constants::center());
            return boardTakesMoves() || pupil.isAskedWithin(0);
        });
        // The objective is announced once the board is in.
        constexpr double ANNOUNCEMENT_PATIENCE = 3;
        const auto announced = [] { return findShown<MainObjectiveIntroScreen>() != nullptr; };
        for (const double until = session.seconds() + ANNOUNCEMENT_PATIENCE; !announced() && session.seconds() < until;)
            session.step();
        session.waitUntil("the objective to go", [&] { return !announced(); });
        pupil.isAskedWithin(LESSON_PATIENCE);
    };
    part = "still level";
    visit(settings.level);
    measure("level");
    part = "still pause";
    session.back();
    measure("pause");
    part = "still lesson";
    visit(settings.lessonLevel);
    measure("lesson");
    return stills;
}

// The same still screens in a real window, measured by the same command in a process of its own on a display of its
// own, since a process draws either offscreen or on a display: the members of the JSON object that it prints, with its
// window's size.
std::string realWindowFigures(const BenchSettings& settings) {
    const VirtualDisplay display;
    std::vector<std::string> command{"/proc/self/exe"};
    command.insert(command.end(), settings.command.begin(), settings.command.end());
    command.emplace_back("--real-window");
    const std::optional<std::string> printed = display.show(command);
    const std::string_view line = printed ? std::string_view(*printed).substr(0, printed->find('\n')) : "";
    // What follows a member's name, up to and with the character that ends it.
    const auto member = [line](std::string_view name, char last) -> std::string_view {
        const size_t start = line.find(name);
        const size_t end = start == std::string_view::npos ? start : line.find(last, start + name.size());
        if (end == std::string_view::npos)
            throw Failure("the still screens could not be measured in a real window");
        return line.substr(start + name.size(), end + 1 - start - name.size());
    };
    const std::string_view ratios = member(R"("still_over_picture": )", '}');
    const std::string_view size = member(R"("window": ")", '"');
    return fmt::format(R"("real_window_over_picture": {}, "real_window": "{})", ratios, size);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

bool bench(const Options& options, const BenchSettings& settings, std::ostream& output) {
    MemoryWatch memory;
    memory.detailed = settings.memoryDetail;
    struct Watching {
        explicit Watching(MemoryWatch* watch) { s_memory = watch; }
        ~Watching() { s_memory = nullptr; }
    } watching(settings.memory || settings.memoryDetail ? &memory : nullptr);
    const auto reportMemory = [&] {
        if (settings.memory || settings.memoryDetail)
            output << memory.json() << "\n";
    };
    if (settings.realWindow) {
        const Stills stills = measureStills(options, settings);
        output << fmt::format(R"({{"still_over_picture": {{{}}}, "window": "{}x{}", "texture_mb": {:.0f}}})"
                              "\n",
                              stills.ratios(), stills.width, stills.height, stills.megabytes());
        return loggedErrors().empty();
    }
    if (settings.stillsOnly) {
        const Stills stills = measureStills(options, settings);
        const std::string real = realWindowFigures(settings);
        output << fmt::format(R"({{"still_over_picture": {{{}}}, {}, "texture_mb": {:.0f}}})"
                              "\n",
                              stills.ratios(), real, stills.megabytes());
        reportMemory();
        return loggedErrors().empty();
    }
    const double speed = timesRealTime(options, settings.level);
    const bool clean = loggedErrors().empty();
    const DrawnPlay play = playDrawn(options, settings);
    const Stills stills = measureStills(options, settings);
    const std::string real = realWindowFigures(settings);
    output << fmt::format(
        R"({{"draw_calls": {}, "frame_over_floor": {:.2f}, "p99_over_whole": {:.2f}, )"
        R"("worst_over_median": {:.2f}, "times_real_time": {:.0f}, "still_over_picture": {{{}}}, {}, )"
        R"("texture_mb": {:.0f}, "peak_mb": {:.0f}}})"
        "\n",
        play.drawCalls, play.frameSeconds / play.floorSeconds, play.p99OverWhole(),
        percentile(play.cascadeFrames, 0.99) / percentile(play.cascadeFrames, 0.5), speed, stills.ratios(), real,
        stills.megabytes(), peakMegabytes());
    reportMemory();
    if (settings.frameTimes) {
        const std::vector<double> touched = play.touched();
        output << fmt::format(
            R"({{"cascade_ms": {{"median": {:.2f}, "p99": {:.2f}}}, "whole_ms": {{"median": {:.2f}}}, )"
            R"("cascade_touched_px": {{"median": {:.0f}, "p99": {:.0f}}}}})"
            "\n",
            percentile(play.cascadeFrames, 0.5) * 1000, percentile(play.cascadeFrames, 0.99) * 1000,
            percentile(play.wholeFrames, 0.5) * 1000, percentile(touched, 0.5), percentile(touched, 0.99));
        play.describeWorst(std::cerr);
    }
    return clean && loggedErrors().empty();
}

} // namespace playtest
