#include "playtest/campaign/wayfinding.h"

#include "book/book_screen.h"
#include "book/map/chapter_path.h"
#include "book/map/level_button.h"
#include "book/open/open_book.h"
#include "book/pages/base_chapter_page.h"
#include "book/shelf/book_button.h"
#include "engine/runtime.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "ui/text/phrase.h"
#include "ui/widgets/button.h"

namespace playtest {
namespace {

// A player takes in a page before choosing a level, and so gives its tutorial time to begin.
constexpr int GLANCES_BEFORE_CHOOSING = 4;

// What the finger would meet at that point, if it is such a thing or a part of one.
template <class T>
const T* under(Point point) {
    for (const DisplayObject* object = runtime().stage().hitTest(point); object; object = object->parent())
        if (const auto* found = dynamic_cast<const T*>(object))
            return found;
    return nullptr;
}

// The middle of an uncovered thing that passes the test.
template <class T, class Test>
std::optional<Point> findWithinReach(Test wanted) {
    const DisplayObject* found = findShown([&](const DisplayObject& object) {
        const auto* thing = dynamic_cast<const T*>(&object);
        return thing && wanted(*thing) && under<T>(thing->stageBounds().center()) == thing;
    });
    return found ? std::optional(found->stageBounds().center()) : std::nullopt;
}

std::optional<Point> findButton(std::string_view phraseKey) {
    for (const ShownText& shown : shownTexts())
        if (utf8::upper(shown.text) == upperPhrase(phraseKey) && under<Button>(shown.area.center()))
            return shown.area.center();
    return std::nullopt;
}

} // namespace

void Wayfinder::stepTowards(const Destination& destination) {
    const BookScreen* screen = findShown<BookScreen>();
    m_glancesAtPage = screen && screen->openBook() ? m_glancesAtPage + 1 : 0;
    if (pressButton())
        return;
    if (screen)
        leaf(*screen, destination);
    else if (const std::optional<Point> invitation = findText(phrase("tapToEnter")))
        m_session.tap(*invitation);
}

bool Wayfinder::pressButton() {
    // Without a life, the way leads back to the book, to wait for one there.
    const char* afterLoss = Game::saveManager().life() > 0 ? "retry" : "mainMenu";
    for (const char* label : {"okay", "returnToGame", "play", afterLoss}) {
        if (const std::optional<Point> button = findButton(label)) {
            m_session.tap(*button);
            return true;
        }
    }
    return false;
}

// A book opens by itself at the chapter that the player has reached.
void Wayfinder::leaf(const BookScreen& screen, const Destination& destination) {
    std::optional<Point> target;
    if (const OpenBook* book = screen.openBook(); !book) {
        target = findWithinReach<BookButton>(
            [&](const BookButton& cover) { return cover.productId() == destination.chapter.book->id; });
    } else if (m_glancesAtPage > GLANCES_BEFORE_CHOOSING) {
        const ChapterPath& path = book->pages().at(destination.chapter.number - 1)->chapterPath();
        target = findWithinReach<LevelButton>(
            [&](const LevelButton& node) { return node.level() == destination.level && path.contains(&node); });
    }
    if (target)
        m_session.tap(*target);
}

} // namespace playtest
