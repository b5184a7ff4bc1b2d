#pragma once
// A screen shows about one picture in this many milliseconds: a window, a
// count or a status text changing faster need be put up only this often.

inline constexpr unsigned kScreenPictureMs = 40;
