#pragma once

// Tells the lower rooms' registries of every screen, chapter and other class that is asked for by name.
void fillRegistries();
