#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace playtest {

// Which pictures of the common stack each kind of screen draws, from the quads of each picture taken: what a bake
// that groups them by screen would go by. Pictures drawn only into made pictures are not seen.
class StackUsage {
public:
    // The kind of the screen shown now: the menu and the book, a level, its bonus game.
    static std::string kindNow();

    void note(const std::string& kind);
    // A line for each kind and layer: the pictures drawn of all, and the share of the layer's texels that they take;
    // then the names drawn of each kind.
    std::string report() const;

    // In the stack's texels.
    struct Picture {
        std::string name;
        int left, top, right, bottom;
    };

private:
    // Left, top, right, bottom.
    using Rect = std::tuple<int, int, int, int>;
    struct Layer {
        std::string folder;
        long texels = 0;
        std::vector<Picture> pictures;
    };

    std::map<std::string, std::set<Rect>> m_drawn;
    // As the first game that noted anything had them; every game of a run stacks the same.
    std::vector<Layer> m_layers;
};

} // namespace playtest
