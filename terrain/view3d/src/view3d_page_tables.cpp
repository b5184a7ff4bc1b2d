// The templates of the 3D view dialog's four pages and their tool tips.

#include "lighting_page.h"
#include "material_page.h"
#include "output_page.h"
#include "platform/ui/control_looks.h"
#include "view3d_tables.h"
#include "view_page.h"

namespace {

using V = C3DViewP1Dlg;
using M = C3DViewP2Dlg;
using L = C3DViewP3Dlg;
using O = C3DViewP4Dlg;

// Shared by the Contours box and its list, so that both give the same reason while they are
// disabled.
constexpr const char* kContoursMissing = "Enabled only when contours have already been generated";

}  // namespace

// A control's entry holds its id, kind, text, radio group, position and size, then an optional
// style. Labels and group boxes that need no handling have the id -1; the frame delay's label has
// its own id so that code can reach it. A number row is a label, an edit and a spin that touches
// the edit's right side: 52 plus 44 gives the spin's 96. The first six rows lie 16 units apart, so
// a row put between them shifts those below. The last two numbers are the page's width and height,
// the same for the four pages.
const DlgTemplate kView3DViewPage{
    10000,
    "View",
    {
        {-1, DlgKind::Static, "Z Scale", nullptr, 7, 9, 42, 8},
        {V::kZScale, DlgKind::Edit, "", nullptr, 52, 7, 44, 12},
        {V::kZScaleSpin, DlgKind::Spin, "", nullptr, 96, 7, 10, 12},
        {-1, DlgKind::Static, "Eye X", nullptr, 7, 25, 42, 8},
        {V::kEyeX, DlgKind::Edit, "", nullptr, 52, 23, 44, 12},
        {V::kEyeXSpin, DlgKind::Spin, "", nullptr, 96, 23, 10, 12},
        {-1, DlgKind::Static, "Eye Y", nullptr, 7, 41, 42, 8},
        {V::kEyeY, DlgKind::Edit, "", nullptr, 52, 39, 44, 12},
        {V::kEyeYSpin, DlgKind::Spin, "", nullptr, 96, 39, 10, 12},
        {-1, DlgKind::Static, "Eye Z", nullptr, 7, 57, 42, 8},
        {V::kEyeZ, DlgKind::Edit, "", nullptr, 52, 55, 44, 12},
        {V::kEyeZSpin, DlgKind::Spin, "", nullptr, 96, 55, 10, 12},
        {-1, DlgKind::Static, "Rotation", nullptr, 7, 73, 42, 8},
        {V::kRotation, DlgKind::Edit, "", nullptr, 52, 71, 44, 12},
        {V::kRotationSpin, DlgKind::Spin, "", nullptr, 96, 71, 10, 12},
        {-1, DlgKind::Static, "Inclination", nullptr, 7, 89, 42, 8},
        {V::kInclination, DlgKind::Edit, "", nullptr, 52, 87, 44, 12},
        {V::kInclinationSpin, DlgKind::Spin, "", nullptr, 96, 87, 10, 12},
        {-1, DlgKind::GroupBox, "Axes", nullptr, 7, 104, 101, 26},
        {V::kAxesNone, DlgKind::RadioButton, "None", "axes", 12, 115, 30, 10},
        {V::kAxesCross, DlgKind::RadioButton, "Cross", "axes", 43, 115, 31, 10},
        {V::kAxesCube, DlgKind::RadioButton, "Cube", "axes", 75, 115, 30, 10},
        {V::kContours, DlgKind::CheckBox, "Contours", nullptr, 7, 136, 60, 10},
        {V::kContourFile, DlgKind::ComboDropList, "", nullptr, 7, 149, 101, 14},
        {-1, DlgKind::GroupBox, "Fly-through", nullptr, 7, 168, 101, 94},
        {V::kShowFlyPath, DlgKind::CheckBox, "Show fly path", nullptr, 12, 180, 90, 10},
        {V::kShowChainage, DlgKind::CheckBox, "Show chainage", nullptr, 12, 192, 90, 10},
        {V::kAviOutput, DlgKind::CheckBox, "AVI output", nullptr, 12, 204, 90, 10},
        {V::kFrameDelayLabel, DlgKind::Static, "Frame delay", nullptr, 12, 220, 40, 8},
        {V::kFrameDelay, DlgKind::Edit, "", nullptr, 54, 218, 40, 12},
        {V::kFrameDelaySpin, DlgKind::Spin, "", nullptr, 94, 218, 10, 12},
        {V::kStart, DlgKind::PushButton, "Start", nullptr, 12, 240, 50, 14},
    },
    115,
    270,
};

// Two independent radio choices share this page, kept apart by the group names "colour" and
// "texture". Height and Constant colour belong together by name although their own settings stand
// between them, so a new button joins a choice by its group text, not by its place. The hue and
// pen buttons have no caption and are owner-drawn: the system paints nothing on them, and code has
// to show their colour. The group boxes do not contain their controls, so moving a box means
// moving the entries within it as well.
const DlgTemplate kView3DMaterialPage{
    10001,
    "Material",
    {
        {-1, DlgKind::Static, "Shininess", nullptr, 7, 9, 42, 8},
        {M::kShininess, DlgKind::Edit, "", nullptr, 52, 7, 44, 12},
        {M::kShininessSpin, DlgKind::Spin, "", nullptr, 96, 7, 10, 12},
        {-1, DlgKind::GroupBox, "Colour", nullptr, 7, 26, 101, 112},
        {M::kByHeight, DlgKind::RadioButton, "Height", "colour", 12, 38, 90, 10},
        {-1, DlgKind::Static, "Start hue", nullptr, 20, 54, 36, 8},
        {M::kStartHue, DlgKind::PushButton, "", nullptr, 60, 51, 40, 14, BS_OWNERDRAW},
        {-1, DlgKind::Static, "End hue", nullptr, 20, 71, 36, 8},
        {M::kEndHue, DlgKind::PushButton, "", nullptr, 60, 68, 40, 14, BS_OWNERDRAW},
        {M::kConstant, DlgKind::RadioButton, "Constant colour", "colour", 12, 88, 90, 10},
        {-1, DlgKind::Static, "Base", nullptr, 20, 104, 36, 8},
        {M::kBasePen, DlgKind::PushButton, "", nullptr, 60, 101, 40, 14, BS_OWNERDRAW},
        {-1, DlgKind::Static, "Terrace", nullptr, 20, 121, 36, 8},
        {M::kTerracePen, DlgKind::PushButton, "", nullptr, 60, 118, 40, 14, BS_OWNERDRAW},
        {-1, DlgKind::GroupBox, "Texture", nullptr, 7, 144, 101, 78},
        {M::kTextureFile, DlgKind::Edit, "", nullptr, 12, 156, 72, 12},
        {M::kBrowse, DlgKind::PushButton, "...", nullptr, 86, 156, 16, 12},
        {M::kApplyTexture, DlgKind::CheckBox, "Apply texture", nullptr, 12, 174, 90, 10},
        {M::kStretch, DlgKind::RadioButton, "Stretch", "texture", 12, 190, 90, 10},
        {M::kRepeat, DlgKind::RadioButton, "Repeat", "texture", 12, 204, 90, 10},
    },
    115,
    270,
};

// One set of fields serves the eight lights, and the list at the top picks the light they show.
// The percentage edits start further right than those of the other pages to leave room for longer
// labels, but are narrower, so that the spins still stand at 96: 64 plus 32. The position rows end
// at 92 in the same way, 40 plus 52. Spot and Infinite form one choice through the group "kind".
// The record's w has no field of its own here.
const DlgTemplate kView3DLightingPage{
    10002,
    "Lighting",
    {
        {-1, DlgKind::Static, "Light", nullptr, 7, 9, 42, 8},
        {L::kLight, DlgKind::ComboDropList, "", nullptr, 52, 7, 54, 14},
        {L::kEnabled, DlgKind::CheckBox, "Enabled", nullptr, 7, 25, 90, 10},
        {-1, DlgKind::Static, "% Ambient light", nullptr, 7, 43, 56, 8},
        {L::kAmbient, DlgKind::Edit, "", nullptr, 64, 41, 32, 12},
        {L::kAmbientSpin, DlgKind::Spin, "", nullptr, 96, 41, 10, 12},
        {-1, DlgKind::Static, "% Diffuse light", nullptr, 7, 59, 56, 8},
        {L::kDiffuse, DlgKind::Edit, "", nullptr, 64, 57, 32, 12},
        {L::kDiffuseSpin, DlgKind::Spin, "", nullptr, 96, 57, 10, 12},
        {-1, DlgKind::Static, "% Specular light", nullptr, 7, 75, 56, 8},
        {L::kSpecular, DlgKind::Edit, "", nullptr, 64, 73, 32, 12},
        {L::kSpecularSpin, DlgKind::Spin, "", nullptr, 96, 73, 10, 12},
        {-1, DlgKind::GroupBox, "Position", nullptr, 7, 92, 101, 104},
        {-1, DlgKind::Static, "X", nullptr, 14, 106, 20, 8},
        {L::kX, DlgKind::Edit, "", nullptr, 40, 104, 52, 12},
        {L::kXSpin, DlgKind::Spin, "", nullptr, 92, 104, 10, 12},
        {-1, DlgKind::Static, "Y", nullptr, 14, 122, 20, 8},
        {L::kY, DlgKind::Edit, "", nullptr, 40, 120, 52, 12},
        {L::kYSpin, DlgKind::Spin, "", nullptr, 92, 120, 10, 12},
        {-1, DlgKind::Static, "Z", nullptr, 14, 138, 20, 8},
        {L::kZ, DlgKind::Edit, "", nullptr, 40, 136, 52, 12},
        {L::kZSpin, DlgKind::Spin, "", nullptr, 92, 136, 10, 12},
        {L::kSpot, DlgKind::RadioButton, "Spot", "kind", 14, 158, 80, 10},
        {L::kInfinite, DlgKind::RadioButton, "Infinite", "kind", 14, 174, 80, 10},
    },
    115,
    270,
};

// Holds just push buttons, with no field to commit into a record. Capture Frame starts out
// disabled, so code has to enable it before it can be pressed. The letters after the ampersands
// (S, P, I, A, C, D) differ from each other; a new caption needs a letter not yet taken. Output to
// CAD has none.
const DlgTemplate kView3DOutputPage{
    10004,
    "Output",
    {
        {O::kSave, DlgKind::PushButton, "&Save", nullptr, 14, 10, 88, 14},
        {O::kPrint, DlgKind::PushButton, "&Print", nullptr, 14, 30, 88, 14},
        {O::kInfo, DlgKind::PushButton, "&Info", nullptr, 14, 50, 88, 14},
        {O::kAviCapture, DlgKind::PushButton, "Start &AVI Capture", nullptr, 14, 80, 88, 14},
        {O::kCaptureFrame, DlgKind::PushButton, "&Capture Frame", nullptr, 14, 100, 88, 14, WS_DISABLED},
        {O::kSaveDefaults, DlgKind::PushButton, "Save &Defaults", nullptr, 14, 130, 88, 14},
        {O::kOutputToCad, DlgKind::PushButton, "Output to CAD", nullptr, 14, 150, 88, 14},
    },
    115,
    270,
};

// Gives the tip for a control's id. The texts are literals, so the pointer stays good and the
// caller frees nothing. The tip functions of the four pages share this signature; here the enabled
// state matters for the two contour controls and is ignored for the rest.
const char* terrain3DViewPageTip(int id, bool enabled) {
    switch (id) {
        // While the list is disabled its tip says why, instead of what it is for.
        case V::kContourFile:
            return enabled ? "List of available generated contours" : kContoursMissing;
        case V::kZScale:
            return "Scaling exaggeration factor to be applied to point heights";
        case V::kEyeX:
        case V::kEyeY:
        case V::kEyeZ:
            return "Coordinate of the view position";
        case V::kRotation:
            return "Rotation angle of the view (or use the mouse)";
        case V::kInclination:
            return "Inclination angle of the view (or use the mouse)";
        case V::kStart:
            return "Start the fly-through animation";
        // The unit is given here because the label does not show it: the default 0.01 is a
        // hundredth of a second.
        case V::kFrameDelay:
            return "Delay in seconds between successive frames of the animation";
        case V::kContours:
            return enabled ? "Display contours as an overlay on the view" : kContoursMissing;
        case V::kShowFlyPath:
            return "Display the defined fly path as an overlay on the view";
        case V::kAxesNone:
            return "Turn off all axis display";
        case V::kAxesCross:
            return "Display the axes as a 3D cross";
        case V::kAxesCube:
            return "Display the axes as a unit 3D cube ";
        case V::kAviOutput:
            return "Write fly-through as an AVI file";
        // Controls without a case, among them the spins and the Show chainage box, get an empty
        // text, not a null pointer.
        default:
            return "";
    }
}

// The enabled state is left unnamed because no tip here depends on it; the parameter stays so that
// the signature matches the other pages.
const char* terrain3DMaterialPageTip(int id, bool /*enabled*/) {
    switch (id) {
        case M::kShininess:
            return "Value of the reflectance of the colours in the view";
        case M::kByHeight:
            return "Display the view coloured by heights";
        case M::kConstant:
            return "Display the view in solid colours";
        // The colour buttons carry no caption, so apart from the label beside them this tip is
        // what tells them apart. The same goes for the terrace pen and the two hues.
        case M::kBasePen:
            return "Solid colour of the base surface";
        case M::kTerracePen:
            return "Solid colour of the terrace surface";
        case M::kTextureFile:
            return "Name of the texture file to be loaded";
        case M::kBrowse:
            return "Locate a texture file";
        case M::kApplyTexture:
            return "Apply the selected texture to the view";
        case M::kStartHue:
            return "Start hue of the range of colours ";
        case M::kEndHue:
            return "End hue of the range of colours";
        case M::kStretch:
            return "Distort the texture to fit the view";
        case M::kRepeat:
            return "Copy the texture to fit the view";
        default:
            return "";
    }
}

// Unlike the view and material pages, this one lists the spins beside their edits, so pointing at
// the arrows gives the same tip as pointing at the number.
const char* terrain3DLightingPageTip(int id, bool /*enabled*/) {
    switch (id) {
        case L::kX:
        case L::kXSpin:
        case L::kY:
        case L::kYSpin:
        case L::kZ:
        case L::kZSpin:
            return "Coordinate of the selected light source";
        // The 8 is plain text and does not follow kViewLights; a change of that count has to be
        // made here by hand.
        case L::kLight:
            return "You can change the parameters of 8 different lights";
        case L::kEnabled:
            return "Switch on the selected light";
        case L::kAmbient:
        case L::kAmbientSpin:
            return "Ambient light is directionless and lights all surfaces evenly in all directions";
        case L::kDiffuse:
        case L::kDiffuseSpin:
            return "Diffuse light comes from a particular direction but is reflected evenly off a surface";
        case L::kSpecular:
        case L::kSpecularSpin:
            // The compiler joins the two literals into one, so the space before the closing quote
            // is what separates the last two words.
            return "Specular light is also directional, but is reflected sharply and in a particular "
                   "direction";
        case L::kSpot:
            return "Have the selected light behave like a spotlight";
        case L::kInfinite:
            return "Have the selected light behave like the sun";
        default:
            return "";
    }
}

// These tips do not depend on the enabled state either, so Capture Frame gives the same text
// before and during a recording.
const char* terrain3DOutputPageTip(int id, bool /*enabled*/) {
    switch (id) {
        case O::kSave:
            return "Save the current view to file";
        case O::kPrint:
            return "Print the current view";
        case O::kInfo:
            return "Display information on the renderer and the version of the libraries being used";
        // One button both starts and stops the recording, so the tip names both and holds
        // whichever comes next.
        case O::kAviCapture:
            return "Start/stop recording to AVI";
        case O::kCaptureFrame:
            return "Add the current view as a frame into the current AVI file";
        // Concerns the fields kept in the [3DView] keys, which LoadSettings reads when the dialog
        // next opens; the overlays and the texture are not among them.
        case O::kSaveDefaults:
            return "Save settings as default";
        case O::kOutputToCad:
            return "Embed the top-down view as a bitmap in the project";
        default:
            return "";
    }
}
