/*
 * Prints messages to standard error under their level and keeps the errors in a list. logErrorOnce
 * searches that list, so after clearLog the same error is reported again.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

std::vector<std::string> s_errors;
bool s_developerNotes = DEBUG_MODE;

void print(const char* level, std::string_view message) {
    // A string_view need not end in a null byte, so its length is passed along.
    std::fprintf(stderr, "%s: %.*s\n", level, static_cast<int>(message.size()), message.data());
}

} // namespace

void logInfo(std::string_view message) {
    print("note", message);
}

void logDeveloperNote(std::string_view message) {
    if (s_developerNotes)
        print("note", message);
}

void showDeveloperNotes(bool shown) {
    // In a debug build the notes stay on, even when false is passed.
    s_developerNotes = shown || DEBUG_MODE;
}

void logError(std::string_view message) {
    print("error", message);
    s_errors.emplace_back(message);
}

void logErrorOnce(std::string_view message) {
    if (std::find(s_errors.begin(), s_errors.end(), message) == s_errors.end())
        logError(message);
}

void fatal(std::string_view message) {
    print("fatal", message);
    std::abort();
}

const std::vector<std::string>& loggedErrors() {
    return s_errors;
}

void clearLog() {
    s_errors.clear();
}

} // namespace platform
