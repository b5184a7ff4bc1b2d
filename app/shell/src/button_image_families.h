#pragma once
// The families of built-in button pictures: one painting routine per family,
// its member chosen by a parameter. The registry (button_images.cpp) names them.

#include "button_image_painter.h"

// What a file button stands for: a project or a drawing.
enum class tFileKind { project, drawing };
enum class tFileAction { create, open, save };
void PaintFileAction(tButtonImagePainter& p, tFileAction action, tFileKind kind);
void PaintPrinter(tButtonImagePainter& p);
// A curved arrow turning left (undo) or right (redo, redraw).
void PaintTurnArrow(tButtonImagePainter& p, bool clockwise, COLORREF colour);

enum class tEntityPicture {
    line,
    polyline,
    rectangle,
    circle,
    arc,
    ellipse,
    spline,
    point,
    text,
    dimension,
    hatch,
    symbol
};
void PaintEntity(tButtonImagePainter& p, tEntityPicture entity);

enum class tEditPicture { erase, move, copy, rotate, mirror, scale, stretch, trim, fillet, explode };
void PaintEdit(tButtonImagePainter& p, tEditPicture edit);

enum class tZoomPicture { window, in, out };
void PaintMagnifier(tButtonImagePainter& p, tZoomPicture zoom);
// Arrows to the four sides, as for moving things or the view.
void PaintArrowCross(tButtonImagePainter& p, COLORREF colour);

enum class tLayerPicture { create, edit, show, highlight, all, lock };
void PaintLayers(tButtonImagePainter& p, tLayerPicture layer);

enum class tSnapPicture { point, centre, nearest, intersection, grid, ratio, geometry, enterPoint, escape };
void PaintSnap(tButtonImagePainter& p, tSnapPicture snap);

// The eight modes, as their switches show them.
enum class tModePicture { design, sewer, storm, survey, terrain, road, water, map };
void PaintMode(tButtonImagePainter& p, tModePicture mode);
