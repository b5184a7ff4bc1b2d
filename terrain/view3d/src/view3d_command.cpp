// TERRAIN3DVIEW: the view file reused or built from the chosen surfaces,
// then the 3D view dialog on it.

#include <climits>
#include <string>

#include "cad/window/cad_window.h"
#include "core/atomic_file.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"
#include "view3d_dialog_runners.h"
#include "slope_categories.h"
#include "terrain/view3d_command.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "view3d_build.h"
#include "view3d_dlg.h"
#include "view3d_surface_messages.h"

namespace {

// Reuses the existing view file or builds a new one, then runs the 3D view dialog on it. A build
// writes one or two surface passes into a single stream and commits the file only when they all
// succeed. The dialog runs inside a guard, which turns anything thrown into a message and a saved
// software-only setting.
constexpr int kNormalDrawMode = 13;
// Triangles go out one by one; the stream gathers them into large writes.
constexpr std::size_t kViewFileBuffer = 1 << 16;

const char kOpenGlFault[] =
    "There was a problem displaying the 3D view\nThis is probably due to a faulty OpenGL driver\n\n"
    "The view has now been set to operate in software mode only";

}  // namespace

std::string terrain3DViewFileName() {
    char name[PATH_MAX] = "";
    dbfFileName(name, "3dv", 2, 0);
    return name;
}

void terrain3DView() {
    SurfaceFamily& f = terrainFamilies().surface;
    if (!terrainCommandOpening(true, terrainInitSurfaceCommand, &f.escape))
        return;
    View3DSettings& s = terrainFamilies().view3D;
    const std::string file = terrain3DViewFileName();
    if (coreFileExist(file.c_str())) {
        if (MessageBox(terrainMainWindow(), "Use current view file (otherwise reprocess for changes)",
                       "View File", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            // Takes the flag that terrain3DViewBuild stored after its commit, so it describes the
            // surfaces in the file, not the ones last chosen in the dialog.
            s.dualSurface = coreGetJobDefaultInt("3DView", "DualSurface", 0);
            s.viewRadius = coreGetJobDefaultDouble("3DView", "ViewRadius", 20.0);
            terrain3DViewShow(s.dualSurface);
            return;
        }
        // Goes before the surface dialog opens, so cancelling there leaves no view file to reuse
        // next time.
        coreFileDelete(file.c_str());
    }
    if (terrain3DViewSurfaceDialog(0) != 1)
        return;
    terrainLoadSlopeTables();
    if (terrain3DViewBuild())
        terrain3DViewShow(s.dualSurface);
}

bool terrain3DViewBuild() {
    if (CCadWindow* cad = terrainState().cad)
        cad->gsSetDrawMode(kNormalDrawMode);
    const std::string name = terrain3DViewFileName();
    // Built beside its place and put there only when whole: a failed or
    // cancelled build leaves no view file.
    AtomicFile file(winLocalPath(name));
    std::FILE* out = file.Open();
    if (out == nullptr) {
        ErrorMessage(("Error opening :- " + name).c_str(), terrainMainWindow());
        return false;
    }
    // Has to come before the first write to the stream; the null pointer leaves the buffer's
    // memory to the C library.
    std::setvbuf(out, nullptr, _IOFBF, kViewFileBuffer);
    const View3DSettings& s = terrainFamilies().view3D;
    // The second pass runs only when the dual flag is set and the first one succeeded, and it adds
    // to the same open stream.
    if (!terrain3DViewAddSurface(s.mainSurface, 1, out, terrain3DViewOfferErrorPosition) ||
        (s.dualSurface != 0 && !terrain3DViewAddSurface(s.secondSurface, 2, out, terrain3DViewOfferErrorPosition)))
        return false;
    if (!file.Commit()) {
        ErrorMessage("Error writing to file", terrainMainWindow());
        return false;
    }
    // Stored only after the commit, so a failed build does not change the flag read when a file is
    // reused.
    coreSetJobDefaultInt("3DView", "DualSurface", s.dualSurface);
    return true;
}

void terrain3DViewShow(int dualSurface) {
    const std::string name = terrain3DViewFileName();
    terrain3DViewGuard([&] {
        // Constructed inside the guarded call, so an exception from the constructor is caught as
        // well as one from DoModal.
        CView3D dialog(terrainState().frame, name.c_str(), dualSurface);
        dialog.DoModal();
    });
}

void terrain3DViewGuard(const std::function<void()>& show) {
    try {
        show();
    } catch (...) {
        ErrorMessage(kOpenGlFault, terrainMainWindow());
        coreSetDefaultInt("3DView", "SoftwareOnly", 1);
        // Flushed at once, so that the setting does not wait for a later write.
        coreFlushDefault();
    }
}
