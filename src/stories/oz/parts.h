#pragma once

// The book's tables, each kept beside the classes that it names.
namespace oz {

void registerBorderItems();
void registerBosses();
void registerGardenElements();
void registerPatrols();
void registerPowerupShows();

} // namespace oz
