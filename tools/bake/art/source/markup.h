#pragma once

#include "bake/art/geometry.h"

#include <map>
#include <string>

namespace bake {

class Key;

/// Plain SVG elements together with all that they refer to. A definition's id is the hash of its text, so markup from
/// any files can be joined, and equal markup means an equal picture.
struct Markup {
    std::string body;
    std::map<std::string, std::string> definitions;

    Markup& operator+=(const Markup& other);

    /// Adds an element to the definitions and returns the id that it was given.
    std::string define(std::string element);

    /// Inside a group with these attributes.
    Markup within(const std::string& attributes) const;
    Markup placed(const Affine& transform) const;
    Markup clipped(Vec size, double cornerRadius) const;

    void addTo(Key& key) const;
};

std::string transformAttribute(const Affine& transform);

} // namespace bake
