#pragma once
// The picture of the minimum link cover dialog: a long section from node A
// to node B with the ground, the minimum cover grade between the nodes, the
// check level below it by the tolerance (whose edit sits on the picture) and
// the lowest-cover point C.

// Its icon resource name and size in pixels.
inline constexpr const char* kCoverPicture = "#444";
inline constexpr int kCoverPictureWidth = 340;
inline constexpr int kCoverPictureHeight = 112;

// Paints and registers the picture once.
void coverRegisterPicture();
