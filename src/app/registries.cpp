#include "app/registries.h"

void fillRegistries() {}
