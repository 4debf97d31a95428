#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// An event whose text is only known at run time, such as the one that an objective counts.
template <class Signature>
struct NamedEvent {
    using Type = Signature;
    std::string name;
};

// An event's text together with its arguments and answer, so that a wrong argument does not compile:
//
//     inline constexpr Event<::Gem*(int column, int line)> GET_GEM{"GemManager.GET_GEM"};
//
// A sender may leave out trailing arguments that are a std::optional or a std::function.
template <class Signature>
struct Event {
    using Type = Signature;
    std::string_view name;

    // The same event aimed at one instance: "_" and the id are appended to its text.
    NamedEvent<Signature> at(std::string_view id) const { return {std::string(name).append("_").append(id)}; }
    NamedEvent<Signature> at(int id) const { return at(std::to_string(id)); }
};
