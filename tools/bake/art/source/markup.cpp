/*
 * Joins and wraps SVG fragments while carrying along the definitions that they refer to. define
 * and += change the object itself; the wrapping methods return a new one with its own copy of the
 * definitions.
 */
#include "bake/art/source/markup.h"

#include "bake/driver/plan.h"

#include <fmt/core.h>

namespace bake {

// insert keeps an entry that is already there, which loses nothing: the same id means the same
// text.
Markup& Markup::operator+=(const Markup& other) {
    body += other.body;
    definitions.insert(other.definitions.begin(), other.definitions.end());
    return *this;
}

// The hash is taken before the id goes in. The id lands right behind the tag's name, at the first
// blank, slash or bracket.
std::string Markup::define(std::string element) {
    std::string id = "d" + Key("definition", 1).add(element).digest().substr(0, 12);
    element.insert(element.find_first_of(" />"), " id=\"" + id + "\"");
    definitions.emplace(id, std::move(element));
    return id;
}

Markup Markup::within(const std::string& attributes) const {
    return {"<g " + attributes + ">" + body + "</g>", definitions};
}

Markup Markup::placed(const Affine& transform) const {
    return transform == Affine{} ? *this : within(transformAttribute(transform));
}

Markup Markup::clipped(Vec size, double cornerRadius) const {
    Markup result = *this;
    const std::string clip = result.define(
        fmt::format(R"(<clipPath><rect width="{}" height="{}" rx="{}"/></clipPath>)", size.x, size.y, cornerRadius));
    return result.within("clip-path=\"url(#" + clip + ")\"");
}

void Markup::addTo(Key& key) const {
    key.add(body);
    for (const auto& definition : definitions)
        key.add(definition.second);
}

std::string transformAttribute(const Affine& m) {
    return fmt::format("transform=\"matrix({:.6g} {:.6g} {:.6g} {:.6g} {:.6g} {:.6g})\"", m.a, m.b, m.c, m.d, m.e, m.f);
}

} // namespace bake
