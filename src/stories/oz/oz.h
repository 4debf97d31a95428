#pragma once

namespace oz {

// Makes the book's chapters, items, garden elements, bosses and power-up characters known to the game.
void registerBook();

} // namespace oz
