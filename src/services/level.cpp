/*
 * The juggler and the move flag are kept here as run-wide state, while the asset store is the one
 * Game holds.
 */
#include "services/level.h"

#include "engine/lifetime/run_wide.h"
#include "services/game.h"

namespace Level {
namespace {

RunWide<CustomJuggler> s_juggler;
RunWide<bool> s_moveBased{false};

} // namespace

CustomJuggler& juggler() {
    return *s_juggler;
}

AssetManager& assets() {
    return Game::assetsInGame();
}

bool isMoveBased() {
    return *s_moveBased;
}

void setMoveBased(bool moveBased) {
    *s_moveBased = moveBased;
}

} // namespace Level
