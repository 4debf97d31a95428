/*
 * Keeps one run-wide stack of atlas pages in a shared texture that is only as tall as the lowest
 * named layer requires. gather lays out the layers without decoding anything, place hands a layer
 * its file when a store names it, and keepOnly takes files away again. Whenever the wanted height
 * changes, the texture is replaced and its named layers are decoded anew, at once between frames
 * through settle, or while drawing through fit, which keeps the old texture for the rest of the
 * frame.
 */
#include "engine/assets/page_stack.h"

#include "engine/assets/asset_catalog.h"
#include "engine/assets/densities.h"
#include "engine/lifetime/run_wide.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/platform.h"

#include <algorithm>
#include <limits>

namespace {

// What every desktop's graphics card takes.
constexpr int TALLEST = 8192;

RunWide<std::shared_ptr<PageStack>> s_stack;

struct PageSize {
    std::string nativeName;
    int width = 0;
    int height = 0;

    long texels() const { return long{width} * height; }
};

PageSize largestPageIn(const platform::Path& folder) {
    const platform::Files& files = platform::current().files();
    PageSize largest;
    // Chooses the density as the stores do, since a layer is later found by the native name noted
    // here.
    for (const platform::Path& image : densities::chosen(files.list(folder), densities::leanFor(contentScale()))) {
        if (image.extension() != ".png")
            continue;
        try {
            const XmlDocument atlas = readXmlFile(folder / (image.baseName() + ".xml"));
            const PageSize page{files.locate(image), atlas.root().integer("width"), atlas.root().integer("height")};
            // Strictly larger, so the first of equal pages stays, and a page without texels is not
            // taken.
            if (page.texels() > largest.texels())
                largest = page;
        } catch (const XmlError&) {
            // The store that loads it will say so.
        }
    }
    return largest;
}

} // namespace

void PageStack::gather(const std::vector<platform::Path>& folders) {
    std::vector<Layer> layers;
    int width = 0;
    int height = 0;
    for (const platform::Path& folder : folders) {
        // With heights of 4096, 3000 and 2048, the first two start at rows 0 and 4096; the third
        // does not fit in the 1096 rows left and is skipped, though a later page of 1000 would
        // still fit. Skipped pages get a texture of their own in place.
        if (const PageSize page = largestPageIn(folder); page.height > 0 && page.height <= TALLEST - height) {
            layers.push_back({folder, page.nativeName, height, page.height});
            width = std::max(width, page.width);
            height += page.height;
        }
    }
    *s_stack = std::make_shared<PageStack>(width, height, std::move(layers));
}

PagePlace PageStack::place(const std::string& nativeImageName, int width, int height) {
    if (const std::shared_ptr<PageStack>& stack = *s_stack) {
        const auto layer = std::ranges::find(stack->m_layers, nativeImageName, &Layer::nativeName);
        if (layer != stack->m_layers.end()) {
            // Only the first naming creates the file, and settle then drops a texture that has
            // become too short. Later callers share the same file.
            if (!layer->file) {
                layer->file = std::make_shared<PageFile>(nativeImageName);
                stack->settle();
            }
            return {layer->file, stack, layer->top};
        }
    }
    const auto file = std::make_shared<PageFile>(nativeImageName);
    return {file, std::make_shared<PicturePage>(width, height, file)};
}

void PageStack::keepOnly(const std::vector<platform::Path>& folders) {
    const std::shared_ptr<PageStack>& stack = *s_stack;
    if (!stack)
        return;
    // Rebuilding the layer without its file also clears `whole` and `again`. The texture shrinks
    // only if the lowest layers go: of three layers of 1000 rows, keeping just the third still
    // takes 3000.
    for (Layer& layer : stack->m_layers)
        if (std::ranges::find(folders, layer.folder) == folders.end())
            layer = {layer.folder, layer.nativeName, layer.top, layer.height};
    stack->settle();
}

PageStack::PageStack(int width, int height, std::vector<Layer> layers)
    : PouredPage(width, height, nullptr), m_layers(std::move(layers)) {}

platform::GpuTexture* PageStack::prepare(platform::Renderer& renderer) {
    fit(renderer);
    // The loading screen draws from one layer while a worker decodes the next, which is left to the loader. A layer
    // that nobody is decoding yet is wanted now, and so is one that was there before.
    long all = std::numeric_limits<long>::max();
    // A layer on its first load still gets the bands that are ready, but drawing does not wait for
    // the others.
    for (Layer& layer : m_layers)
        if (layer.file && !layer.whole)
            pourLayer(layer, all, layer.again || !layer.file->started());
    return m_texture.get();
}

Point PageStack::onTexture(Point point) const {
    const auto layer = std::ranges::find_if(
        m_layers, [&](const Layer& each) { return point.y >= each.top && point.y <= each.top + each.height; });
    if (layer != m_layers.end() && !layer->file) {
        platform::logErrorOnce("A picture of " + layer->nativeName + " is drawn, but no store has it loaded");
        // Names the layer as place would, but without settle, because quads of the current frame
        // may use the texture. fit will replace it instead. m_layers is mutable for this.
        layer->file = std::make_shared<PageFile>(layer->nativeName);
    }
    return TexturePage::onTexture(point);
}

float PageStack::rowsStretch(const platform::GpuTexture& texture) const {
    // Maps a share of the full stack to a share of the shorter texture: with 2048 rows stacked and
    // 1024 in the texture, the factor is 2.
    return static_cast<float>(height()) / static_cast<float>(texture.height());
}

bool PageStack::pour(platform::Renderer& renderer, long& texels, bool wait) {
    fit(renderer);
    // Upper layers take the budget first; the layers below wait until those are whole.
    for (Layer& layer : m_layers)
        if (layer.file && !layer.whole && !pourLayer(layer, texels, wait))
            return false;
    return true;
}

int PageStack::rowsWanted() const {
    int rows = 0;
    for (const Layer& layer : m_layers)
        if (layer.file)
            rows = std::max(rows, layer.top + layer.height);
    return rows;
}

void PageStack::settle() {
    m_retired.clear();
    if (m_texture && m_texture->height() != rowsWanted()) {
        m_texture.reset();
        startLayersAgain();
    }
}

void PageStack::fit(platform::Renderer& renderer) {
    // Once the frame count has moved on, no quad of the earlier frame needs the retired textures.
    if (!m_retired.empty() && runtime().frameCount() != m_retiredAt)
        m_retired.clear();
    const int rows = rowsWanted();
    if (m_texture && m_texture->height() == rows)
        return;
    if (m_texture) {
        // Moving leaves m_texture null, which is also the right state if no rows are wanted. The
        // new texture starts without texels, so its layers must be poured again.
        m_retired.push_back(std::move(m_texture));
        m_retiredAt = runtime().frameCount();
        startLayersAgain();
    }
    if (rows > 0)
        m_texture = renderer.createTexture({width(), rows, {}});
}

void PageStack::startLayersAgain() {
    for (Layer& layer : m_layers) {
        if (!layer.file)
            continue;
        // Must read `whole` before the next line clears it. The mark also survives a second
        // restart that comes before the layer is whole again.
        layer.again = layer.again || layer.whole;
        layer.whole = false;
        layer.file->rewind();
    }
}

bool PageStack::pourLayer(Layer& layer, long& texels, bool wait) {
    if (!m_texture)
        return false;
    // A file that cannot be decoded also counts as whole, so one bad layer does not hold up the
    // others.
    layer.whole = layer.file->pour(
        [&](platform::Bitmap band, int top) {
            // Keeps a file taller than its layer from writing over the layer below.
            cutToRows(band, top, layer.height);
            m_texture->update(0, layer.top + top, band);
        },
        texels, wait);
    if (layer.whole)
        layer.again = false;
    return layer.whole;
}
