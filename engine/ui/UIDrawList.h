#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace engine {

class UICamera;
class UIPanel;
class UIWidget;

// One corner of a drawn triangle: a screen point (pixels, origin at the bottom left) and where
// it samples the picture (0..1 across, 0..1 down from the picture's top).
struct UIDrawVertex
{
    Vector2 position;
    Vector2 uv;
};

// One character of a label, placed on the screen: the pen on the baseline where the glyph
// starts, its size in screen pixels and its colour.
struct UIGlyph
{
    char32_t character = 0;
    Vector2 pen;
    int pixelSize = 0;
    float advance = 0.0f; // screen pixels to the next character
    Color color = Color::white();
};

// What one widget draws, in screen pixels.
struct UIDrawCommand
{
    enum class Kind
    {
        Triangles, // sprites and textures: three vertices a triangle
        Glyphs,    // label text
    };
    Kind kind = Kind::Triangles;
    // The widget's order: panel depth * 1000 + widget depth, higher drawn later (in front).
    int depth = 0;
    // The panel the widget is drawn with (nullptr without one).
    const UIPanel* panel = nullptr;
    std::string widgetName;
    // The widget that drew it (valid while the widget lives: the list is a frame's).
    const UIWidget* widget = nullptr;
    // Resource path of the picture the triangles sample (an atlas's or a texture's); empty, or
    // a picture that is absent, draws the triangles in the colour alone.
    std::string texture;
    // The sprite's name in its atlas (sprites only).
    std::string sprite;
    Color color = Color::white(); // with the widget's final alpha
    // Clipping panels limit what is drawn to this screen rectangle.
    bool clipped = false;
    Rect clip;
    std::vector<UIDrawVertex> vertices;
    std::vector<UIGlyph> glyphs;
};

// The draw list of the UI: every visible widget under the UI cameras as triangles or glyph runs,
// back to front. Cameras are taken from low to high depth; within a camera's tree the widgets
// go by panel depth * 1000 + widget depth, ties in tree order (as hit tests order them, so what
// is drawn in front is what takes the touch).
//
// Sprites: simple ones one quad, sliced ones nine (the atlas borders keep their size, shrunk
// in proportion when the rectangle is smaller than both borders), filled ones the part that
// `fillAmount` shows (horizontal and vertical bars, and the radial sectors: Radial90 about the
// bottom-left corner from the top towards the right, Radial180 about the bottom middle from the
// left over the top, Radial360 about the centre from the top, all clockwise, `invert` the other
// way). Labels: their printed lines, glyph by glyph with the current TextMetrics' advances, so
// the text stands where layout measured it.
class UIDrawList
{
public:
    std::vector<UIDrawCommand> commands;

    // The widgets one camera sees.
    static UIDrawList Build(const UICamera& camera);
    // Every enabled UI camera of the current world, low depth first, each with the widgets of
    // its tree; widgets in no camera's tree go with the camera that routes touches.
    static UIDrawList BuildAll();
    // Adds a camera's widgets after what is in the list.
    void Append(const UICamera& camera);

private:
    void AppendWidgets(const UICamera& camera, const std::vector<const UIWidget*>& widgets);
};

} // namespace engine
