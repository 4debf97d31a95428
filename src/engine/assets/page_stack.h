#pragma once

#include "engine/assets/atlas.h"
#include "platform/files.h"

// The pages of several folders, one below the other in a single texture, so that their pictures share draw calls
// however they interleave. The texture holds the layers from the top down to the lowest one that a store has named,
// so that a screen whose stores name only the upper layers does not hold the rest; stores load and purge the names as
// ever, and the texels of a layer stay until it is let go.
class PageStack : public PouredPage {
public:
    // Stacks the largest page of each folder, in their order. Call it before any store loads them.
    static void gather(const std::vector<platform::Path>& folders);
    // Where a picture file lies in the stack, or else on a page of its own.
    static PagePlace place(const std::string& nativeImageName, int width, int height);
    // Lets go the layers of every other folder, once the stores that named them are purged. A store that names one
    // again brings it back; a picture of one that is drawn all the same does too, and is logged, since its screen
    // should have named it.
    static void keepOnly(const std::vector<platform::Path>& folders);

    struct Layer {
        platform::Path folder;
        std::string nativeName;
        int top = 0;
        int height = 0;
        // From when a store first asks for it, until it is let go.
        std::shared_ptr<PageFile> file;
        bool whole = false;
        // It was whole on a texture that has gone: drawing from it waits until it is whole again.
        bool again = false;
    };

    PageStack(int width, int height, std::vector<Layer> layers);

    platform::GpuTexture* prepare(platform::Renderer& renderer) override;
    Point onTexture(Point point) const override;
    float rowsStretch(const platform::GpuTexture& texture) const override;
    // Every layer that a store has asked for.
    bool pour(platform::Renderer& renderer, long& texels, bool wait) override;

private:
    int rowsWanted() const;
    // Between frames: a texture of other rows than those wanted goes at once.
    void settle();
    // Makes a texture of the rows wanted. One that goes while a frame is drawn lives until the next frame, since the
    // frame's quads may still draw from it.
    void fit(platform::Renderer& renderer);
    void startLayersAgain();
    bool pourLayer(Layer& layer, long& texels, bool wait);

    mutable std::vector<Layer> m_layers;
    std::unique_ptr<platform::GpuTexture> m_texture;
    std::vector<std::unique_ptr<platform::GpuTexture>> m_retired;
    long m_retiredAt = 0;
};
