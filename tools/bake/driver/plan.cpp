/*
 * Collects the steps of a bake and gives them the digests by which the cache knows them. add,
 * addFile and addCombination record installed steps and addIngredient an uninstalled one. A JobId
 * is the step's index, which stays valid because steps are only appended.
 */
#include "bake/driver/plan.h"

#include "bake/driver/files.h"

#include <fmt/format.h>
#include <nettle/sha2.h>

namespace bake {

Key::Key(std::string_view recipe, int version) {
    add(recipe).add(version);
}

Key& Key::add(std::string_view input) {
    // Hashing the digest so far, which has a fixed length, together with the new input keeps "ab"
    // then "c" apart from "a" then "bc".
    sha256_ctx hash;
    sha256_init(&hash);
    for (std::string_view piece : {std::string_view(m_digest), input})
        sha256_update(&hash, piece.size(), reinterpret_cast<const uint8_t*>(piece.data()));
    uint8_t digest[16];
    sha256_digest(&hash, sizeof digest, digest);
    m_digest = fmt::format("{:02x}", fmt::join(digest, ""));
    return *this;
}

Key& Key::add(double input) {
    return add(fmt::format("{}", input));
}

// The files are listed from the member, which is declared first, because the parameter has been
// moved from by then.
Plan::Plan(std::string contentFolder)
    : m_contentFolder(std::move(contentFolder)), m_sources(listFiles(m_contentFolder)) {}

std::vector<std::string> Plan::sources(std::string_view ending) const {
    std::vector<std::string> found;
    for (const std::string& source : m_sources)
        if (source.ends_with(ending))
            found.push_back(m_contentFolder + "/" + source);
    return found;
}

void Plan::add(Job job) {
    m_steps[addIngredient(std::move(job))].installed = true;
}

void Plan::addFile(const Location& source, std::string path, std::string bytes) {
    // Made before path and bytes are moved away.
    Key key = Key("file", 1).add(path).add(bytes);
    add({source, key, [file = Output{std::move(path), std::move(bytes)}] { return Outputs{file}; }});
}

JobId Plan::addIngredient(Job job) {
    m_steps.push_back({.source = job.source,
                       .digest = job.key.digest(),
                       .make = [make = std::move(job.make)](const std::vector<Outputs>&) { return make(); },
                       .installed = false});
    return m_steps.size() - 1;
}

void Plan::addCombination(const Location& source, Key key, std::vector<JobId> ingredients, Combine make) {
    // A changed ingredient thus changes the combination's digest too. The ids must come from
    // earlier addIngredient calls.
    for (JobId ingredient : ingredients)
        key.add(m_steps[ingredient].digest);
    m_steps.push_back({source, key.digest(), std::move(make), std::move(ingredients)});
}

} // namespace bake
