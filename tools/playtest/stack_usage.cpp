/*
 * Records which pictures of the common stack are drawn on which kind of screen. The page stack
 * reports each lookup to seen(), which finds the picture around the point in the layer's XML
 * description. The results are kept in sets, so lines() comes out sorted and without duplicates.
 */
#include "playtest/stack_usage.h"

#include "core/state.h"
#include "engine/runtime.h"
#include "engine/xml/xml_document.h"
#include "events/chapter_state.h"
#include "level/chapter_state.h"
#include "services/game.h"

#include <cmath>
#include <fmt/core.h>
#include <fstream>
#include <sstream>

namespace playtest {

std::string StackUsage::kindNow() {
    const StateMachine* screens = Game::services().stateMachine;
    if (!screens || !dynamic_cast<const ChapterState*>(screens->currentState()))
        return "menu";
    return appBroadcast(events::ChapterState::GET_SCRUMBLE_ACTIVE) ? "bonus game" : "level";
}

void StackUsage::watch() {
    // The callback keeps `this`, so the object must stay in place while lookups can still come.
    PageStack::watch([this](const PageStack::Layer& layer, Point point) { seen(layer, point); });
}

void StackUsage::seen(const PageStack::Layer& layer, Point point) {
    // The kind is worked out once a frame and shared by all of that frame's lookups.
    if (runtime().frameCount() != m_kindFrame) {
        m_kindFrame = runtime().frameCount();
        m_kind = kindNow();
    }
    const int x = static_cast<int>(std::lround(point.x));
    // Heights count from the top of the stack, the descriptions from the top of a layer: 1030.6 in
    // a layer that begins at 1024 becomes 7.
    const int y = static_cast<int>(std::lround(point.y)) - layer.top;
    // A point already seen on this kind of screen can add nothing new, so the search through the
    // pictures is spared.
    if (!m_points.emplace(m_kind, layer.top, x, y).second)
        return;
    // Pictures lie apart by their padding, so a corner of one is within no other.
    const Layer& described = this->described(layer);
    for (const Picture& picture : described.pictures)
        if (x >= picture.left && x <= picture.right && y >= picture.top && y <= picture.bottom)
            m_drawn.emplace(m_kind, described.folder, picture.name);
}

StackUsage::Layer& StackUsage::described(const PageStack::Layer& layer) {
    // Each description is read once, at the layer's first lookup, and kept under the file's name.
    const auto [found, isNew] = m_layers.try_emplace(layer.nativeName, Layer{layer.folder.relative, {}});
    if (!isNew)
        return found->second;
    // Swaps the last four characters, so "common.png" becomes "common.xml".
    const std::string description = layer.nativeName.substr(0, layer.nativeName.size() - 4) + ".xml";
    std::ifstream file(description);
    std::stringstream text;
    text << file.rdbuf();
    const XmlDocument document(text.str(), description);
    for (const XmlElement& element : document.root().children("SubTexture")) {
        const int x = element.integer("x");
        const int y = element.integer("y");
        found->second.pictures.push_back(
            {element.text("name"), x, y, x + element.integer("width"), y + element.integer("height")});
    }
    return found->second;
}

std::string StackUsage::lines() const {
    std::string lines;
    for (const auto& [kind, folder, name] : m_drawn)
        lines += fmt::format("{}\t{}\t{}\n", kind, folder, name);
    return lines;
}

} // namespace playtest
