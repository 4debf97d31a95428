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
};

// Gathers quads for one target, and hands them to the renderer in as few draw calls as their order allows.
class Painter {
public:
    // Draws into `target`, or into the window for null, until it is flushed or goes out of scope.
    explicit Painter(platform::Renderer& renderer, platform::GpuTexture* target = nullptr);
    // Draws nothing and asks no page for its pixels, but appends to `recording` what it would have drawn.
    explicit Painter(std::vector<RecordedBatch>& recording) : m_recording(&recording) {}
    Painter(const Painter&) = delete;
    ~Painter();

    // Draws a picture with its top left corner on the origin.
    void drawTexture(const DrawState& state, const Texture& texture, Color tint = WHITE);
    // Without a page the quad shows its corners' colours.
    void drawQuad(const DrawState& state, const std::shared_ptr<TexturePage>& page,
                  const std::array<Corner, 4>& corners);
    // Draws what another painter recorded, `scale` times as large.
    void replay(const RecordedBatch& batch, Point scale);

    // Narrows the clip to an area of the target's pixels. Each push needs its pop.
    void pushClip(const Rect& area);
    void popClip();

    void flush();
    int drawCalls() const { return m_drawCalls; }

private:
    bool join(const std::shared_ptr<TexturePage>& page, BlendMode blend);
    void submit();

    platform::Renderer* m_renderer = nullptr;
    platform::GpuTexture* m_target = nullptr;
    std::vector<RecordedBatch>* m_recording = nullptr;
    std::vector<Rect> m_clips;
    std::shared_ptr<TexturePage> m_page;
    platform::GpuTexture* m_gpu = nullptr;
    BlendMode m_blend = BlendMode::NORMAL;
    std::vector<platform::Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawCalls = 0;
};
