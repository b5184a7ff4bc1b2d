// A compiled macro file loaded and run. The run must end with the file refused
// (-1) or run to its end or a stop (0), and leave no run behind: nothing
// running, no stop pending, no data file open. Verbs are skipped and no
// program is started; a bound on statements ends endless loops.
#include <cstdlib>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/macro_data_files.h"
#include "cad/macro/macro_run_error.h"
#include "cad_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    macSetCompiledRunLimits({100000, false, false});
    tvfuzz::WriteInput("fuzz.MBF", data, size);
    {
        tCadEngine engine;
        const int result = cadRunCompiledFile(engine, tvfuzz::PathOf("fuzz.MBF").c_str());
        if (result != 0 && result != -1)
            std::abort();
        if (cadMacroState().CompiledRunning != 0 || macRunPosition().stop)
            std::abort();
        for (int i = 0; i < kMacroDataFiles; ++i)
            if (macDataFile(i)->stream != nullptr)
                std::abort();
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
