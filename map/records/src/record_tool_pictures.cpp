/*
 * Holds small line drawings as lists of points on a grid whose coordinates run from 1 to 14, where
 * a closed outline repeats its first point at the end. Each function builds its picture on the
 * first call and returns the same const object from then on, so a caller may keep the reference.
 */
#include "map/records/record_tool_pictures.h"

const DlgPicture& dlgEditRecordPicture() {
    static const DlgPicture picture{{{2, 13}, {3, 9}, {11, 1}, {14, 4}, {6, 12}, {2, 13}}, {{3, 9}, {6, 12}}};
    return picture;
}

const DlgPicture& dlgSelectFieldsPicture() {
    static const DlgPicture picture{
        {{1, 1}, {4, 1}, {4, 13}, {1, 13}, {1, 1}}, {{6, 1}, {9, 1}, {9, 13}, {6, 13}, {6, 1}}, {{11, 7}, {12, 9}, {14, 4}}};
    return picture;
}

const DlgPicture& dlgPrintPicture() {
    static const DlgPicture picture{
        {{4, 1}, {11, 1}, {11, 5}}, {{1, 5}, {14, 5}, {14, 10}, {1, 10}, {1, 5}}, {{4, 10}, {4, 13}, {11, 13}, {11, 10}}};
    return picture;
}

const DlgPicture& dlgNewThemePicture() {
    // The second list is the folded corner: it starts at {9, 1} and ends at {12, 4}, both corners
    // of the outline, so the two lists must change together.
    static const DlgPicture picture{
        {{2, 1}, {9, 1}, {12, 4}, {12, 13}, {2, 13}, {2, 1}}, {{9, 1}, {9, 4}, {12, 4}}, {{7, 6}, {7, 11}}, {{5, 8}, {9, 8}}};
    return picture;
}

const DlgPicture& dlgMultimediaPicture() {
    static const DlgPicture picture{{{1, 4}, {5, 4}, {6, 2}, {9, 2}, {10, 4}, {14, 4}, {14, 12}, {1, 12}, {1, 4}},
                                    {{6, 7}, {9, 7}, {9, 10}, {6, 10}, {6, 7}}};
    return picture;
}
