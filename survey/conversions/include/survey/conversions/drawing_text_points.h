#pragma once
// The drawing's texts that are numbers turned into points of the point
// database: each at its text's insertion point, the number its height.

// "Drawing Text Conversion" over the conversion state's layer (the layer
// mode, the layer and the destination surface copied back on OK).
int surveyConvertTextDialog();

// The command SURVEYCONVTEXT: the layers and surface asked, then every text
// of one layer, of the visible layers or of all layers that is a number
// added as a nameless point, listed; the first point the database refuses
// stops it with a message.
void surveyConvertText();
