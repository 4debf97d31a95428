#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Something a player or developer may want to know, such as a server that did not answer.
void logInfo(std::string_view message);

// What only someone working on the game needs to know, such as how the window keeps its picture. Printed in a debug
// build, or when asked for.
void logDeveloperNote(std::string_view message);
void showDeveloperNotes(bool shown);

// Something that is wrong with the game or its data. The game carries on; tests and playtests fail. Told rather than
// dropped, since a misuse that leaves no word behind is never found.
void logError(std::string_view message);

// As logError, for a fault that would otherwise be reported on every frame.
void logErrorOnce(std::string_view message);

// A broken invariant: says what, and aborts.
[[noreturn]] void fatal(std::string_view message);

// The errors since the last clearLog, oldest first.
const std::vector<std::string>& loggedErrors();
void clearLog();

} // namespace platform
