/*
 * Plans the text documents and the fonts as ready-made files, and reads level counts from a book's
 * definitions. A document directly in the embedded folder goes through chooseFor once per device;
 * addDocument then refuses malformed XML before the plan takes the text. All of this happens while
 * planning, so a bad source stops the bake before any job runs.
 */
#include "bake/documents/documents.h"

#include "bake/device.h"
#include "bake/driver/files.h"
#include "engine/xml/xml_mapper.h"
#include "models/config/book_definitions.h"
#include "models/lookup.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace bake {
namespace {

constexpr struct {
    const char* path;
    const char* source;
} FONTS[] = {
    {"fonts/GroboldTTF.otf", "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"},
    {"fonts/CinnamonCake.otf", "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"},
    // Its letters take the widths of the plain face named "Arial".
    {"fonts/Arial.otf", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
};

// On a phone, "x{{10|20}}y" has open at 1 and close at 8, so chosen becomes "x20", done becomes 10
// and the tail adds "y".
std::string chooseFor(Device device, const std::string& text, const std::string& file) {
    std::string chosen;
    size_t done = 0;
    for (size_t open = text.find("{{"); open != std::string::npos; open = text.find("{{", done)) {
        const size_t close = text.find("}}", open);
        const std::vector<std::string> choices = split(std::string_view(text).substr(open + 2, close - open - 2), '|');
        // Without closing braces the substr above just runs to the end of the text, so testing
        // close afterwards is in time.
        if (close == std::string::npos || choices.size() != 2)
            throw Error({file, lineAt(text, open)}, "expected {{tablet|phone}}");
        chosen += text.substr(done, open - done) + choices[device == Device::PHONE];
        done = close + 2;
    }
    return chosen + text.substr(done);
}

void addDocument(Plan& plan, const std::string& file, const std::string& path, const std::string& text) {
    if (path.ends_with(".xml")) {
        // Parsed just to find errors; the text itself is what gets baked, byte for byte.
        pugi::xml_document document;
        if (const auto result = document.load_buffer(text.data(), text.size()); !result)
            throw Error({file, lineAt(text, result.offset)}, result.description());
    }
    plan.addFile({file}, path, text);
}

} // namespace

void planDocuments(Plan& plan) {
    const std::string folder = plan.contentFolder() + "/documents";
    for (const std::string& path : listFiles(folder)) {
        const std::string file = fmt::format("{}/{}", folder, path);
        const std::string text = readFile(file);
        const std::vector<std::string> parts = split(path, '/');
        // "embedded/a.xml" has two parts and is baked for both devices; "embedded/phone/a.xml" has
        // three and keeps its path.
        if (parts.size() == 2 && parts[0] == "embedded") {
            for (Device device : DEVICES)
                addDocument(plan, file, fmt::format("embedded/{}/{}", facts(device).name, parts[1]),
                            chooseFor(device, text, file));
        } else {
            addDocument(plan, file, path, text);
        }
    }
}

void planFonts(Plan& plan) {
    // Reading here puts the font's bytes into the step's key, so an updated system font is baked
    // anew.
    for (const auto& font : FONTS)
        plan.addFile({font.source}, font.path, readFile(font.source));
}

int listedLevels(const std::string& contentFolder, books::Chapter chapter) {
    const std::string file =
        fmt::format("{}/documents/embedded/{}_definitions.xml", contentFolder, chapter.book->package);
    const auto book = readXml<BookDefinitions>(XmlDocument(readFile(file), file));
    const ChapterItem* item = findBy(book.chapterList.elements, &ChapterItem::id, chapter.id());
    return item ? item->levels : 0;
}

} // namespace bake
