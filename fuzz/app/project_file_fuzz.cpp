// A project file (".tvp") as the shell opens it: refused when damaged, else
// opened as the job file and its drawing kind, hemisphere flags, stored view
// and user stamp read. A stored view given back is four numbers no wider than
// the widest view; after the user is stamped and the project saved, the file
// opens again undamaged and gives back the same view.
#include <cmath>
#include <cstdlib>

#include "cad/base/all_paths.h"
#include "core/defaults.h"
#include "fuzz_support.h"
#include "shell/project_file.h"

namespace {

// The view, or all zeros when none is stored.
struct tView {
    bool stored = false;
    double rect[4] = {0, 0, 0, 0};
    bool operator==(const tView&) const = default;
};

tView ReadView() {
    tView view;
    view.stored = StoredZoomRect(view.rect);
    if (!view.stored)
        return {};
    for (double v : view.rect)
        if (!std::isfinite(v))
            std::abort();
    if (std::fabs(view.rect[2] - view.rect[0]) > 2000000.001 ||
        std::fabs(view.rect[3] - view.rect[1]) > 2000000.001)
        std::abort();
    return view;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        AllPaths paths(tvfuzz::Folder().string() + "/", tvfuzz::PathOf("Users"));
        paths.userFolder = tvfuzz::Folder().string();
        cadSetAllPaths(paths);
        return true;
    }();
    (void)ready;
    const std::string path = tvfuzz::WriteInput("job.tvp", data, size);
    if (ProjectFileDamaged(path.c_str()))
        return 0;
    coreSetDefault("Main", "JobPath", path.c_str());
    coreStartProject();
    char drawing[260];
    coreGetJobDefault("Global", "Drawing", kNoComponent, drawing, sizeof drawing);
    if (DrawingTypeOf(drawing) < 0 || DrawingTypeOf(drawing) > 4)
        std::abort();
    const tHemisphereFlags flags = ProjectHemisphereFlags();
    if (flags.southern && flags.northern)
        std::abort();
    const tView view = ReadView();
    if (ProjectUserChanged())
        StampProjectUser();
    coreEndProject();
    if (ProjectFileDamaged(path.c_str()))
        std::abort();  // the shell's own save must open again
    coreStartProject();
    const tView again = ReadView();
    coreEndProject();
    if (!(again == view))
        std::abort();
    return 0;
}
