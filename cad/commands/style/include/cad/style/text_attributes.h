#pragma once
// Text attributes: the text default (record type 20, 86 bytes) taken from a
// picked or selected text, written from a macro, applied to the selected
// texts by chosen attributes, converted to and from a LOGFONT, given a
// platform font or a stroke font file; the selection's text and property
// filters; the font output precision; and the rotated frames and lines the
// text display draws on the view without storing them.

#include <cstdint>
#include <memory>

#include "cad/base/cad_export.h"
#include "platform/gdi/gdi_defs.h"

class CDC;
class CWnd;
class tCadEngine;
class tCadView;

// Which attributes of the text default TEXTSTYLEAPPLY copies; one set for
// the library, every flag 1 at start.
struct tTextApplyFlags {
    std::int16_t all = 1;
    std::int16_t height = 1, width = 1, lineSpacing = 1;
    std::int16_t pen = 1, font = 1, angle = 1;
    std::int16_t lorg = 1, justification = 1;
    std::int16_t boxFill = 1, boxFrame = 1;
};
CAD_EXPORT tTextApplyFlags& cadTextApplyFlags();

// The library's font output precision (TESTPRECIS).
CAD_EXPORT std::int16_t& cadFontOutputPrecision();

// The verbs; each returns as its verb does.
CAD_EXPORT std::int32_t cadPickTextParameters(tCadEngine& engine);    // PICKTXTP: 0, -1 when nothing picked
CAD_EXPORT std::int32_t cadWriteTextParameters(tCadEngine& engine);   // WTEXTPARM: 0
CAD_EXPORT std::int32_t cadTextStyleApply(tCadEngine& engine);        // TEXTSTYLEAPPLY: 0
CAD_EXPORT std::int32_t cadSelectTextFilter(tCadEngine& engine);      // SELECTTEXTDEF: 0
CAD_EXPORT std::int32_t cadSelectPropertyFilter(tCadEngine& engine);  // SELECTPROPDEF: 0
CAD_EXPORT std::int32_t cadFontPrecisionCommand(tCadEngine& engine);  // TESTPRECIS: 0

// tCadEngine::AskTextApplyFlags: by typed or macro answers, else in the
// attributes dialog; 0, or -1 when the user cancels.
CAD_EXPORT int cadAskTextApplyFlags(tCadEngine& engine, CWnd* owner, tTextApplyFlags& flags);
// tCadEngine::ApplyTextStyle: the chosen attributes of textDefault into every
// selected text of the selected objects, each object kept on the undo stack
// (cleared first).
CAD_EXPORT void cadApplyTextStyle(tCadEngine& engine, CWnd* owner, const std::uint8_t* textDefault);
// tCadEngine::CollectSelectedText: the attributes of the last selected text
// of the first selected object that has one into textDefault; false, and
// textDefault unchanged, when no text is selected.
CAD_EXPORT bool cadCollectSelectedText(tCadEngine& engine, std::uint8_t* textDefault);

CAD_EXPORT void cadTextDefaultToLogFont(const std::uint8_t* textDefault, LOGFONT& font);
CAD_EXPORT void cadLogFontToTextDefault(const LOGFONT& font, std::uint8_t* textDefault);
// The platform's font dialog on the text default (sizes through points); an
// untouched size leaves the height exactly as it was, Cancel changes nothing.
CAD_EXPORT void cadChooseTextFont(std::uint8_t* textDefault, CWnd* parent = nullptr);
// A stroke font file (".FNT") becomes the face "+" and its base name;
// nothing changes on cancel or for a base name longer than 30 characters.
CAD_EXPORT void cadSelectStrokeFont(std::uint8_t* textDefault, tCadEngine& engine);

// The default printer's device context, or null when there is none.
CAD_EXPORT std::unique_ptr<CDC> cadCreateDefaultPrinterDC();
// A device context for a profile "device" entry "printer,driver,port"; null
// unless it holds a printer and a driver in three comma-separated parts.
CAD_EXPORT std::unique_ptr<CDC> cadCreatePrinterDCFromDevice(const char* device);

// A frame (x1, y1)-(x2, y2), or one line, turned by angle tenths of a degree
// about the centre and drawn on the window's view only.
CAD_EXPORT void cadDisplayRotatedFrame(double x1, double y1, double x2, double y2, double cx, double cy,
                                       double angle, std::int32_t pen, int lineType, tCadView* window);
CAD_EXPORT void cadDisplayRotatedLine(double x1, double y1, double x2, double y2, double cx, double cy,
                                      double angle, std::int32_t pen, int lineType, tCadView* window);
