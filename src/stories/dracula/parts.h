#pragma once

// The book's tables, each kept beside the classes that it names.
namespace dracula {

void registerBorderItems();
void registerGardenElements();
void registerBosses();
void registerPowerupShows();

} // namespace dracula
