#pragma once
// ENQUIRE: a macro reads a setting of the drawing or of the program, or an
// element near the cursor, into its variables. One keyword names what is
// asked; its values go, in a fixed order, into the variables named after it
// (text macros and typed-ahead text) or into the statement's variable
// operands (compiled macros).

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// What ENQUIRE reads from the layers above the macro layer; each registers
// its part when the library loads. A keyword whose service is missing
// answers that it is not available.
struct tEnquiryServices {
    // The distance from (x, y) (drawing units) to the nearest element of the
    // kind (0 any, else a record type); the element and its object become the
    // virtual drawing's found element and object. 9.99e101 when none is near.
    double (*nearestElement)(tDrawingDocument& document, double x, double y, int kind) = nullptr;
    // Whether the jump commands ask for the point to jump to.
    int (*askJump)() = nullptr;
    // The parallel defaults: draw fresh, start angle, end angle, straight,
    // close ends, fillet corners, number of lines.
    void (*parallelDefaults)(tCadEngine& engine, double values[7]) = nullptr;
    // The single parallel copies: by spacing, the spacing its control bar
    // shows, the number of copies and automatic trimming.
    void (*parallelCopies)(double values[4]) = nullptr;
    // Line type, pen, width and offset of parallel line n (from 1); false for
    // a number outside the drawing's lines.
    bool (*parallelLine)(tCadEngine& engine, int line, double values[4]) = nullptr;
    // The title of drawing window n (from 0) of the window that holds the
    // engine's window frame, and of its active drawing window; false when
    // there is no such window.
    bool (*windowTitle)(tCadEngine& engine, int number, std::string& title) = nullptr;
    bool (*activeWindowTitle)(tCadEngine& engine, std::string& title) = nullptr;
    // The two survey dimension texts of a leg (distance in world units,
    // direction in degrees) and their angle in tenths of a degree.
    void (*surveyTexts)(tCadEngine& engine, double distance, double direction, std::string& first,
                        std::string& second, int& angle) = nullptr;
    // The last area query: area, perimeter, average centre x and y.
    void (*lastArea)(double values[4]) = nullptr;
    // The digitiser's settings (3 texts, 17 numbers); false without a driver.
    bool (*digitiser)(tCadEngine& engine, std::string texts[3], double numbers[17]) = nullptr;
};
CAD_EXPORT tEnquiryServices& cadEnquiryServices();

// The handler of ENQUIRE: 0, or -1 for a keyword that is not known.
CAD_EXPORT std::int32_t cadEnquire(tCadEngine& engine);
// The compiled form: the keyword and the variables are the running compiled
// macro's operands.
CAD_EXPORT std::int32_t cadMacroEnquire(tCadEngine& engine);

// Reads up to count variable names from the typed-ahead text, each cut to 31
// characters, separated by blanks, tabs or a comma with the blanks after it.
// Names that are not there come back empty (always count names).
CAD_EXPORT std::vector<std::string> macReadVariableNames(int count);

// The texts of DATE and TIME for a local time: year-month-day (2024-03-05)
// and hour:minute:second with a blank before a one-digit hour ( 9:05:07).
CAD_EXPORT std::string cadEnquiryDate(const std::tm& local);
CAD_EXPORT std::string cadEnquiryTime(const std::tm& local);
