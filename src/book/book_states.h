#pragma once

// Makes the book screen of each device kind, and the way back to it from a level, known to Game::setState.
void registerBookScreens();
