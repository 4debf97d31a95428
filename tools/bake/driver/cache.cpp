/*
 * Keeps the outputs of finished steps on disk, in one folder per digest that holds numbered files
 * and an index of their baked paths. store fills a draft folder and renames it into place, so has
 * can take the index as proof of a complete entry. files pairs the index lines with the numbered
 * files, and load reads their bytes. touch renews the age by which prune decides what goes, so it
 * has to come before prune for entries still wanted.
 */
#include "bake/driver/cache.h"

#include "bake/driver/files.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace bake {

std::string Cache::defaultFolder() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // An XDG_CACHE_HOME that is set but empty counts as unset.
    const std::string base = cacheHome && *cacheHome ? cacheHome : std::string(home ? home : ".") + "/.cache";
    return base + "/orbelline-bake";
}

std::string Cache::entry(const std::string& digest) const {
    return m_folder + "/" + digest.substr(0, 2) + "/" + digest;
}

bool Cache::has(const std::string& digest) const {
    return fs::exists(entry(digest) + "/index");
}

void Cache::store(const std::string& digest, const Outputs& outputs) const {
    // Lies beside the final entry, so that the rename below stays within one file system and
    // happens in one step.
    std::string draft = entry(digest) + ".XXXXXX";
    fs::create_directories(fs::path(draft).parent_path());
    if (!mkdtemp(draft.data()))
        throw Error({draft}, "cannot be created");

    std::string index;
    for (size_t i = 0; i < outputs.size(); ++i) {
        const std::string file = draft + "/" + std::to_string(i);
        writeFile(file, outputs[i].bytes);
        // The baked folders hold hard links to these files, and an edit there must not reach the cache.
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        index += outputs[i].path + "\n";
    }
    writeFile(draft + "/index", index);

    // Renaming onto a folder that holds files fails, which leaves the earlier entry as it was.
    std::error_code anotherBakeWasFirst;
    fs::rename(draft, entry(digest), anotherBakeWasFirst);
    if (anotherBakeWasFirst)
        fs::remove_all(draft);
}

std::vector<Cache::File> Cache::files(const std::string& digest) const {
    std::vector<std::string> paths = split(readFile(entry(digest) + "/index"), '\n');
    // The newline after the last path makes split return an empty last piece.
    paths.pop_back();
    std::vector<File> files;
    files.reserve(paths.size());
    for (std::string& path : paths)
        files.push_back({std::move(path), entry(digest) + "/" + std::to_string(files.size())});
    return files;
}

Outputs Cache::load(const std::string& digest) const {
    Outputs outputs;
    for (const File& file : files(digest))
        outputs.push_back({file.path, readFile(file.storedAt)});
    return outputs;
}

void Cache::touch(const std::string& digest) const {
    std::error_code notThere;
    fs::last_write_time(entry(digest), fs::file_time_type::clock::now(), notThere);
}

void Cache::prune() const {
    constexpr std::chrono::days KEPT_UNUSED{3};
    const auto oldest = fs::file_time_type::clock::now() - KEPT_UNUSED;
    std::error_code goneMeanwhile;
    for (const fs::directory_entry& shelf : fs::directory_iterator(m_folder, goneMeanwhile)) {
        for (const fs::directory_entry& stored : fs::directory_iterator(shelf, goneMeanwhile)) {
            // The folder may be one that holds other things too.
            const std::string digest = stored.path().stem();
            // stem has cut the suffix off a draft's name, so old drafts pass this test as entries
            // do.
            const bool ours =
                digest.size() == Key("", 0).digest().size() && digest.substr(0, 2) == shelf.path().filename();
            if (ours && stored.last_write_time(goneMeanwhile) < oldest)
                fs::remove_all(stored, goneMeanwhile);
        }
    }
}

} // namespace bake
