#pragma once

// The book's tables, each kept beside the classes that it names.
namespace wonderland {

void registerBorderItems();
void registerBosses();
void registerGardenElements();
void registerPowerupShows();

} // namespace wonderland
