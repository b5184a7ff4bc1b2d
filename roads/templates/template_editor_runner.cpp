#include "cad/window/cad_window.h"
#include "core/string_functions.h"
#include "roads/road_template_editor.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "templates/template_editor_dlg.h"
#include "templates/template_paths_dlg.h"

namespace {

// The paths grid's editor: on the current template file; the file the editor
// holds after Close becomes the current one.
bool EditCurrentTemplate(CWnd* parent) {
    const std::string file = roadModules().templates.fileName;
    CTemplateEditorDlg dialog(parent, file.c_str());
    if (dialog.DoModal() != IDOK)
        return false;
    char name[MAX_PATH] = {};
    dialog.GetTemplateFileName(name);
    roadModules().templates.fileName = name;
    return true;
}

[[maybe_unused]] const bool kEditorRunnerSet = (roadSetTemplateEditorRunner(&EditCurrentTemplate), true);

}  // namespace

void roadTemplateEditor() {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    InitTemplateGlobals();
    DisplayTemplateEditorDlg(nullptr, "");
}
