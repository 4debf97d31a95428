#pragma once

class SaveManager;
struct Products;

// Opens the books that a progress has earned but not been given, as happens when a book joins the shelf after the one
// before it was finished. Saves if that changes where the player stands.
void checkNewBookUpdate(SaveManager& saves, const Products& shelf);
