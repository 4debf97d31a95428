#pragma once

#include "engine/text/utf8.h"
#include "services/language_manager.h"

// A text of the player's language, with its arguments filled in.
template <class... Args>
std::string phrase(std::string_view key, const Args&... args) {
    return LanguageManager::instance().getPhrase(key, args...);
}

// The same in capitals, as most titles are.
template <class... Args>
std::string upperPhrase(std::string_view key, const Args&... args) {
    return utf8::upper(phrase(key, args...));
}
