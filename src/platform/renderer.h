#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Four bytes a pixel, red first, top row first, with premultiplied alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// Every pixel clear.
inline Bitmap blankBitmap(int width, int height) {
    return {width, height, std::vector<uint8_t>(size_t{4} * width * height)};
}

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// A corner of a triangle: its place in the target's pixels, its premultiplied colour, its place in the texture (0 to
// 1).
struct Vertex {
    float x, y;
    uint8_t red, green, blue, alpha;
    float u, v;
};

enum class BlendMode : uint8_t { NORMAL, NONE, ADD, MULTIPLY, ERASE };

// How a texture is read between its texels. The nearest texel costs a software rasteriser much less, and gives the
// same pixels wherever each pixel's centre falls on a texel's centre.
enum class Sampling : uint8_t { SMOOTH, NEAREST };

// Whether quads (four corners each: top left, top right, bottom left, bottom right) show a texture of this many texels
// one texel to a pixel, unturned and unflipped, with the texels' edges on the pixels' edges: nearest sampling then
// gives the same pixels as smooth.
bool showsTexelPerPixel(std::span<const Vertex> quads, int width, int height);

// Pixels held by the GPU. It may outlive its renderer, and is then merely useless.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
    virtual void update(int x, int y, const Bitmap& bitmap) = 0;
    // Trades texels, size and all with `other`, a texture of the same renderer: whoever holds either draws the other's
    // from now on, so that a texture can be made anew without letting go of what points at it.
    virtual void trade(GpuTexture& other) = 0;

    // In texels.
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Changes with the pixels, to a number that no texture has had before, so that a picture made of textures whose
    // versions are all as they were is unchanged.
    uint64_t version() const { return m_version; }

protected:
    GpuTexture(int width, int height) : m_width(width), m_height(height) {}
    void changed();
    // Both have changed.
    void tradeSize(GpuTexture& other);

private:
    int m_width;
    int m_height;
    uint64_t m_version = 0;
};

// What a renderer has done since it started. Only for measuring.
struct RendererTally {
    long texturesMade = 0;
    long texturesDestroyed = 0;
    // Draws that let the driver drop destroyed textures.
    long releases = 0;
    long targetChanges = 0;
    long uploads = 0;
    long readBacks = 0;
};

// What a window that keeps its pixels holds of the pictures drawn into it.
struct KeptWindow {
    // Changes whenever those pixels may have been lost, as to a new size or an expose, after which the window is to be
    // drawn whole.
    uint64_t pixels = 0;
    // Where it shows an older picture than the last one drawn there: a window whose buffers take turns shows one that
    // missed what the others were given since.
    std::vector<PixelRect> behind;
};

// Draws triangles into the window or into a texture.
class Renderer {
public:
    virtual ~Renderer() = default;

    // With no pixels, what the texture holds is undefined until it is updated.
    virtual std::unique_ptr<GpuTexture> createTexture(const Bitmap& bitmap) = 0;
    // A clear texture, to be filled piece by piece.
    virtual std::unique_ptr<GpuTexture> createClear(int width, int height) = 0;
    // A clear texture that can be given to setTarget.
    virtual std::unique_ptr<GpuTexture> createTarget(int width, int height) = 0;
    // The same, for a picture that is only ever drawn at its own size, a texel on each pixel, which is cheaper.
    virtual std::unique_ptr<GpuTexture> createCanvas(int width, int height) = 0;

    // Null is the window. Changing the target drops the clip.
    virtual void setTarget(GpuTexture* target) = 0;
    virtual void setClip(const std::optional<PixelRect>& clip) = 0;
    // Fills the whole target, whatever the clip.
    virtual void clear(uint32_t rgb, double alpha) = 0;
    // One draw call. Without a texture the triangles show their vertex colours alone.
    virtual void draw(GpuTexture* texture, BlendMode blend, std::span<const Vertex> vertices,
                      std::span<const int> indices, Sampling sampling = Sampling::SMOOTH) = 0;

    virtual Bitmap readPixels() = 0;
    virtual void present() = 0;
    // Whether the window keeps its pixels from one present() to the next, so that a picture can be brought up to date
    // there by drawing only where it changed. Empty where it does not.
    virtual std::optional<KeptWindow> keptWindow() = 0;
    // Waits until all that was asked for has been drawn. Only for measuring.
    virtual void finish() = 0;
    // The bytes of all its textures that are alive. Only for measuring.
    virtual long textureBytes() const = 0;
    virtual RendererTally tally() const { return {}; }
};

// Draws all of `texture` into the target from its top left corner, a texel on each pixel, in place of what lay there.
void copyWhole(Renderer& renderer, GpuTexture& texture);

} // namespace platform
