/*
 * Reads the stage and the board for the playtest, with positions in stage coordinates that a
 * session can tap. One recursive walk gathers texts in drawing order, and another searches for an
 * object from the top down. The gems are asked for through the broadcaster, so that the board's
 * own objects need not be known here.
 */
#include "playtest/sight.h"

#include "board/gem.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "engine/text/text_field.h"
#include "engine/text/utf8.h"
#include "events/gem_manager.h"
#include "services/board_geometry.h"

#include <algorithm>

namespace playtest {
namespace {

using BoardGeometry::TABLE_SIZE;

constexpr double FAINTEST_ALPHA = 0.05;

// Alpha and clip are passed by value, so what a container adds reaches its descendants but not its
// siblings. An alpha of 0.2 inside another 0.2 makes 0.04, which is under the limit, and the whole
// branch is dropped.
void collectTexts(DisplayObject& object, double alpha, Rect clip, std::vector<ShownText>& texts) {
    alpha *= object.alpha;
    if (!object.visible || alpha < FAINTEST_ALPHA)
        return;
    if (const auto* readable = dynamic_cast<const Readable*>(&object)) {
        ShownText shown{readable->text(), object.stageBounds().intersected(clip)};
        // Lets a search for a phrase match even where the text is broken into lines.
        std::ranges::replace(shown.text, '\n', ' ');
        if (!shown.text.empty() && !shown.area.empty())
            texts.push_back(std::move(shown));
    } else if (const DisplayObjectContainer* container = object.asContainer()) {
        // The clip is in the container's own coordinates and is brought to the stage's before it
        // narrows the inherited one.
        if (container->clipRect)
            clip = clip.intersected(container->stageTransform().apply(*container->clipRect));
        for (DisplayObject* child : container->children())
            collectTexts(*child, alpha, clip, texts);
    }
}

DisplayObject* findShownIn(DisplayObject& object, const std::function<bool(const DisplayObject&)>& test) {
    if (!object.visible)
        return nullptr;
    // Later children are drawn over earlier ones, so they are tried first, and the container
    // itself only after all of them. Alpha plays no part here, unlike in the walk for texts.
    if (const DisplayObjectContainer* container = object.asContainer())
        for (int index = container->numChildren() - 1; index >= 0; --index)
            if (DisplayObject* found = findShownIn(*container->getChildAt(index), test))
                return found;
    return test(object) ? &object : nullptr;
}

Gem* gemAt(int column, int line) {
    return appBroadcast(events::GemManager::GET_GEM, column, line).orNull();
}

} // namespace

std::vector<ShownText> shownTexts() {
    Stage& stage = runtime().stage();
    std::vector<ShownText> texts;
    collectTexts(stage, 1, {0, 0, stage.size().x, stage.size().y}, texts);
    return texts;
}

std::optional<Point> findText(std::string_view text) {
    const std::string wanted = utf8::upper(text);
    std::optional<Point> whole, part;
    for (const ShownText& shown : shownTexts()) {
        const std::string upper = utf8::upper(shown.text);
        // Each match replaces the one before, which leaves the topmost. With "PLAY" below and
        // "Play again" above it, a search for "play" gives the first, as a whole match wins over a
        // part.
        if (upper.find(wanted) != std::string::npos)
            (upper == wanted ? whole : part) = shown.area.center();
    }
    return whole ? whole : part;
}

DisplayObject* findShown(const std::function<bool(const DisplayObject&)>& test) {
    return findShownIn(runtime().stage(), test);
}

std::vector<std::string> boardRows() {
    std::vector<std::string> rows;
    // With no listener there is no board to ask, so the result is empty rather than rows of empty
    // cells.
    if (!Broadcaster::instance().hasListeners(events::GemManager::GET_GEM.name))
        return rows;
    for (int line = TABLE_SIZE - 1; line >= 0; --line) {
        std::vector<std::string> names;
        for (int column = 0; column < TABLE_SIZE; ++column) {
            const Gem* gem = gemAt(column, line);
            names.emplace_back(GemIds::name(gem ? gem->type() : GemIds::EMPTY));
        }
        rows.push_back(strings::join(names, " "));
    }
    return rows;
}

bool boardIsWithinReach() {
    if (!appBroadcast(events::GemManager::ALL_GEM_READY))
        return false;
    for (int column = 0; column < TABLE_SIZE; ++column)
        for (int line = 0; line < TABLE_SIZE; ++line) {
            const Gem* gem = gemAt(column, line);
            // One gem that the hit test reaches is enough, so something that covers only part of
            // the board does not make this false.
            if (gem && gem->contains(runtime().stage().hitTest(BoardGeometry::cellCenter(column, line))))
                return true;
        }
    return false;
}

} // namespace playtest
