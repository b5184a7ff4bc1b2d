#pragma once
// The preview list of the section file layout dialogs: a column ruler over
// the file's first 25 lines, each whole, in the monospace face at height
// 12, scrolling 640 pixels across.

#include <memory>
#include <string>

class CDialog;

class SectionFilePreview {
public:
    static constexpr int kLines = 25;

    SectionFilePreview();
    ~SectionFilePreview();

    // Fills the dialog's list box id; false when the file cannot be opened,
    // the ruler then shown alone.
    bool Show(CDialog& dialog, int id, const std::string& path);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
