// The texture image: loaded through the imaging kit, brought to sizes GL
// takes, and compiled with its parameters into the texture display list.
#include <GL/gl.h>

#include <new>

#include "platform/imaging/kit_file.h"
#include "platform/ui/wait_cursor.h"
#include "view_texture_size.h"
#include "view_wnd.h"

namespace {

// The kit frees the image however the load ends.
struct HeldKitImage {
    BITMAPHANDLE image;
    ~HeldKitImage() { L_FreeBitmap(&image); }
};

}  // namespace

// Returns 0 when the image can't be loaded, resized or converted, and 1 otherwise, which includes
// an empty name meaning no texture. The applied flag is dropped first, so each early return leaves
// the surfaces to be built without texture coordinates.
int CViewWnd::LoadTexture(const char* file, int stretch) {
    CWaitCursor wait;
    m_textureApplied = false;
    if (file == nullptr || *file == '\0')
        return 1;
    m_textureStretch = stretch;
    HeldKitImage held;
    BITMAPHANDLE& image = held.image;
    FILEINFO info;
    if (const int status = L_LoadBitmap(file, &image, &info); status != SUCCESS) {
        ShowImagingError(status, "Error loading texture from disk");
        return 0;
    }
    const auto resize = [&](int width, int height) {
        if (width == image.Width && height == image.Height)
            return true;
        const int status = L_SizeBitmap(&image, width, height);
        if (status != SUCCESS)
            ShowImagingError(status, "Error redimensioning bitmap");
        return status == SUCCESS;
    };
    int width = image.Width, height = image.Height;
    // The sides are made powers of two, which early GL requires, before the largest size GL takes
    // is looked at.
    TexturePowerOfTwoSize(width, height);
    if (!resize(width, height))
        return 0;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (glGetError() == GL_NO_ERROR) {
        // The window's own limit can only lower GL's: a limit of 1024 against 4096 gives 1024, and
        // a limit of 0 leaves 4096. Where GL reports no usable size, a positive limit stands in.
        if (m_textureSizeLimit > 0 && (maxSize <= 0 || m_textureSizeLimit < maxSize))
            maxSize = m_textureSizeLimit;
        TextureFitSize(width, height, maxSize);
        if (!resize(width, height))
            return 0;
    }
    std::vector<std::uint8_t> rgb;
    if (!BitmapToRgb(image, rgb))
        return 0;

    glNewList(kTextureList, GL_COMPILE);
    // Stretched coordinates stay within 0 to 1 and are clamped at the edges. Unstretched ones are
    // plain view positions from -0.75 to 0.75, so the image has to repeat.
    const GLint wrap = m_textureStretch != 0 ? GL_CLAMP : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Pixel storage is client state: it acts at once and not from the list, so it must be set
    // before glTexImage2D reads the rows. An alignment of 4 matches rows padded to four bytes,
    // where 2 pixels take 6 bytes and fill 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    // GL copies the pixels into the list as it compiles, so the local buffer may go when the
    // method returns.
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image.Width, image.Height, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glEndList();
    m_textureApplied = CheckGLError("LoadTexture") == 0;
    return 1;
}

bool CViewWnd::BitmapToRgb(BITMAPHANDLE& image, std::vector<std::uint8_t>& rgb) {
    const std::size_t rowBytes = image.BytesPerLine();
    try {
        rgb.assign(rowBytes * static_cast<std::size_t>(image.Height), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // GL's rows run from the bottom; the kit's from its view perspective.
    const bool topFirst = image.ViewPerspective != BOTTOM_LEFT;
    for (int row = 0; row < image.Height; ++row) {
        // A top-first image of 4 rows is read 3, 2, 1, 0, while a bottom-first one is read as it
        // lies.
        const int from = topFirst ? image.Height - 1 - row : row;
        // Checked for each row before it is touched, since the image may hold fewer bytes than its
        // height calls for.
        if (image.Data.size() < rowBytes * static_cast<std::size_t>(from + 1)) {
            ShowImagingError(ERROR_INV_BITMAP, "Error getting bitmap row");
            return false;
        }
        const std::uint8_t* in = image.Row(from);
        std::uint8_t* out = rgb.data() + rowBytes * static_cast<std::size_t>(row);
        for (int x = 0; x < image.Width; ++x) {
            // The first and third bytes change places to give GL red, green, blue. Padding at a
            // row's end keeps the zeros it was assigned.
            out[x * 3] = in[x * 3 + 2];
            out[x * 3 + 1] = in[x * 3 + 1];
            out[x * 3 + 2] = in[x * 3];
        }
    }
    return true;
}
