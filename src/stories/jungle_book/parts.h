#pragma once

// The book's tables, each kept beside the classes that it names.
namespace jungle_book {

void registerBorderItems();
void registerBosses();
void registerGardenElements();
void registerPowerupShows();

} // namespace jungle_book
