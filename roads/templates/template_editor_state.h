#pragma once
// What the template editor's pages share. The editor dialog owns one
// TemplateEditorState for as long as it runs; the editor-wide flags and pens
// outlive it in roadModules().templates and are put back by
// InitTemplateGlobals before each opening.

#include "core/ui_list.h"
#include "database/road/road_templates.h"
#include "database/strings/xsection.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

struct TemplateEditorState {
    TemplateEditorState() {
        for (XSECTION& s : sections) {
            s.count = 0;
            s.capacity = kSectionCapacity;
            s.chainage = 0.0;
        }
    }
    TemplateEditorState(const TemplateEditorState&) = delete;
    TemplateEditorState& operator=(const TemplateEditorState&) = delete;

    XSECTION& Ground() { return sections[0]; }
    XSECTION& Design() { return sections[1]; }

    TEMPLATE tem{};         // the template being edited
    XSECTION sections[2];   // the test ground line, then the template's design section
    UI_LIST kerbs;          // the road's kerb libraries (CKerbGroup), read as the editor opens
};

// The editor-wide values: file name, flags, view mode and pens.
inline TemplateValues& templateEditorGlobals() { return roadModules().templates; }
inline int templateGroundPen() { return roadModules().templates.pens[0]; }
inline int templatePen() { return roadModules().templates.pens[1]; }
// The library's default pen ([Global] DefaultPen, read as the library starts).
inline int templateDefaultPen() { return roadState().defaultPen; }
