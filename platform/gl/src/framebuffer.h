#pragma once
// The framebuffer object a context draws into: colour, depth and stencil
// buffers as its pixel format describes them, of its device's size. Made,
// resized and deleted with its context current.

#include <QOpenGLFunctions>
#include <QSize>

#include "platform/gl/wgl.h"

namespace tvgl {

class Framebuffer {
public:
    // Binds a framebuffer of size (made or remade when the size differs);
    // false when the GL cannot make one that size.
    bool Bind(QOpenGLFunctions& gl, const PIXELFORMATDESCRIPTOR& format, QSize size);
    void Release(QOpenGLFunctions& gl);
    QSize Size() const { return m_size; }
    GLuint Id() const { return m_framebuffer; }

private:
    GLuint m_framebuffer = 0;
    GLuint m_colour = 0;
    GLuint m_depthStencil = 0;
    QSize m_size;
};

}  // namespace tvgl
