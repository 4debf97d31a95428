#pragma once

#include "bake/driver/plan.h"

namespace bake {

/// The outputs of jobs, by the digest of their key. Several bakes may use one cache at the same time: an entry appears
/// whole or not at all, and never changes.
class Cache {
public:
    struct File {
        std::string path;
        std::string storedAt;
    };

    explicit Cache(std::string folder) : m_folder(std::move(folder)) {}

    /// $XDG_CACHE_HOME/orbelline-bake.
    static std::string defaultFolder();

    bool has(const std::string& digest) const;
    void store(const std::string& digest, const Outputs& outputs) const;
    std::vector<File> files(const std::string& digest) const;
    Outputs load(const std::string& digest) const;

    /// Notes that an entry is still wanted, if it is there.
    void touch(const std::string& digest) const;
    /// Removes the entries, and the drafts of interrupted bakes, that no bake has wanted for some days.
    void prune() const;

private:
    std::string entry(const std::string& digest) const;

    std::string m_folder;
};

} // namespace bake
