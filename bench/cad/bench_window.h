#pragma once
// The redraw benchmarks' CAD window: a temporary drawing store, the window,
// and a bitmap of the window's size to redraw onto; all gone with it.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"

// The redraw benchmarks' bitmap: full HD.
constexpr int kRedrawWidth = 1920, kRedrawHeight = 1080;

struct BenchWindow {
    std::filesystem::path folder;
    std::unique_ptr<CCadWindow> window;
    CDC dc;
    CBitmap bitmap;

    explicit BenchWindow(const char* name) {
        folder = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        cadVmemSettings().tempFolder = folder.string();
    }
    ~BenchWindow() {
        window.reset();
        cadDeleteTempFiles();
        std::filesystem::remove_all(folder);
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    CCadWindow& Open(int width, int height) {
        window = std::make_unique<CCadWindow>(nullptr);
        window->CreateView(width, height);
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
        return *window;
    }
};
