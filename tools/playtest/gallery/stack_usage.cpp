/*
 * Measures how much of the gathered page stack is really drawn, apart for menus, levels and bonus
 * games. note collects the texture areas of the current picture's quads under a kind, which
 * kindNow can name, and report matches them with the pictures listed in the layers' XML files.
 */
#include "playtest/gallery/stack_usage.h"

#include "core/state.h"
#include "engine/assets/page_stack.h"
#include "engine/runtime.h"
#include "engine/xml/xml_document.h"
#include "events/chapter_state.h"
#include "level/chapter_state.h"
#include "services/game.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <fstream>
#include <sstream>

namespace playtest {
namespace {

std::vector<StackUsage::Picture> picturesOf(const PageStack::Layer& layer) {
    const std::string description = layer.nativeName.substr(0, layer.nativeName.size() - 4) + ".xml";
    std::ifstream file(description);
    std::stringstream text;
    text << file.rdbuf();
    std::vector<StackUsage::Picture> pictures;
    const XmlDocument document(text.str(), description);
    for (const XmlElement& element : document.root().children("SubTexture")) {
        const int x = element.integer("x");
        // The file counts y from its own layer's top, the quads from the stack's: y 10 in a layer
        // whose top is 2048 becomes 2058.
        const int y = element.integer("y") + layer.top;
        pictures.push_back({element.text("name"), x, y, x + element.integer("width"), y + element.integer("height")});
    }
    return pictures;
}

} // namespace

std::string StackUsage::kindNow() {
    const StateMachine* screens = Game::services().stateMachine;
    if (!screens || !dynamic_cast<const ChapterState*>(screens->currentState()))
        return "menu";
    return appBroadcast(events::ChapterState::GET_SCRUMBLE_ACTIVE) ? "bonus game" : "level";
}

void StackUsage::note(const std::string& kind) {
    const PageStack* stack = PageStack::gathered();
    if (!stack)
        return;
    if (m_layers.empty())
        for (const PageStack::Layer& layer : stack->layers())
            m_layers.push_back({layer.folder.relative, long{stack->width()} * layer.height, picturesOf(layer)});
    // Made even if nothing from the stack is drawn, so that the kind still gets its lines in the
    // report. As a set, it keeps an area drawn in many frames only once.
    std::set<Rect>& drawn = m_drawn[kind];
    for (const PaintedQuad& quad : runtime().picture().quads()) {
        if (quad.page.get() != stack)
            continue;
        // Starts inside out, so that the first corner sets all four edges. Mirrored or turned
        // quads come out right too.
        double left = 1, top = 1, right = 0, bottom = 0;
        for (const platform::Vertex& corner : quad.corners) {
            left = std::min<double>(left, corner.u);
            right = std::max<double>(right, corner.u);
            top = std::min<double>(top, corner.v);
            bottom = std::max<double>(bottom, corner.v);
        }
        // Rounded outwards to whole texels: at a width of 1024, u from 0.1 to 0.2 gives 102 to
        // 205.
        drawn.insert({static_cast<int>(std::floor(left * stack->width())),
                      static_cast<int>(std::floor(top * stack->height())),
                      static_cast<int>(std::ceil(right * stack->width())),
                      static_cast<int>(std::ceil(bottom * stack->height()))});
    }
}

std::string StackUsage::report() const {
    std::string lines;
    std::string names;
    for (const Layer& layer : m_layers) {
        for (const auto& [kind, drawn] : m_drawn) {
            long texels = 0;
            int count = 0;
            for (const Picture& picture : layer.pictures) {
                const bool isDrawn = std::ranges::any_of(drawn, [&](const Rect& rect) {
                    const auto [left, top, right, bottom] = rect;
                    // The middle decides, since the rounded edges may reach into a neighbouring
                    // picture. A quad that shows only part of a picture counts the whole of it.
                    const double x = (left + right) / 2.0;
                    const double y = (top + bottom) / 2.0;
                    return x >= picture.left && x <= picture.right && y >= picture.top && y <= picture.bottom;
                });
                if (!isDrawn)
                    continue;
                texels += long{picture.right - picture.left} * (picture.bottom - picture.top);
                ++count;
                names += fmt::format("{}\t{}\t{}\n", kind, layer.folder, picture.name);
            }
            // Four bytes a texel: a layer of 2048 by 1024 is 8.0 MB, and 524,288 drawn texels are
            // 25.0% of it.
            lines +=
                fmt::format("{}\t{}\t{} of {} pictures\t{:.1f}% of {:.1f} MB\n", kind, layer.folder, count,
                            layer.pictures.size(), 100.0 * texels / layer.texels, layer.texels * 4 / (1024.0 * 1024.0));
        }
    }
    return lines + "\n" + names;
}

} // namespace playtest
