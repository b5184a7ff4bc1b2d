// The compression options dialog: the frames as they stand or as JPEG
// images, for the one video stream.

#include "platform/ui/dialog.h"
#include "platform/video/vfw.h"

namespace {

// Asks once for all the streams together. The handler of the first options entry picks the button
// checked at the start, OnOK turns the checked button back into a handler, and AVISaveOptions
// copies that one answer into every entry. On a cancel or a bad argument no entry is changed.
const DlgTemplate kOptionsTemplate{
    kAviOptionsDialog,
    "Video Compression",
    {
        {-1, DlgKind::GroupBox, "Compressor", "compressor"},
        {kAviOptionUncompressed, DlgKind::RadioButton, "Full Frames (Uncompressed)", "compressor"},
        {kAviOptionMotionJpeg, DlgKind::RadioButton, "Motion JPEG", "compressor"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

class COptionsDlg : public CDialog {
public:
    COptionsDlg(CWnd* parent, FOURCC handler) : CDialog(kOptionsTemplate, parent), m_handler(handler) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Any handler but Motion-JPEG, zero included, starts the dialog at uncompressed.
        CheckRadioButton(kAviOptionUncompressed, kAviOptionMotionJpeg,
                         m_handler == kAviMotionJpeg ? kAviOptionMotionJpeg : kAviOptionUncompressed);
        return TRUE;
    }
    void OnOK() override {
        // Kept in the member before the base class ends the dialog, so that AVISaveOptions can
        // still ask for it once DoModal has returned.
        m_handler =
            GetCheckedRadioButton(kAviOptionUncompressed, kAviOptionMotionJpeg) == kAviOptionMotionJpeg
                ? kAviMotionJpeg
                : kAviUncompressed;
        CDialog::OnOK();
    }
    FOURCC Handler() const { return m_handler; }

private:
    FOURCC m_handler;
};

}  // namespace

BOOL AVISaveOptions(HWND owner, UINT /*flags*/, int streams, PAVISTREAM* streamList,
                    AVICOMPRESSOPTIONS** options) {
    if (streams < 1 || streamList == nullptr || options == nullptr)
        return FALSE;
    // Each entry is checked before the dialog opens, so the loop that fills them cannot stop half
    // way.
    for (int i = 0; i < streams; ++i)
        if (streamList[i] == nullptr || options[i] == nullptr)
            return FALSE;
    COptionsDlg dialog(CWnd::FromHandle(owner), options[0]->fccHandler);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    for (int i = 0; i < streams; ++i) {
        options[i]->fccType = streamtypeVIDEO;
        options[i]->fccHandler = dialog.Handler();
        options[i]->dwFlags = 0;
    }
    return TRUE;
}
