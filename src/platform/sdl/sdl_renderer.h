#pragma once

#include "platform/renderer.h"
#include "platform/window_damage.h"

#include <functional>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class SdlTexture;

// What the renderer and its textures keep count of, shared with the textures, which may outlive the renderer.
struct TextureLedger {
    long bytes = 0;
    RendererTally tally;
};

// The renderer of one SDL window. It needs the GPU or Mesa: SDL's software renderer lacks our blend modes.
class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Window* window, bool vsync);
    ~SdlRenderer() override;

    // From now on "the window" is a texture of this size. An offscreen window cannot be resized; this can.
    void useBackBuffer(int width, int height);
    // The window may have lost its pixels, as to a new size, an expose or a change of focus: it is drawn whole.
    void windowChanged();

    std::unique_ptr<GpuTexture> createTexture(const Bitmap& bitmap) override;
    std::unique_ptr<GpuTexture> createClear(int width, int height) override;
    std::unique_ptr<GpuTexture> createTarget(int width, int height) override;
    std::unique_ptr<GpuTexture> createCanvas(int width, int height) override;
    void setTarget(GpuTexture* target) override;
    void setClip(const std::optional<PixelRect>& clip) override;
    void clear(uint32_t rgb, double alpha) override;
    void draw(GpuTexture* texture, BlendMode blend, std::span<const Vertex> vertices, std::span<const int> indices,
              Sampling sampling = Sampling::SMOOTH) override;
    Bitmap readPixels() override;
    void present() override;
    std::optional<KeptWindow> keptWindow() override;
    void finish() override;
    long textureBytes() const override { return m_ledger->bytes; }
    RendererTally tally() const override { return m_ledger->tally; }

private:
    std::unique_ptr<GpuTexture> create(int access, int width, int height);
    std::unique_ptr<GpuTexture> cleared(int access, int width, int height);
    bool keepsAcrossPresents(SDL_Window* window);
    // Where a draw into the window put pixels, for a window whose buffers take turns.
    void noteDrawn(std::span<const Vertex> vertices, std::span<const int> indices);

    std::shared_ptr<SDL_Renderer> m_renderer;
    // A clear texel that the textures draw with as they go, so that the driver lets them go.
    std::shared_ptr<SDL_Texture> m_texel;
    std::unique_ptr<GpuTexture> m_backBuffer;
    // Null for the window.
    SdlTexture* m_target = nullptr;
    // SDL takes an empty clip for none at all.
    bool m_clippedAway = false;
    std::vector<Vertex> m_clamped;
    std::optional<PixelRect> m_clip;
    // What a present leaves in the window: nothing to draw on; the picture, as its driver promises or as it showed
    // before anybody saw it; or one of the pictures before, of an age that the driver tells at each frame.
    enum class Keeping { LOSES, KEEPS, AGED };
    static constexpr const char* NOTES[] = {
        "The window loses its picture between frames, so a copy of it is kept",
        "The window keeps its picture between frames, so only what changes is drawn",
        "The window tells how old its picture between frames is, so only what changed since then is drawn"};
    Keeping m_keeping = Keeping::LOSES;
    std::function<int()> m_age;
    WindowDamage m_damage;
    // Presents in a row whose buffer was of an age that the driver could not tell.
    static constexpr int MOST_UNKNOWN_AGES = 8;
    int m_unknownAges = 0;
    // Presents still drawn whole. A window that has just changed takes its new buffers at the first present after,
    // which loses what was drawn in between.
    int m_wholePresents = 1;
    bool m_told = false;
    uint64_t m_windowPixels = 1;
    std::shared_ptr<TextureLedger> m_ledger = std::make_shared<TextureLedger>();
};

} // namespace platform
