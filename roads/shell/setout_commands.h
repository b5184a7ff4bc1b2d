#pragma once
// The codes of the setting-out commands, as the setting-out state holds the
// one running: its dialogs and listings branch on it.

inline constexpr int kSetOutProfileBoards = 100;
inline constexpr int kSetOutOffsetPoles = 101;
inline constexpr int kSetOutRelativePoles = 102;
inline constexpr int kSetOutCrossCheck = 103;
inline constexpr int kSetOutFullTable = 104;
inline constexpr int kSetOutToleranceCheck = 105;
