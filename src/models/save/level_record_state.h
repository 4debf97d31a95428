#pragma once

// How far the player has come with a level. The numbers are stored in saves and on the backend.
namespace LevelRecordState {

inline constexpr int LOCKED = 0;
inline constexpr int OPEN = 1;
// Won, with one, two or three objectives completed.
inline constexpr int FINISHED_1 = 2;
inline constexpr int FINISHED_2 = 3;
inline constexpr int FINISHED_3 = 4;

} // namespace LevelRecordState
