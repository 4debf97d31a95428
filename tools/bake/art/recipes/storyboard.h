#pragma once

#include "bake/art/catalogue.h"

namespace bake {

inline constexpr Vec STORY_PANEL{640, 320};
inline constexpr size_t STORY_PANELS = 3;

/// Phones get each panel sharp and blurred; tablets get a skeleton that deals the panels out like a comic's page.
void addStoryboard(const std::string& id, const std::vector<Markup>& panels, const std::string& folder,
                   const Location& where, Catalogue& catalogue);

} // namespace bake
