#pragma once

#include "bake/art/studio.h"
#include "bake/documents/documents.h"
#include "bake/driver/files.h"
#include "bake/driver/oven.h"
#include "models/books.h"

#include <filesystem>
#include <map>

// A content folder, a cache and a baked folder of a test's own.
class Kitchen {
public:
    Kitchen() {
        if (!mkdtemp(m_root.data()))
            throw std::runtime_error("no temporary folder");
    }
    ~Kitchen() { std::filesystem::remove_all(m_root); }

    void write(const std::string& source, const std::string& text) const {
        bake::writeFile(contentFolder() + "/" + source, text);
    }

    // A book's definitions that list one chapter, whose path map then needs that many level points.
    void listChapter(const std::string& chapterId, int levels) const {
        write("documents/embedded/" + std::string(books::findChapter(chapterId).book->package) + "_definitions.xml",
              "<BookDefinitions><ChapterList><ChapterItem id='" + chapterId + "' levels='" + std::to_string(levels) +
                  "'/></ChapterList></BookDefinitions>");
    }

    bake::Report bake(int threads = 2) const {
        bake::Plan plan(contentFolder());
        bake::planDocuments(plan);
        bake::planArt(plan);
        return bake::runPlan(plan, {bakedFolder(), cacheFolder(), threads});
    }

    // What stops the bake, with file names relative to the content folder.
    std::string failure() const {
        try {
            bake();
        } catch (const bake::Error& error) {
            return bake::replaceAll(error.what(), contentFolder() + "/", "");
        }
        return "none";
    }

    std::map<std::string, std::string> baked() const {
        std::map<std::string, std::string> files;
        for (const std::string& path : bake::listFiles(bakedFolder()))
            files[path] = bake::readFile(bakedFolder() + "/" + path);
        return files;
    }

    std::string contentFolder() const { return m_root + "/content"; }
    std::string cacheFolder() const { return m_root + "/cache"; }
    std::string bakedFolder() const { return m_root + "/baked"; }

private:
    std::string m_root = std::filesystem::temp_directory_path() / "orbelline-bake-XXXXXX";
};
