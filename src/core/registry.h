#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// Constructors by name, filled at start-up. It lets a data file, or a lower room, ask for a class that it cannot see.
template <class Signature>
class Registry {
public:
    using Factory = std::function<Signature>;

    // Adding a name again replaces its factory.
    void add(std::string_view name, Factory factory) { m_factories[std::string(name)] = std::move(factory); }

    // Null for a name that was never added.
    const Factory* find(std::string_view name) const {
        const auto found = m_factories.find(name);
        return found == m_factories.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Factory, std::less<>> m_factories;
};

// Data files name classes in full, as in "states.chapters.oz.ChapterOz1"; registries know them by the last piece.
constexpr std::string_view shortClassName(std::string_view dottedName) {
    return dottedName.substr(dottedName.rfind('.') + 1);
}
