#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

// The immediate-mode GUI that components draw with from OnGuiDraw: developer overlays and
// debug boards, not the game's screens (those are widgets). Each call both lays out and
// "draws" one control; the headless front-end records them as a draw list that a windowed
// front-end can render and tests can read.
//
// Coordinates are pixels with the origin at the top left and y down (touches come with the
// origin at the bottom left and are turned over with the screen height). Controls without a
// rectangle go under each other in an automatic layout that starts at the top left, or inside
// the open scroll view.
class Gui
{
public:
    struct Item
    {
        enum class Kind
        {
            Button,
            Label,
            TextArea,
            BeginScrollView,
            EndScrollView,
            HorizontalSlider,
        };
        Kind kind = Kind::Label;
        Rect rect;
        std::string text;
        Vector2 scroll; // scroll views only
        float value = 0.0f; // sliders only: the value drawn
    };

    static constexpr float LineHeight = 20.0f;
    static constexpr float Spacing = 4.0f;

    // A button: true on the frame a touch that began inside it ends inside it.
    static bool Button(const Rect& rect, std::string_view label);
    // A label in the automatic layout.
    static void Label(std::string_view text);
    // A label in its own rectangle.
    static void Label(const Rect& rect, std::string_view text);
    // A horizontal slider from `min` (left edge) to `max` (right edge): a touch that began inside
    // it sets the value under the finger while it stays down; answers the value to keep.
    static float HorizontalSlider(const Rect& rect, float value, float min, float max);
    // A scroll view in the automatic layout, `width` x `height`; answers the scroll position to
    // keep (a drag inside the view moves it; it never goes below 0). Every BeginScrollView needs
    // its EndScrollView.
    static Vector2 BeginScrollView(Vector2 scrollPosition, float width, float height);
    static void EndScrollView();
    // A multi-line text area in the automatic layout (inside a scroll view: the view's width).
    static void TextArea(std::string_view text);

    // The controls drawn in the current frame so far; the previous frame's list is dropped at
    // the first control of a new frame.
    static const std::vector<Item>& DrawList();
    // Forgets the draw list and every half-finished press (tests, a restart).
    static void Reset();

private:
    static void BeginFrameIfNew();
    static Rect NextLayoutRect(float width, float height);
};

} // namespace engine
