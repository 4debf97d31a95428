/*
 * Keeps definitions under names that several files may reuse, and resolves a name by scoring its
 * definitions against the file that asks. Adding refuses a second definition from the same file,
 * so a tie can only arise between different files. Lookup takes the highest score, and the strict
 * form turns a miss into an error.
 */
#pragma once

#include "bake/driver/error.h"

#include <map>
#include <string>

namespace bake {

/// How near a source file is to another: itself, its namesake, its folder, its book, content/shared, anywhere else.
int nearness(const std::string& contentFolder, const std::string& from, const std::string& to);

/// Things that sources name. Two files may use one name, and each user gets the nearest.
template <class T>
class Scoped {
public:
    Scoped(std::string contentFolder, std::string kind)
        : m_contentFolder(std::move(contentFolder)), m_kind(std::move(kind)) {}

    void add(const std::string& name, const Location& where, T thing) {
        for (auto [entry, end] = m_entries.equal_range(name); entry != end; ++entry)
            if (entry->second.where.file == where.file)
                throw Error(where, m_kind + " '" + name + "' is already defined at " + entry->second.where.text());
        m_entries.emplace(name, Entry{where, std::move(thing)});
    }

    const T* find(const std::string& name, const Location& user) const {
        const Entry* best = nullptr;
        // Holds a second entry with the same best score. A nearer entry clears it: scores 100,
        // 100, 300 resolve to the last, while 100, 300, 300 are ambiguous and throw.
        const Entry* rival = nullptr;
        int bestNearness = -1;
        for (auto [entry, end] = m_entries.equal_range(name); entry != end; ++entry) {
            const int near = nearness(m_contentFolder, user.file, entry->second.where.file);
            if (best && near == bestNearness)
                rival = &entry->second;
            if (near > bestNearness)
                best = &entry->second, rival = nullptr, bestNearness = near;
        }
        if (rival)
            throw Error(user, m_kind + " '" + name + "' could be " + best->where.text() + " or " + rival->where.text());
        // The pointer leads into the multimap, where later additions do not move entries. Null
        // means that the name has no definition at all.
        return best ? &best->thing : nullptr;
    }

    const T& get(const std::string& name, const Location& user) const {
        if (const T* thing = find(name, user))
            return *thing;
        throw Error(user, "unknown " + m_kind + " '" + name + "'");
    }

private:
    struct Entry {
        Location where;
        T thing;
    };

    std::string m_contentFolder;
    std::string m_kind;
    std::multimap<std::string, Entry> m_entries;
};

} // namespace bake
