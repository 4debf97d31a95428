#pragma once

#include "bake/art/catalogue.h"

namespace bake {

/// A level's background: the scenery, and on it the border path in the style of a `ring` line.
Markup levelBackground(const Markup& scenery, const Line& ring, Device device, Drawings& drawings);

/// Rearranges a scenery that was drawn for the tablet so that it fills a phone.
Markup sceneryForPhone(const Markup& scenery);

} // namespace bake
