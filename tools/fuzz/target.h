#pragma once

#include "engine/xml/xml_mapper.h"
#include "platform/log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares. Each defines `fuzz`, which does with an input what the game would.
void fuzz(std::string_view input);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz({reinterpret_cast<const char*>(data), size});
    // What the readers say of bad input is for the player; kept, it would fill the memory.
    platform::clearLog();
    return 0;
}

inline void require(bool condition, const char* promise) {
    if (condition)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

// An XmlError is how a reader says no. Any other exception is a finding.
template <class T>
std::optional<T> tryRead(std::string_view text) {
    try {
        return readXml<T>(XmlDocument(text, "input"));
    } catch (const XmlError&) {
        return std::nullopt;
    }
}

template <class T>
void requireRoundTrip(const T& model) {
    const std::string written = writeXml(model);
    const std::optional<T> again = tryRead<T>(written);
    require(again.has_value(), "what the game writes can be read");
    require(writeXml(*again) == written, "writing and reading change nothing");
}
