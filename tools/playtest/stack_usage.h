#pragma once

#include "engine/assets/page_stack.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace playtest {

// Which pictures of the common stack each kind of screen draws, from every point of the stack that a picture is drawn
// from, pictures drawn into made pictures too: what a bake that groups them by screen would go by.
class StackUsage {
public:
    // Notes the game's lookups from now until its run ends.
    void watch();
    // A line for each picture drawn on each kind of screen: the kind, the layer's folder and the picture's name, tab
    // apart, in their order. Lines of several games can be put together and sorted.
    std::string lines() const;

    // The kind of the screen shown now: the menu with the book, a level, its bonus game.
    static std::string kindNow();

private:
    struct Picture {
        std::string name;
        int left, top, right, bottom;
    };
    struct Layer {
        std::string folder;
        std::vector<Picture> pictures;
    };

    void seen(const PageStack::Layer& layer, Point point);
    Layer& described(const PageStack::Layer& layer);

    std::map<std::string, Layer> m_layers;
    // Kind, the top of the layer, and where on it, to the texel.
    std::set<std::tuple<std::string, int, int, int>> m_points;
    std::set<std::tuple<std::string, std::string, std::string>> m_drawn;
    long m_kindFrame = -1;
    std::string m_kind;
};

} // namespace playtest
