#include "platform/sdl/sdl_renderer.h"

#include "platform/log.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <dlfcn.h>
#include <functional>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// Null where the renderer does not draw into targets through OpenGL framebuffers.
PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferAttacher(SDL_Renderer* renderer) {
    static const auto attacher =
        reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0)
        return nullptr;
    const std::string_view name = info.name;
    return name == "opengl" || name == "opengles2" ? attacher : nullptr;
}

// The few names of GLX and EGL that tell what a present leaves in the window, without the window systems' headers.
constexpr int GLX_SCREEN = 0x800C;
constexpr int GLX_FBCONFIG_ID = 0x8013;
constexpr int GLX_SWAP_METHOD_OML = 0x8060;
constexpr int GLX_SWAP_COPY_OML = 0x8062;
constexpr int GLX_BACK_BUFFER_AGE_EXT = 0x20F4;
constexpr int EGL_EXTENSIONS = 0x3055;
constexpr int EGL_DRAW = 0x3059;
constexpr int EGL_SWAP_BEHAVIOR = 0x3093;
constexpr int EGL_BUFFER_PRESERVED = 0x3094;
constexpr int EGL_BUFFER_AGE_EXT = 0x313D;

// A function of a window system's library that SDL has already loaded, or null.
template <class Function>
Function* loaded(const char* library, const char* name) {
    void* handle = ::dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    Function* function = handle ? reinterpret_cast<Function*>(::dlsym(handle, name)) : nullptr;
    if (handle)
        ::dlclose(handle);
    return function;
}

bool listed(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name)
            return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

// The GLX context that SDL made current, and its screen; null where there is none.
struct Glx {
    void* (*display)() = loaded<void*()>("libGL.so.1", "glXGetCurrentDisplay");
    void* (*context)() = loaded<void*()>("libGL.so.1", "glXGetCurrentContext");
    int (*query)(void*, void*, int, int*) = loaded<int(void*, void*, int, int*)>("libGL.so.1", "glXQueryContext");
    int screen = 0;

    explicit operator bool() {
        return display && context && query && context() && query(display(), context(), GLX_SCREEN, &screen) == 0;
    }
};

// The configuration that a GLX context was made with promises whether a present copies the picture or swaps it away.
std::optional<bool> glxKeeps() {
    Glx glx;
    const auto configurations = loaded<void**(void*, int, int*)>("libGL.so.1", "glXGetFBConfigs");
    const auto attribute = loaded<int(void*, void*, int, int*)>("libGL.so.1", "glXGetFBConfigAttrib");
    const auto release = loaded<int(void*)>("libX11.so.6", "XFree");
    if (!glx || !configurations || !attribute || !release)
        return std::nullopt;
    int id = 0;
    if (glx.query(glx.display(), glx.context(), GLX_FBCONFIG_ID, &id) != 0)
        return false;
    int count = 0;
    void** list = configurations(glx.display(), glx.screen, &count);
    bool copies = false;
    for (int index = 0; index < count; ++index) {
        int value = 0;
        if (attribute(glx.display(), list[index], GLX_FBCONFIG_ID, &value) == 0 && value == id)
            copies =
                attribute(glx.display(), list[index], GLX_SWAP_METHOD_OML, &value) == 0 && value == GLX_SWAP_COPY_OML;
    }
    if (list)
        release(list);
    return copies;
}

// The EGL surface that SDL made current; null where there is none.
struct Egl {
    void* (*display)() = loaded<void*()>("libEGL.so.1", "eglGetCurrentDisplay");
    void* (*context)() = loaded<void*()>("libEGL.so.1", "eglGetCurrentContext");
    void* (*surface)(int) = loaded<void*(int)>("libEGL.so.1", "eglGetCurrentSurface");
    unsigned (*query)(void*, void*, int, int*) = loaded<unsigned(void*, void*, int, int*)>("libEGL.so.1",
                                                                                           "eglQuerySurface");

    explicit operator bool() const { return display && context && surface && query && context(); }
};

// An EGL surface is asked to preserve its buffer across a present, and says whether it does.
std::optional<bool> eglKeeps() {
    const Egl egl;
    const auto set = loaded<unsigned(void*, void*, int, int)>("libEGL.so.1", "eglSurfaceAttrib");
    if (!egl || !set)
        return std::nullopt;
    int behaviour = 0;
    set(egl.display(), egl.surface(EGL_DRAW), EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    return egl.query(egl.display(), egl.surface(EGL_DRAW), EGL_SWAP_BEHAVIOR, &behaviour) &&
           behaviour == EGL_BUFFER_PRESERVED;
}

// Whether a present leaves the picture in the window, as the driver promises.
bool promisesToKeep() {
    if (const std::optional<bool> glx = glxKeeps())
        return *glx;
    return eglKeeps().value_or(false);
}

// How many presents ago the buffer that is drawn into next was shown, as the window system says, 0 where it cannot
// tell; null where its driver never says. Asking reads no pixels, which is what a window being resized does not
// survive.
std::function<int()> bufferAge() {
    Glx glx;
    const auto glxExtensions = loaded<const char*(void*, int)>("libGL.so.1", "glXQueryExtensionsString");
    const auto drawable = loaded<unsigned long()>("libGL.so.1", "glXGetCurrentDrawable");
    const auto glxAge = loaded<void(void*, unsigned long, int, unsigned*)>("libGL.so.1", "glXQueryDrawable");
    // The client library lists the extension whatever the driver does: the screen's list is the driver's.
    if (glx && glxExtensions && drawable && glxAge &&
        listed(glxExtensions(glx.display(), glx.screen), "GLX_EXT_buffer_age"))
        return [display = glx.display, drawable, glxAge] {
            unsigned age = 0;
            glxAge(display(), drawable(), GLX_BACK_BUFFER_AGE_EXT, &age);
            return static_cast<int>(age);
        };
    const Egl egl;
    const auto eglExtensions = loaded<const char*(void*, int)>("libEGL.so.1", "eglQueryString");
    if (egl && eglExtensions && listed(eglExtensions(egl.display(), EGL_EXTENSIONS), "EGL_EXT_buffer_age"))
        return [egl] {
            int age = 0;
            return egl.query(egl.display(), egl.surface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age) ? age : 0;
        };
    return nullptr;
}

} // namespace

class SdlTexture : public GpuTexture {
public:
    SdlTexture(std::weak_ptr<SDL_Renderer> renderer, SDL_Texture* texture, bool target,
               std::shared_ptr<TextureLedger> ledger, int width, int height, std::shared_ptr<SDL_Texture> texel)
        : GpuTexture(width, height), m_renderer(std::move(renderer)), m_texture(texture), m_isTarget(target),
          m_ledger(std::move(ledger)), m_size(texture ? 4L * width * height : 0), m_texel(std::move(texel)) {
        m_ledger->bytes += m_size;
        ++m_ledger->tally.texturesMade;
        changed();
    }

    ~SdlTexture() override {
        m_ledger->bytes -= m_size;
        ++m_ledger->tally.texturesDestroyed;
        if (!get())
            return;
        const std::shared_ptr<SDL_Renderer> renderer = m_renderer.lock();
        if (m_isTarget)
            detachFromFramebuffer(renderer.get());
        SDL_DestroyTexture(m_texture);
        // The software driver keeps sampling the last texture it drew with, and so keeps it, until it draws with
        // another: a window drawn only where it changed may have drawn with a whole page last, which would otherwise
        // stay beside the pages of the next screen while they load.
        if (m_texel) {
            const SDL_Vertex nothing[3] = {};
            SDL_RenderGeometry(renderer.get(), m_texel.get(), nothing, 3, nullptr, 0);
            SDL_RenderFlush(renderer.get());
            ++m_ledger->tally.releases;
        }
    }

    // A renderer takes its textures with it.
    SDL_Texture* get() const { return m_renderer.expired() ? nullptr : m_texture; }

    void update(int x, int y, const Bitmap& bitmap) override {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        if (get() && !bitmap.pixels.empty()) {
            SDL_UpdateTexture(m_texture, &area, bitmap.pixels.data(), bitmap.width * 4);
            ++m_ledger->tally.uploads;
        }
        changed();
    }

    void trade(GpuTexture& other) override {
        auto& texture = static_cast<SdlTexture&>(other);
        std::swap(m_texture, texture.m_texture);
        std::swap(m_isTarget, texture.m_isTarget);
        std::swap(m_size, texture.m_size);
        std::swap(m_sampling, texture.m_sampling);
        tradeSize(other);
    }

    // It has been drawn into.
    void drawn() { changed(); }

    void sample(Sampling sampling) {
        if (sampling == m_sampling || !get())
            return;
        // The draws already asked for are made as they were asked.
        SDL_RenderFlush(m_renderer.lock().get());
        SDL_SetTextureScaleMode(m_texture, sampling == Sampling::NEAREST ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        m_sampling = sampling;
    }

private:
    // SDL keeps a framebuffer for each size of target, and a framebuffer keeps the last texture drawn into through it
    // after that texture is destroyed: every size of picture ever made would keep one dead target until the renderer
    // goes.
    void detachFromFramebuffer(SDL_Renderer* renderer) {
        const PFNGLFRAMEBUFFERTEXTURE2DPROC attach = framebufferAttacher(renderer);
        if (!attach)
            return;
        // Changing targets forgets the clip, and this may happen between setting one and drawing with it.
        SDL_Texture* const current = SDL_GetRenderTarget(renderer);
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer, &clip);
        const bool clipped = SDL_RenderIsClipEnabled(renderer);
        if (SDL_SetRenderTarget(renderer, m_texture) == 0)
            attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        if (current == m_texture) {
            SDL_SetRenderTarget(renderer, nullptr);
            return;
        }
        SDL_SetRenderTarget(renderer, current);
        if (clipped)
            SDL_RenderSetClipRect(renderer, &clip);
    }

    std::weak_ptr<SDL_Renderer> m_renderer;
    SDL_Texture* m_texture;
    bool m_isTarget;
    std::shared_ptr<TextureLedger> m_ledger;
    long m_size;
    std::shared_ptr<SDL_Texture> m_texel;
    Sampling m_sampling = Sampling::SMOOTH;
};

namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

SDL_Texture* native(GpuTexture* texture) {
    return texture ? static_cast<SdlTexture*>(texture)->get() : nullptr;
}

SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

// For premultiplied colours.
SDL_BlendMode blending(BlendMode mode) {
    switch (mode) {
    case BlendMode::NONE:
        return SDL_BLENDMODE_NONE;
    case BlendMode::ADD:
        return blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    case BlendMode::MULTIPLY:
        return blending(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case BlendMode::ERASE:
        return blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case BlendMode::NORMAL:
        break;
    }
    return blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

bool leavesTexture(const Vertex& vertex) {
    return vertex.u < 0 || vertex.u > 1 || vertex.v < 0 || vertex.v > 1;
}

void logFailure(const char* doing) {
    logErrorOnce(std::string("Cannot ") + doing + ": " + SDL_GetError());
}

} // namespace

void GpuTexture::changed() {
    static std::atomic<uint64_t> s_lastVersion = 0;
    m_version = ++s_lastVersion;
}

void GpuTexture::tradeSize(GpuTexture& other) {
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
    changed();
    other.changed();
}

SdlRenderer::SdlRenderer(SDL_Window* window, bool vsync) {
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer)
        fatal(std::string("Cannot start OpenGL: ") + SDL_GetError());
    m_renderer.reset(renderer, SDL_DestroyRenderer);
    if ((m_age = bufferAge()))
        m_keeping = Keeping::AGED;
    else if (promisesToKeep() || (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN && keepsAcrossPresents(window)))
        m_keeping = Keeping::KEEPS;
    if (SDL_Texture* texel = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        const Uint32 clear = 0;
        SDL_UpdateTexture(texel, nullptr, &clear, sizeof clear);
        const std::weak_ptr<SDL_Renderer> owner = m_renderer;
        m_texel.reset(texel, [owner](SDL_Texture* texture) {
            if (!owner.expired())
                SDL_DestroyTexture(texture);
        });
    }
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::useBackBuffer(int width, int height) {
    m_backBuffer = createTarget(width, height);
    ++m_windowPixels;
    setTarget(nullptr);
}

void SdlRenderer::windowChanged() {
    ++m_windowPixels;
    m_wholePresents = 2;
}

// A back buffer is undefined after a present: it may be kept, be the one before (which the second marker tells), or be
// anything at all. Only a window that shows each marker back where it was drawn keeps them. Reading a window back
// while it is being resized can crash the software driver, which then meets a drawable of another size than the one it
// has just drawn: this is asked only of a window that nobody has seen yet, which nobody can be resizing. SDL presents
// nothing in a hidden window, so it is swapped here.
bool SdlRenderer::keepsAcrossPresents(SDL_Window* window) {
    constexpr uint8_t MARKERS[][3] = {{0x13, 0x5A, 0xC4}, {0xE9, 0x27, 0x8B}};
    bool kept = true;
    for (const auto& color : MARKERS) {
        const auto corner = [&](float x, float y) { return Vertex{x, y, color[0], color[1], color[2], 255, 0, 0}; };
        const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
        constexpr int QUAD[] = {0, 1, 2, 1, 3, 2};
        draw(nullptr, BlendMode::NONE, corners, QUAD);
        SDL_RenderFlush(m_renderer.get());
        SDL_GL_SwapWindow(window);
        const SDL_Rect area{0, 0, 1, 1};
        Uint32 pixel = 0;
        const uint32_t expected = color[0] | color[1] << 8 | color[2] << 16;
        // Red, green and blue: a window may have no alpha to keep.
        kept = kept &&
               SDL_RenderReadPixels(m_renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel) == 0 &&
               (pixel & 0xFFFFFF) == expected;
    }
    return kept;
}

// Only the window's own buffers are counted: a back buffer stands in for one that keeps its pixels anyway.
void SdlRenderer::noteDrawn(std::span<const Vertex> vertices, std::span<const int> indices) {
    if (m_keeping != Keeping::AGED || m_target || m_backBuffer)
        return;
    const auto bounds = [](std::span<const Vertex> corners, auto index) {
        float left = corners[index(0)].x, right = left, top = corners[index(0)].y, bottom = top;
        for (size_t i = 1; i < corners.size(); ++i) {
            left = std::min(left, corners[index(i)].x);
            right = std::max(right, corners[index(i)].x);
            top = std::min(top, corners[index(i)].y);
            bottom = std::max(bottom, corners[index(i)].y);
        }
        const int x = static_cast<int>(std::floor(left));
        const int y = static_cast<int>(std::floor(top));
        return PixelRect{x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
    };
    const auto itself = [](size_t i) { return i; };
    if (m_clip) {
        const PixelRect around = bounds(vertices, itself);
        const int left = std::max(around.x, m_clip->x);
        const int top = std::max(around.y, m_clip->y);
        const int right = std::min(around.x + around.width, m_clip->x + m_clip->width);
        const int bottom = std::min(around.y + around.height, m_clip->y + m_clip->height);
        m_damage.drawn({left, top, right - left, bottom - top});
        return;
    }
    // Apart, triangles far from one another, as the fills of areas drawn again, do not make one that covers the window.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Vertex corners[] = {vertices[indices[first]], vertices[indices[first + 1]], vertices[indices[first + 2]]};
        m_damage.drawn(bounds(corners, itself));
    }
}

std::unique_ptr<GpuTexture> SdlRenderer::create(int access, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, std::max(width, 1), std::max(height, 1));
    if (texture)
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    else
        logFailure("create a texture");
    return std::make_unique<SdlTexture>(m_renderer, texture, access == SDL_TEXTUREACCESS_TARGET, m_ledger,
                                        std::max(width, 1), std::max(height, 1), m_texel);
}

std::unique_ptr<GpuTexture> SdlRenderer::createTexture(const Bitmap& bitmap) {
    auto texture = create(SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    texture->update(0, 0, bitmap);
    return texture;
}

// Cleared by uploads, since drawing there would cost whoever is drawing their target and clip. A few rows at a time, so
// that a large page needs no large buffer of zeros.
std::unique_ptr<GpuTexture> SdlRenderer::cleared(int access, int width, int height) {
    constexpr int BAND_TEXELS = 1 << 16;
    auto texture = create(access, width, height);
    if (!native(texture.get()) || width <= 0 || height <= 0)
        return texture;
    const int rows = std::clamp(BAND_TEXELS / width, 1, height);
    const Bitmap zeros = blankBitmap(width, rows);
    // The last band overlaps the one before it.
    for (int top = 0; top < height; top += rows)
        texture->update(0, std::min(top, height - rows), zeros);
    return texture;
}

std::unique_ptr<GpuTexture> SdlRenderer::createClear(int width, int height) {
    return cleared(SDL_TEXTUREACCESS_STATIC, width, height);
}

std::unique_ptr<GpuTexture> SdlRenderer::createTarget(int width, int height) {
    return cleared(SDL_TEXTUREACCESS_TARGET, width, height);
}

std::unique_ptr<GpuTexture> SdlRenderer::createCanvas(int width, int height) {
    auto canvas = createTarget(width, height);
    static_cast<SdlTexture*>(canvas.get())->sample(Sampling::NEAREST);
    return canvas;
}

void SdlRenderer::setTarget(GpuTexture* target) {
    m_target = static_cast<SdlTexture*>(target);
    ++m_ledger->tally.targetChanges;
    SDL_SetRenderTarget(m_renderer.get(), native(target ? target : m_backBuffer.get()));
    setClip(std::nullopt);
}

void SdlRenderer::setClip(const std::optional<PixelRect>& clip) {
    m_clip = clip;
    m_clippedAway = clip && (clip->width <= 0 || clip->height <= 0);
    const SDL_Rect area = clip ? SDL_Rect{clip->x, clip->y, clip->width, clip->height} : SDL_Rect{};
    SDL_RenderSetClipRect(m_renderer.get(), clip && !m_clippedAway ? &area : nullptr);
}

void SdlRenderer::clear(uint32_t rgb, double alpha) {
    const auto faded = [alpha](uint32_t channel) { return static_cast<Uint8>(std::lround((channel & 0xFF) * alpha)); };
    SDL_SetRenderDrawColor(m_renderer.get(), faded(rgb >> 16), faded(rgb >> 8), faded(rgb), faded(0xFF));
    SDL_RenderClear(m_renderer.get());
    if (m_target)
        m_target->drawn();
    else if (m_keeping == Keeping::AGED && !m_backBuffer) {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
        m_damage.drawnWhole(width, height);
    }
}

void SdlRenderer::draw(GpuTexture* texture, BlendMode blend, std::span<const Vertex> vertices,
                       std::span<const int> indices, Sampling sampling) {
    SDL_Texture* page = native(texture);
    if (m_clippedAway || indices.empty() || (texture && !page))
        return;
    // SDL refuses the whole batch for one coordinate that a rounding error has put outside the texture.
    if (page && std::ranges::any_of(vertices, leavesTexture)) {
        m_clamped.assign(vertices.begin(), vertices.end());
        for (Vertex& vertex : m_clamped) {
            vertex.u = std::clamp(vertex.u, 0.0f, 1.0f);
            vertex.v = std::clamp(vertex.v, 0.0f, 1.0f);
        }
        vertices = m_clamped;
    }
    if (page) {
        static_cast<SdlTexture*>(texture)->sample(sampling);
        SDL_SetTextureBlendMode(page, blending(blend));
    } else
        SDL_SetRenderDrawBlendMode(m_renderer.get(), blending(blend));
    if (SDL_RenderGeometry(m_renderer.get(), page, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size())) != 0)
        logFailure("draw");
    if (m_target)
        m_target->drawn();
    else
        noteDrawn(vertices, indices);
}

Bitmap SdlRenderer::readPixels() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
    Bitmap bitmap = blankBitmap(width, height);
    ++m_ledger->tally.readBacks;
    if (SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.width * 4) != 0)
        logFailure("read the picture back");
    return bitmap;
}

void SdlRenderer::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(m_renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

std::optional<KeptWindow> SdlRenderer::keptWindow() {
    if (m_backBuffer || m_keeping == Keeping::KEEPS)
        return KeptWindow{m_windowPixels};
    if (m_keeping == Keeping::LOSES)
        return std::nullopt;
    std::optional<std::vector<PixelRect>> missed = m_damage.missedBy(m_age());
    if (!missed) {
        ++m_windowPixels;
        return KeptWindow{m_windowPixels};
    }
    return KeptWindow{m_windowPixels, std::move(*missed)};
}

void SdlRenderer::present() {
    if (m_backBuffer) {
        SDL_RenderFlush(m_renderer.get());
        return;
    }
    setTarget(nullptr);
    SDL_RenderPresent(m_renderer.get());
    m_damage.presented();
    if (m_keeping == Keeping::AGED) {
        // A driver that offers the age and never tells it would have every frame drawn whole in the window.
        m_unknownAges = m_age() == 0 ? m_unknownAges + 1 : 0;
        if (m_unknownAges > MOST_UNKNOWN_AGES) {
            m_keeping = Keeping::LOSES;
            m_told = false;
        }
    }
    if (!std::exchange(m_told, true))
        logDeveloperNote(NOTES[static_cast<int>(m_keeping)]);
    if (m_wholePresents > 0) {
        --m_wholePresents;
        ++m_windowPixels;
    }
}

} // namespace platform
