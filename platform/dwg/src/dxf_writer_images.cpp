// Raster images: the IMAGE entities, their definitions in the image
// dictionary with the reactors that tie them together, the raster
// variables, and the classes a 2000 file declares for them.

#include "platform/dwg/dxf_writer.h"

#include "dxf_handles.h"

using namespace dxfh;

// Writes the IMAGE entity at once but keeps its definition in m_images until WriteImageObjects
// runs. R12 has no such entity, and a size of zero would divide by zero below, so both cases are
// dropped silently.
void OdDxfWriter::addImage(int block, const OdDxfStyle& s, const OdDxfImage& image) {
    if (m_r12 || image.width <= 0 || image.height <= 0)
        return;
    // The dictionary and the variables are shared by all images, so their handles are taken once,
    // with the first image.
    if (m_imageDictionary == 0) {
        m_imageDictionary = NextHandle();
        m_rasterVariables = NextHandle();
    }
    // The entity refers to its definition and reactor, so their handles are reserved before either
    // is written. The entity's own handle starts as 0, and its address goes to Begin.
    ImageDefinition def{image.name, image.path, image.width, image.height, NextHandle(), NextHandle(), 0};
    tDxfGroupWriter& g = Begin(block, "IMAGE", s, "AcDbRasterImage", &def.image);
    g.Int(90, 0);
    g.Point(10, image.origin);
    // One pixel along each edge.
    g.Point(11, OdGePoint3d{image.u.x / image.width, image.u.y / image.width, 0});
    // A v edge 240 long on an image 480 pixels high gives a step of 0.5 per pixel.
    g.Point(12, OdGePoint3d{image.v.x / image.height, image.v.y / image.height, 0});
    g.Point2(13, image.width, image.height);
    g.Handle(340, def.handle);
    // Fewer than three points enclose no area, so such a clip counts as none.
    const bool clipped = image.clip.size() >= 3;
    // Bit 4 follows the clip alone, whatever the caller passed: display 7 without a clip becomes
    // 3, and 3 with a clip becomes 7.
    g.Int(70, (image.display & ~4) | (clipped ? 4 : 0));
    g.Int(280, clipped ? 1 : 0);
    g.Int(281, image.brightness);
    g.Int(282, image.contrast);
    g.Int(283, image.fade);
    g.Handle(360, def.reactor);
    if (clipped) {
        g.Int(71, 2);
        g.Int(91, static_cast<std::int64_t>(image.clip.size()));
        for (const OdGePoint2d& p : image.clip)
            g.Point2(14, p.x, p.y);
    } else {
        // The whole image: its corners in pixel coordinates.
        g.Int(71, 1);
        g.Int(91, 2);
        // Pixel centres lie on whole numbers, so the edges are half a pixel out: 640 by 480 runs
        // from -0.5, -0.5 to 639.5, 479.5.
        g.Point2(14, -0.5, -0.5);
        g.Point2(14, image.width - 0.5, image.height - 0.5);
    }
    m_images.push_back(std::move(def));
}

// Names are the keys of the image dictionary. The comparison is exact, including case.
bool OdDxfWriter::hasImageDefinition(const std::string& name) const {
    for (const ImageDefinition& d : m_images)
        if (d.name == name)
            return true;
    return false;
}

// Without images nothing is written, and the CLASSES section stays empty.
void OdDxfWriter::WriteClasses(tDxfGroupWriter& g) const {
    if (m_images.empty())
        return;
    struct Class {
        const char* dxfName;
        const char* cppName;
        // The entity field is 1 for IMAGE, which stands among the entities; the other three are
        // written to the objects section.
        int flags, entity;
    };
    const Class classes[] = {{"IMAGE", "AcDbRasterImage", 127, 1},
                             {"IMAGEDEF", "AcDbRasterImageDef", 0, 0},
                             {"IMAGEDEF_REACTOR", "AcDbRasterImageDefReactor", 1, 0},
                             {"RASTERVARIABLES", "AcDbRasterVariables", 0, 0}};
    for (const Class& c : classes) {
        g.Text(0, "CLASS");
        g.Text(1, c.dxfName);
        g.Text(2, c.cppName);
        g.Text(3, "ISM");
        g.Int(90, c.flags);
        g.Int(280, 0);
        g.Int(281, c.entity);
    }
}

// Runs after WriteObjects has listed the two shared handles in the root dictionary, under the same
// test for images.
void OdDxfWriter::WriteImageObjects(tDxfGroupWriter& g) const {
    if (m_images.empty())
        return;
    g.Text(0, "DICTIONARY");
    g.Handle(5, m_imageDictionary);
    g.Handle(330, kRootDictionary);
    g.Text(100, "AcDbDictionary");
    g.Int(281, 1);
    // A separate pass, because all entries must follow the dictionary's head before the next
    // object starts.
    for (const ImageDefinition& d : m_images) {
        g.Text(3, d.name);
        g.Handle(350, d.handle);
    }
    for (const ImageDefinition& d : m_images) {
        g.Text(0, "IMAGEDEF");
        g.Handle(5, d.handle);
        g.Text(102, "{ACAD_REACTORS");
        g.Handle(330, m_imageDictionary);
        // The links form a ring: the image names its definition and reactor, the definition names
        // the reactor, and the reactor names the image.
        g.Handle(330, d.reactor);
        g.Text(102, "}");
        g.Handle(330, m_imageDictionary);
        g.Text(100, "AcDbRasterImageDef");
        g.Int(90, 0);
        g.Text(1, d.path);
        g.Point2(10, d.width, d.height);
        g.Point2(11, 1, 1);
        g.Int(280, 1);
        g.Int(281, 0);
        g.Text(0, "IMAGEDEF_REACTOR");
        g.Handle(5, d.reactor);
        g.Handle(330, d.image);
        g.Text(100, "AcDbRasterImageDefReactor");
        g.Int(90, 2);
        g.Handle(330, d.image);
    }
    // Frame off, high quality, millimetres.
    g.Text(0, "RASTERVARIABLES");
    g.Handle(5, m_rasterVariables);
    g.Text(102, "{ACAD_REACTORS");
    g.Handle(330, kRootDictionary);
    g.Text(102, "}");
    g.Handle(330, kRootDictionary);
    g.Text(100, "AcDbRasterVariables");
    g.Int(90, 0);
    g.Int(70, 0);
    g.Int(71, 1);
    g.Int(72, 1);
}
