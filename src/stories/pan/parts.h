#pragma once

// The book's tables, each kept beside the classes that it names.
namespace pan {

void registerBorderItems();
void registerGardenElements();
void registerHidingPlaces();
void registerBosses();
void registerPowerupShows();

} // namespace pan
