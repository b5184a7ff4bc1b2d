#pragma once
// "Publish Map to Web": the site's project name, target folder, map
// template, image format and size and zoom scale range. The caller sets the
// project name before showing it and reads the values after OK.

#include <string>

#include "map/database/map_dialog.h"

class CMapPublishDlg : public CMapDialog {
public:
    static constexpr int kResourceId = 159, kTargetFolder = 3153, kBrowseFolder = 3154, kTemplateFile = 3155,
                         kBrowseTemplate = 3156, kPng = 3157, kGif = 3158, kJpeg = 3159, kWidth = 3160,
                         kHeight = 3161, kMinScale = 3162, kMaxScale = 3163, kProjectName = 3164;

    explicit CMapPublishDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    // No page of its own: the plain dialog's help.
    BOOL OnHelpInfo(void* helpInfo) override { return CDialog::OnHelpInfo(helpInfo); }

    std::string m_projectName;
    std::string m_targetFolder;
    std::string m_templateFile;
    std::string m_imageType;  // "PNG", "GIF" or "JPEG"
    std::string m_imageSize;  // width and height, one blank between
    std::string m_minScale;   // the scale's denominator: "1:1000" gives "1000"
    std::string m_maxScale;

private:
    void BrowseFolder();
    void BrowseTemplate();
};
