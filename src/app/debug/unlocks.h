#pragma once

class SaveManager;

// The debug panel's ways to rewrite the current progress. Records that are missing are passed over.

// Every book, with three stars on every level.
void unlockAll(SaveManager& saves);
// These bring the player to the moment before the book's first opening.
void unlockOz(SaveManager& saves);
void unlockDracula(SaveManager& saves);
