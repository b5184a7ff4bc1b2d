#include "platform/gdi/recording_dc.h"

#include "gdi_private.h"
#include "platform/gdi/vector_state.h"

CRecordingDC::CRecordingDC(int width, int height) {
    tVectorStateGuard clearOnReturn;
    m_bitmap.CreateBitmap(std::max(1, width), std::max(1, height), 1, 32, nullptr);
    m_bitmap.Data().image.fill(Qt::white);
    CreateCompatibleDC(nullptr);
    SelectObject(&m_bitmap);
    m_impl->calls = std::make_unique<std::vector<std::string>>();
}

CRecordingDC::~CRecordingDC() {
    DeleteDC();
}

const std::vector<std::string>& CRecordingDC::GetCalls() const {
    return *m_impl->calls;
}
void CRecordingDC::ClearCalls() {
    m_impl->calls->clear();
}
