#pragma once
// The terrain 3D view: the surfaces' line model turned into the project's
// view file of triangles in their slope colours, then shown in the 3D view
// dialog.

// TERRAIN3DVIEW: offers the view file already made, else asks for the
// surfaces and builds it; nothing without a point database.
void terrain3DView();
