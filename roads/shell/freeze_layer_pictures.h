#pragma once
// The solidify settings' pictures: a road with its layers over a fill batter
// (the dialog's picture) and one small sketch for each choice of outside
// points, registered as bitmap resources the first time they are asked for.

// The resource of each picture.
inline constexpr int kSolidifyPicture = 304;
inline constexpr int kSolidifyStepsPicture = 300, kSolidifyLastPicture = 301, kSolidifyNonePicture = 302,
                     kSolidifyAllPicture = 303;
// Sketch sizes in pixels.
inline constexpr int kSolidifySketchWidth = 72, kSolidifySketchHeight = 36;
inline constexpr int kSolidifyPictureWidth = 300, kSolidifyPictureHeight = 96;

void RegisterSolidifyPictures();
