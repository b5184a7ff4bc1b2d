#pragma once
// The runners of the 3D view's, fly-through's and 3D plot's settings: each
// loads its command's stored settings into the family's record, shows the
// command's dialog and gives 1 when the dialog ended with OK, else 0. A
// missing key or field takes its default.

// The 3D view's (mode 0) or fly-through's (mode 1) surfaces and motion,
// loaded from the project and shown in "View Surface Details"; 1 on OK.
int terrain3DViewSurfaceDialog(int mode);
// The 3D plot's view, pens and layer, the angles in radians.
int terrain3DPlotDialog();
// The pixel size of a saved 3D view image: 1 on OK with the chosen width and
// height and the aspect ratio to render with (width / height as handed in
// while "Maintain current aspect ratio" stays ticked, else the new size's).
int terrainBitmapSizeDialog(int& width, int& height, double& aspectRatio);
// A fly path point's surface elevation typed where none could be found; 1 on OK.
int terrainFlyHeightDialog(double& level);
