/*
 * Calls the recipes one after another on the same plan; an exception from one stops those after
 * it.
 */
#include "bake/recipes.h"

#include "bake/art/studio.h"
#include "bake/audio/sounds.h"
#include "bake/documents/documents.h"
#include "bake/levels/levels.h"
#include "bake/words/phrases.h"

namespace bake {

void planEverything(Plan& plan) {
    planDocuments(plan);
    planFonts(plan);
    planSounds(plan);
    planArt(plan);
    planWords(plan);
    planLevels(plan);
}

} // namespace bake
