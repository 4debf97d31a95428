#include "bake/recipes.h"

#include "bake/documents/documents.h"

namespace bake {

void planEverything(Plan& plan) {
    planDocuments(plan);
    planFonts(plan);
}

} // namespace bake
