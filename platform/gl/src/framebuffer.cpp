/*
 * Builds the renderbuffers a context draws into and keeps them until the size asked for changes.
 * Bind reuses, remakes or refuses; Release returns the object to its empty state, with an Id of 0
 * and an empty size, which other code reads as having no picture. Both call GL directly, so the
 * owning context must be current.
 */
#include "framebuffer.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace tvgl {
namespace {

// Red bits alone choose the 5 and 10 bit layouts; alpha counts only for the rest, so red 8 with
// alpha 0 gives GL_RGB8.
GLenum ColourFormatOf(const PIXELFORMATDESCRIPTOR& f) {
    if (f.cRedBits == 5) {
        return GL_RGB565;
    }
    if (f.cRedBits == 10) {
        return GL_RGB10_A2;
    }
    return f.cAlphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

// 0 for a format without depth and stencil.
GLenum DepthFormatOf(const PIXELFORMATDESCRIPTOR& f) {
    // Stencil is tested first because it shares a packed buffer with depth: a format of 16 depth
    // and 8 stencil bits gets 24 and 8.
    if (f.cStencilBits > 0) {
        return GL_DEPTH24_STENCIL8;
    }
    switch (f.cDepthBits) {
        case 16:
            return GL_DEPTH_COMPONENT16;
        case 24:
            return GL_DEPTH_COMPONENT24;
        case 32:
            return GL_DEPTH_COMPONENT32;
        default:
            return 0;
    }
}

}  // namespace

bool Framebuffer::Bind(QOpenGLFunctions& gl, const PIXELFORMATDESCRIPTOR& format, QSize size) {
    // Only the size is compared, so the format must stay the same between calls, as a context's
    // does. Reuse keeps the picture already drawn; a new size discards it.
    if (m_framebuffer != 0 && size == m_size) {
        gl.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        return true;
    }
    Release(gl);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (size.width() < 1 || size.height() < 1 || size.width() > largest || size.height() > largest) {
        return false;
    }
    gl.glGenFramebuffers(1, &m_framebuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    gl.glGenRenderbuffers(1, &m_colour);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, m_colour);
    gl.glRenderbufferStorage(GL_RENDERBUFFER, ColourFormatOf(format), size.width(), size.height());
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
    if (const GLenum depth = DepthFormatOf(format); depth != 0) {
        gl.glGenRenderbuffers(1, &m_depthStencil);
        gl.glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
        gl.glRenderbufferStorage(GL_RENDERBUFFER, depth, size.width(), size.height());
        gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
        if (format.cStencilBits > 0) {
            gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                         m_depthStencil);
        }
    }
    gl.glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Release also clears up a partly made object, since it tests only the framebuffer's name
        // and that is generated first.
        Release(gl);
        return false;
    }
    m_size = size;
    // A new buffer starts black, as a window's does, whatever the caller's
    // clearing state.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glPopAttrib();
    return true;
}

void Framebuffer::Release(QOpenGLFunctions& gl) {
    if (m_framebuffer == 0) {
        return;
    }
    gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.glDeleteFramebuffers(1, &m_framebuffer);
    gl.glDeleteRenderbuffers(1, &m_colour);
    if (m_depthStencil != 0) {
        gl.glDeleteRenderbuffers(1, &m_depthStencil);
    }
    m_framebuffer = m_colour = m_depthStencil = 0;
    m_size = QSize();
}

}  // namespace tvgl
