#pragma once

#include "engine/assets/atlas.h"
#include "platform/files.h"

// The pages of several folders, one below the other in a single texture, so that their pictures share draw calls
// however they interleave. Stores load and purge the names as ever; the texels stay for the whole run.
class PageStack : public PouredPage {
public:
    // Stacks the largest page of each folder. Call it before any store loads them.
    static void gather(const std::vector<platform::Path>& folders);
    // Where a picture file lies in the stack, or else on a page of its own.
    static PagePlace place(const std::string& nativeImageName, int width, int height);

    struct Layer {
        std::string nativeName;
        int top = 0;
        int height = 0;
        // From when a store first asks for it.
        std::shared_ptr<PageFile> file;
        bool whole = false;
    };

    PageStack(int width, int height, std::vector<Layer> layers);

    platform::GpuTexture* prepare(platform::Renderer& renderer) override;
    // Every layer that a store has asked for.
    bool pour(platform::Renderer& renderer, long& texels, bool wait) override;

private:
    bool pourLayer(Layer& layer, platform::Renderer& renderer, long& texels, bool wait);

    std::vector<Layer> m_layers;
    std::unique_ptr<platform::GpuTexture> m_texture;
};
