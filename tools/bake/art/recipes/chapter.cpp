/*
 * Turns one chapter of a manifest into catalogue entries: level backgrounds, book menu pictures,
 * reward pictures, storyboards and the path map. A reader derives the chapter's id and folders
 * from its name, then goes through the child lines. Pages and maps are added as they are met,
 * while the ring, path and storyboard panels are collected first, because their pictures need the
 * whole chapter to have been read. Nothing is drawn to pixels here; the catalogue's jobs do that
 * later.
 */
#include "bake/art/recipes/chapter.h"

#include "bake/art/recipes/background.h"
#include "bake/art/recipes/collage.h"
#include "bake/art/recipes/path_map.h"
#include "bake/art/recipes/storyboard.h"
#include "bake/documents/documents.h"

#include <fmt/core.h>

namespace bake {
namespace {

constexpr Vec PAGE_ART{350, 360};
constexpr Vec SMALL_BACKGROUND{200, 130};
constexpr Vec EMBLEM{96, 96};
constexpr double CORNER_RADIUS = 16;

/// The chapter just unlocked is shown while another chapter's level is loaded.
const Destination REWARDS{"package_common_ingame/textures/summary"};

// Takes the last character as the number and the rest as the book: Oz3 gives package_book_oz. A
// name that already starts with "Chapter" is refused, since the reader puts that word in front
// itself. For an empty name the book is empty too, and that test comes first, so name.back() is
// not reached.
std::string packageOf(const std::string& name, const Location& where) {
    std::string book = name.substr(0, name.size() - 1);
    if (book.empty() || !std::isupper(static_cast<unsigned char>(book[0])) || book.starts_with("Chapter") ||
        !std::isdigit(static_cast<unsigned char>(name.back())))
        throw Error(where, "expected a book and a number, such as Oz3, not '" + name + "'");
    book[0] = static_cast<char>(std::tolower(book[0]));
    return "package_book_" + book;
}

/// The middle of a picture, as much as covers another size.
Markup covering(const Markup& picture, Vec from, Vec to) {
    // The larger ratio fills both sides, and what sticks out is split evenly. From 350 by 360 to
    // 200 by 130 the zoom is 200 / 350 = 0.571, the picture becomes 200 by 205.7, and it moves up
    // by 37.9.
    const double zoom = std::max(to.x / from.x, to.y / from.y);
    return picture.placed(Affine::placing((to - from * zoom) * 0.5, zoom));
}

class ChapterReader {
public:
    ChapterReader(const Line& line, const std::string& contentFolder, Drawings& drawings, Catalogue& catalogue)
        : m_contentFolder(contentFolder), m_drawings(drawings), m_catalogue(catalogue),
          m_id("Chapter" + line.word(0, "a chapter, such as Oz3")), m_scenery(line.word(1, "a scenery")),
          m_package(packageOf(line.words[0], line.where)),
          m_textures(m_package + "/textures/*/" + m_id), m_bookMenu{"package_menu/books/common/" + m_package} {}

    void read(const Line& chapter) {
        chapter.allow(2, "phone");
        // Without a ring line this empty one stands in, so the path gets its default style. If
        // there are several, the last one counts.
        Line ring{chapter.where, "ring"};
        std::map<std::string, std::vector<Markup>> storyboards;
        // Points into the chapter's children, so it is valid as long as the chapter is.
        const Line* path = nullptr;
        for (const Line& line : chapter.children) {
            if (line.command == "ring")
                ring = line;
            else if (line.command == "page")
                addPage(line);
            else if (line.command == "map")
                add(line.where, m_bookMenu, m_id + "_nodeMap", framed(collage(line, MAP_SIZE), MAP_SIZE, CORNER_RADIUS),
                    MAP_SIZE);
            else if (line.command == "path" && path)
                throw Error(line.where, "a chapter has one 'path' line, and this one's is at " + path->where.text());
            else if (line.command == "path")
                path = &line;
            else if (line.command == "intro" || line.command == "final")
                storyboards[line.command].push_back(collage(line, STORY_PANEL));
            else
                throw Error(line.where, "expected ring, page, map, path, intro or final, not '" + line.command + "'");
        }
        // Waits for the end of the loop, so that a ring line counts wherever it stands among the
        // children.
        addBackgrounds(chapter, ring);
        // A kind without any line has no entry here, so storyboards may be left out, but one that
        // is begun must have all its panels.
        for (const auto& [kind, panels] : storyboards) {
            if (panels.size() != STORY_PANELS)
                throw Error(chapter.where, fmt::format("a storyboard has {} '{}' lines", STORY_PANELS, kind));
            addStoryboard(kind == "final" ? m_id + "Final" : m_id, panels, m_textures + "/storyboard/" + kind,
                          chapter.where, m_catalogue);
        }
        if (!path)
            throw Error(chapter.where, "a chapter needs a 'path' line: its map has a node for each level");
        addPathMap(m_id, *path, listedLevels(m_contentFolder, books::findChapter(m_id)), m_bookMenu, m_drawings,
                   m_catalogue);
    }

private:
    Markup collage(const Line& line, Vec size) { return readCollage(line, m_scenery, size, m_drawings); }

    void add(const Location& where, const Destination& to, const std::string& name, const Markup& markup, Vec size) {
        m_catalogue.reels.push_back({where, to, Reel::still(name, markup, croppedTo(size))});
    }

    void addBackgrounds(const Line& chapter, const Line& ring) {
        // The folder's "*" becomes one folder for each device kind, which keeps the backgrounds
        // apart although they share a name.
        for (const Destination& to : destinationsOf(m_textures + "/game")) {
            Markup scenery = restingDrawing(m_scenery, chapter.where, m_drawings);
            // A phone gets the scenery named by 'phone' if there is one, and otherwise the
            // tablet's, rearranged.
            if (to.device == Device::PHONE)
                scenery = chapter.has("phone") ? restingDrawing(chapter.text("phone"), chapter.where, m_drawings)
                                               : sceneryForPhone(scenery);
            add(chapter.where, to, "bg_" + m_id, levelBackground(scenery, ring.on(to.device), to.device, m_drawings),
                {double(facts(to.device).stageWidth), double(facts(to.device).stageHeight)});
        }
    }

    // One collage serves three pictures: the framed page, the small background and the unlock
    // emblem.
    void addPage(const Line& line) {
        const Markup art = collage(line, PAGE_ART);
        add(line.where, m_bookMenu, m_id + "_tumb", framed(art, PAGE_ART, CORNER_RADIUS), PAGE_ART);
        add(line.where, REWARDS, "bg_" + m_id + "sm", covering(art, PAGE_ART, SMALL_BACKGROUND), SMALL_BACKGROUND);
        // A radius of half the side, 48 of 96 px, rounds the square into a circle.
        add(line.where, REWARDS, m_id + "_chapterUnlock", framed(covering(art, PAGE_ART, EMBLEM), EMBLEM, EMBLEM.x / 2),
            EMBLEM);
    }

    // These references are not owned and must outlive the reader.
    const std::string& m_contentFolder;
    Drawings& m_drawings;
    Catalogue& m_catalogue;
    std::string m_id;
    std::string m_scenery;
    std::string m_package;
    // Built from the package and the id, so it must stay declared after both: members are
    // initialised in the order of declaration. It still holds the "*" for the device's folder.
    std::string m_textures;
    Destination m_bookMenu;
};

} // namespace

void addChapter(const Line& line, const std::string& contentFolder, Drawings& drawings, Catalogue& catalogue) {
    ChapterReader(line, contentFolder, drawings, catalogue).read(line);
}

} // namespace bake
