#pragma once

#include "engine/display/texture.h"

#include <array>
#include <cstdint>
#include <optional>

using platform::BlendMode;

// 0xRRGGBB.
using Color = uint32_t;
inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

// What an object inherits from its ancestors while it is drawn.
struct DrawState {
    // From the object's own space to the target's pixels.
    Matrix transform;
    double alpha = 1;
    BlendMode blend = BlendMode::NORMAL;
};

// One corner of a quad. Corners come in the order top left, top right, bottom left, bottom right.
struct Corner {
    Point position;
    // On the page, from 0 to 1.
    Point pageCoordinates;
    Color color = WHITE;
    double alpha = 1;
};

// One draw call that was noted down instead of made.
struct RecordedBatch {
    std::shared_ptr<TexturePage> page;
    BlendMode blend;
    std::optional<Rect> clip;
    std::vector<platform::Vertex> vertices;
    // The other pictures of the page in the batch, whose holders may let them go before it is drawn again.
    std::vector<std::shared_ptr<TexturePage>> alsoHeld;
};

// One quad as a painter was asked to draw it, with its clip, in the target's pixels.
struct PaintedQuad {
    std::shared_ptr<TexturePage> page;
    // What the page gave to be drawn; null draws nothing, unless there is no page either.
    platform::GpuTexture* gpu = nullptr;
    BlendMode blend = BlendMode::NORMAL;
    std::optional<Rect> clip;
    std::array<platform::Vertex, 4> corners;
};

// Gathers quads for one target, and hands them to the renderer in few draw calls: a quad joins an earlier batch of its
// page whenever nothing drawn since lies under it, so the picture is the same as if each were drawn in turn.
class Painter {
public:
    // Draws into `target`, or into the window for null, until it is flushed or goes out of scope.
    explicit Painter(platform::Renderer& renderer, platform::GpuTexture* target = nullptr);
    // Draws nothing and asks no page for its pixels, but appends to `recording` what it would have drawn.
    explicit Painter(std::vector<RecordedBatch>& recording) : m_recording(&recording) {}
    // Draws nothing, asks no page for its pixels and keeps no vertices: drawCalls() counts the batches it would make.
    Painter() = default;
    Painter(const Painter&) = delete;
    ~Painter();

    // Draws a picture with its top left corner on the origin.
    void drawTexture(const DrawState& state, const Texture& texture, Color tint = WHITE);
    // Without a page the quad shows its corners' colours.
    void drawQuad(const DrawState& state, const std::shared_ptr<TexturePage>& page,
                  const std::array<Corner, 4>& corners);
    // Prepares each page as drawing would, but draws nothing: it appends every quad to `quads`, in drawing order.
    Painter(platform::Renderer& renderer, std::vector<PaintedQuad>& quads) : m_renderer(&renderer), m_quads(&quads) {}

    // Draws what another painter recorded, `scale` times as large.
    void replay(const RecordedBatch& batch, Point scale);
    // Draws a quad that a painter noted down, within its clip and any that is pushed.
    void redraw(const PaintedQuad& quad);

    // Narrows the clip to an area of the target's pixels. Each push needs its pop.
    void pushClip(const Rect& area);
    void popClip();

    void flush();
    // Made so far, or for a painter that counts, the batches flushed so far.
    int drawCalls() const { return m_drawCalls; }

private:
    // The cells of a coarse grid over the target that a batch has drawn on, a bit each.
    using Footprint = std::array<uint64_t, 64>;
    // A block of the grid's cells: a mask of its columns, its first and its last row. Empty as made.
    struct Cells {
        uint64_t columns = 0;
        int firstRow = 64;
        int lastRow = -1;

        // What lies outside the grid counts as its edge.
        static Cells under(const std::array<platform::Vertex, 4>& quad, const Rect& grid);
        // `around` holds every cell that the footprint marks, so that most footprints are passed over at a look.
        bool touch(const Footprint& footprint, const Cells& around) const;
        void mark(Footprint& footprint, Cells& around) const;
    };
    struct Batch {
        std::shared_ptr<TexturePage> page;
        platform::GpuTexture* gpu = nullptr;
        BlendMode blend = BlendMode::NORMAL;
        std::optional<Rect> clip;
        Footprint footprint{};
        Cells around;
        std::vector<platform::Vertex> vertices;
        // Only while recording.
        std::vector<std::shared_ptr<TexturePage>> alsoHeld;
    };

    void add(const std::shared_ptr<TexturePage>& page, BlendMode blend, const std::array<platform::Vertex, 4>& quad);
    // With its rows where its page's texture holds them.
    static Batch& stretched(Batch& batch);
    void submit(const Batch& batch);

    platform::Renderer* m_renderer = nullptr;
    platform::GpuTexture* m_target = nullptr;
    std::vector<RecordedBatch>* m_recording = nullptr;
    std::vector<PaintedQuad>* m_quads = nullptr;
    std::vector<Rect> m_clips;
    // Since the last flush, in drawing order.
    std::vector<Batch> m_batches;
    Rect m_grid;
    // Of the last quad.
    const TexturePage* m_lastPage = nullptr;
    platform::GpuTexture* m_lastGpu = nullptr;
    std::vector<int> m_indices;
    int m_drawCalls = 0;
};
