#pragma once

#include "bake/driver/error.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A baked file. Its path is the one that the game asks for, such as "package_book_oz/audio/ChapterOz1/tune.ogg" or
/// "embedded/phone/config.xml"; the driver knows which paths ship with the application and which are downloads.
struct Output {
    std::string path;
    std::string bytes;
};
using Outputs = std::vector<Output>;

/// Everything that decides what a job makes, output paths included. Jobs with equal keys share one cache entry, across
/// checkouts too, so raise the recipe's version whenever its code makes something else of the same source.
class Key {
public:
    Key(std::string_view recipe, int version);

    Key& add(std::string_view input);
    Key& add(double input);

    const std::string& digest() const { return m_digest; }

private:
    std::string m_digest;
};

using JobId = size_t;

/// Work that is worth caching. `make` runs on any thread, after planning has ended, so it captures by value.
struct Job {
    Location source;
    Key key;
    std::function<Outputs()> make;
};

/// What the recipes find to do. Planning runs on every bake and must be quick; slow work belongs in a job.
class Plan {
public:
    /// Makes its outputs from those of its ingredients, which it gets in their order.
    using Combine = std::function<Outputs(const std::vector<Outputs>&)>;

    struct Step {
        Location source;
        std::string digest;
        Combine make;
        std::vector<JobId> ingredients;
        bool installed = true;
    };

    explicit Plan(std::string contentFolder);

    const std::string& contentFolder() const { return m_contentFolder; }

    /// The full paths of the source files whose names end so, sorted.
    std::vector<std::string> sources(std::string_view ending) const;

    void add(Job job);

    /// Adds a file that was cheap enough to make while planning.
    void addFile(const Location& source, std::string path, std::string bytes);

    /// Adds a job whose outputs only feed a combination. It runs only when one of those has to.
    JobId addIngredient(Job job);

    /// The ingredients' keys count as part of `key`.
    void addCombination(const Location& source, Key key, std::vector<JobId> ingredients, Combine make);

    const std::vector<Step>& steps() const { return m_steps; }

private:
    std::string m_contentFolder;
    std::vector<std::string> m_sources;
    std::vector<Step> m_steps;
};

} // namespace bake
