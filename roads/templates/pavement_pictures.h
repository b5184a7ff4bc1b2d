#pragma once
// The layer designer's pictures of the catalogue's designs: bitmap resource
// 215 + p for picture p, a small two-colour drawing of the layer stack, a
// hatch per material, the layers' short labels beside them.

#include <string>
#include <vector>

inline constexpr int kPavementPictureBase = 215;
inline constexpr int kPavementPictureWidth = 81, kPavementPictureHeight = 82;

// The labels of picture p top down; none for a number no design shows.
std::vector<std::string> pavementPictureLabels(int picture);
// Registers every picture once; later calls find them there.
void RegisterPavementPictures();
