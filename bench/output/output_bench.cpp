// Report window: lines added to a visible window listing on the screen.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/data_folders.h"
#include "output/output_wnd.h"
#include "platform/ui/win_app.h"

namespace {

// Settings go to a scratch folder, not the user's own.
void UseScratchFolders() {
    // The benchmark body runs once for each line count, so this flag keeps the setup to one pass
    // per process.
    static bool done = false;
    if (done)
        return;
    done = true;
    // mkdtemp fills in the six X's in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "output_bench_XXXXXX").string();
    const std::string root = ::mkdtemp(pattern.data());
    for (const char* name : {"data", "config"})
        std::filesystem::create_directories(root + "/" + name);
    ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    // Follows the setenv calls, so a lookup of these variables during startup already finds the
    // scratch folders.
    coreApp().InitInstance();
}

void AddLinesToVisibleWindow(benchmark::State& state) {
    UseScratchFolders();
    const int lines = static_cast<int>(state.range(0));
    CWnd bar;
    bar.Create(nullptr, "Output Window", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 500}, nullptr, 0);
    // Declared after its parent bar, so it is destroyed first.
    COutputWnd wnd("Output", 0);
    wnd.Create(nullptr, "Output", WS_CHILD | WS_VISIBLE, RECT{0, 0, 780, 460}, &bar, 100);
    bar.ShowWindow(SW_SHOW);
    PeekAndPump();
    char line[96];
    for (auto _ : state) {
        wnd.Clear();
        for (int i = 0; i < lines; ++i) {
            // The widest line, at i = 99999, takes 62 characters: 49 before "Station", 8 with its
            // space, 5 digits.
            std::snprintf(line, sizeof line, "%8d  %12.3f  %12.3f  %9.3f  Station %d", i, 1000.0 + i * 0.5,
                          2000.0 - i * 0.25, 100.0 + (i % 50), i);
            wnd.Add(line);
        }
    }
    // Counts lines rather than passes, so the rate is lines per second, with Clear in the time.
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(AddLinesToVisibleWindow)->Arg(100000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
