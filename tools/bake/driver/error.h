#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A place in a source file. Line 0 stands for the file as a whole.
struct Location {
    std::string file;
    int line = 0;

    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// A bad source. It stops the bake and reads "file:line: message".
class Error : public std::runtime_error {
public:
    Error(const Location& where, const std::string& message) : std::runtime_error(where.text() + ": " + message) {}
};

} // namespace bake
