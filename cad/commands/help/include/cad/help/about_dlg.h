#pragma once
// The library's about box ("About", shown by the verb ABOUT): the version
// and build of the version block, the build date, the login name, the
// company and the memory of the machine.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class tDrawingDocument;

class CAD_EXPORT CAboutDlg : public CDialog {
public:
    static constexpr int IDD = 100;
    static constexpr int kVersion = 100, kBuildDate = 101, kTitle = 102, kCompany = 103, kLogin = 104,
                         kMemory = 130;

    explicit CAboutDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
};

// "Version %.02lf %s" of a version number (major × 100 + minor) and build text.
CAD_EXPORT std::string cadAboutVersionText(int versionNumber, const std::string& buildText);

// ABOUT: the about box; 0.
CAD_EXPORT std::int32_t cadAboutCommand(tDrawingDocument& document);
