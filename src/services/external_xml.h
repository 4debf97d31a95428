#pragma once

#include "engine/xml/xml_mapper.h"

// Hands `read` the stored copy of a level, pricing or version file, named without its extension. When that is missing
// or throws an XmlError, which is logged, the shipped copy follows: a bad update must not break every later start.
void readStoredOrShipped(std::string_view name, const std::function<void(const XmlDocument&)>& read);

// None when neither copy can be read.
template <class T>
std::optional<T> readExternalXml(std::string_view name) {
    std::optional<T> model;
    readStoredOrShipped(name, [&](const XmlDocument& document) { model = readXml<T>(document); });
    return model;
}
