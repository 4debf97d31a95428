#include "app/registries.h"

#include "border/powerup.h"
#include "stories/wonderland/wonderland.h"

void fillRegistries() {
    Powerup::registerKinds();

    wonderland::registerBook();
}
