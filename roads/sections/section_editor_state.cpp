/*
 * Keeps the editor's one state and one set of tool hooks, each built on first call and shared by
 * every caller.
 */
#include "sections/section_editor_state.h"

SectionEditorState& sectionEditor() {
    static SectionEditorState state;
    return state;
}

XSECTION& sectionActiveSection() {
    const int line = sectionActiveLine();
    return sectionEditor().sections[line >= 0 && line < kSectionLines ? line : 0];
}

SectionToolHooks& sectionToolHooks() {
    static SectionToolHooks hooks;
    return hooks;
}
