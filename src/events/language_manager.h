/*
 * Declares an event that hands its listeners a language key as text.
 */
#pragma once

#include "core/events/event.h"

namespace events::LanguageManager {

inline constexpr Event<void(std::string languageKey)> UPDATE_TEXT_FIELDS{"LanguageManager.UPDATE_TEXT_FIELDS"};

} // namespace events::LanguageManager
