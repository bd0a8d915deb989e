#pragma once

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/UIWidget.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// The UI camera and the touch router.
//
// View: orthographic, looking along its object's forward axis; `orthographicSize` is half the
// view's height in world units, the width follows the screen's shape (Device screen size).
// Under a UIRoot scaled to 2 / 720 with size 1, the camera sees 720 virtual pixels top to
// bottom.
//
// Routing: each frame the input's touches (and the mouse) are turned into messages sent by
// name to the object hit - the topmost enabled UIBoxCollider under the point among the objects
// of this camera's tree whose layer is in `eventReceiverMask`. Topmost means the highest
// widget depth (panel depth * 1000 + widget depth; for a collider without a widget of its own,
// the deepest widget below it), then the nearest. Points outside a clipping panel's region do
// not reach its widgets. An active UIBlocker swallows every touch.
//
// Messages (each also goes to `genericEventHandler`):
//   OnPress(bool)         finger down on the object (true), finger up (false)
//   OnSelect(bool)        the pressed object becomes the selection (the old one gets false)
//   OnClick()             finger up on the object it went down on, without dragging away
//   OnDoubleClick()       the second tap of a quick double tap, after OnClick
//   OnDragStart()         the finger moved past the drag threshold
//   OnDrag(Vector2)       each move after that, with the move in screen pixels
//   OnDragEnd()           finger up after a drag
//   OnDrop(GameObject*)   to the object under the finger at the end of a drag, with the dragged
//   OnHover(bool)         the mouse moved onto (true) or off (false) the object
class UICamera : public Component
{
public:
    enum class ClickNotification
    {
        None,
        Always,
        BasedOnDelta,
    };

    // What the router knows about one finger (or the mouse).
    struct TouchState
    {
        int id = 0;
        Vector2 pos;
        Vector2 lastPos;
        Vector2 delta;
        Vector2 totalDelta;
        Ref<GameObject> pressed; // the object it went down on
        Ref<GameObject> current; // the object under it now
        Ref<GameObject> dragged;
        bool dragStarted = false;
        bool isMouse = false;
        int tapCount = 1;
        ClickNotification clickNotification = ClickNotification::Always;
    };

    UICamera() = default;
    UICamera(const UICamera& other);
    ~UICamera() override;

    float orthographicSize = 1.0f;
    // A screen narrower than `minimumWidth` units at that height, down to the aspect (width over
    // height) `fitFromAspect`, sees a taller view that keeps `minimumWidth` units across, so that
    // what is laid out for the designed width stays on it; narrower screens keep the height, as
    // they have layouts of their own. 0: the height is always kept.
    float minimumWidth = 0.0f;
    float fitFromAspect = 0.0f;
    // The view's height in world units on the current screen, and its size.
    float viewHeight() const;
    Vector2 viewSize() const;
    // The view's size of the camera that sees `object`; without one, a view 720 units high.
    static Vector2 ViewSizeFor(const GameObject* object);
    // Layers whose objects receive touches (bit n = layer n).
    uint32_t eventReceiverMask = 0xFFFFFFFFu;
    // The camera of highest depth routes the input (and is asked first).
    int depth = 0;
    bool useTouch = true;
    bool useMouse = true;
    // Pixels a finger must move before a drag starts, and after which a release is no click.
    float touchDragThreshold = 40.0f;
    float mouseDragThreshold = 4.0f;
    float touchClickThreshold = 40.0f;
    float mouseClickThreshold = 10.0f;

    // --- View
    // Screen size in pixels (the device's).
    static Vector2 screenSize();
    UICorners worldCorners() const;
    // A screen point (pixels, origin bottom left) on the camera's plane, and back.
    Vector3 ScreenToWorldPoint(const Vector2& screen) const;
    Vector2 WorldToScreenPoint(const Vector3& world) const;
    // Whether touches through this camera can reach the object (layer in the mask, and in the
    // camera's tree, or outside every camera's tree when this camera draws it).
    bool Sees(const GameObject& object) const;

    // --- Hit testing
    // The object a touch at the screen point reaches through this camera, or nullptr.
    GameObject* Raycast(const Vector2& screen) const;
    // Through the cameras of the current world, highest depth first.
    static GameObject* RaycastAll(const Vector2& screen);
    // The touch order of an object (see above).
    static int RaycastDepth(const GameObject& object);

    // --- Routing
    void FrameUpdate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    // Feeds one finger's state change through the router (FrameUpdate does this for the input).
    void ProcessPress(TouchState& touch);
    void ProcessMove(TouchState& touch);
    void ProcessRelease(TouchState& touch, bool canceled = false);

    // Taps an object by name or path (active objects of the loaded scenes): a press and release
    // at the centre of its collider (or widget), routed as a real touch, so whatever covers it
    // gets the touch instead. True when the click reached that object.
    static bool TapObject(std::string_view nameOrPath);
    static bool Tap(GameObject* object);
    // A press at the object, a drag by `screenDelta` pixels in `steps` moves, and a release.
    static bool DragObject(GameObject* object, const Vector2& screenDelta, int steps = 1);
    // The same from a screen point through the camera of `within`'s tree; the object the press
    // reached, or nullptr.
    static GameObject* DragFrom(const GameObject* within, const Vector2& screen, const Vector2& screenDelta,
                                int steps = 1);
    // The screen point a tap on the object uses.
    static Vector2 ScreenPointOf(const GameObject& object);

    // Sends a message by name to the object's components (active objects only) and to the
    // generic event handler.
    static void Notify(GameObject* object, std::string_view message, const MessageArg& arg = {});

    // The camera that routes touches for an object: the camera of the object's tree, else the
    // routing camera.
    static UICamera* ForObject(const GameObject* object);
    // Enabled cameras of the current world, highest depth first.
    static std::vector<UICamera*> All();

    // --- State for handlers (valid while a message is being delivered).
    static const TouchState* currentTouch;
    static int currentTouchID;
    static UICamera* currentCamera;
    static Vector2 lastEventPosition;
    static Ref<GameObject> lastHit;
    static Ref<GameObject> hoveredObject;
    static Ref<GameObject> selectedObject;
    // Receives a copy of every message.
    static Ref<GameObject> genericEventHandler;
    static bool isDragging;

private:
    void Hover(GameObject* object);

    std::map<int, TouchState> touches_;
    Vector2 lastMouse_;
    bool mouseSeen_ = false;
};

// A full-screen touch lock: while its object is active and it is enabled, every touch under
// the UI camera of its tree goes to it (and so to nothing else). Screens raise it during scene
// loads.
class UIBlocker : public Component
{
public:
    UIBlocker() = default;
    UIBlocker(const UIBlocker& other) : Component(other) {}
    ~UIBlocker() override;

    // Raised blockers (enabled, on active objects), in every world.
    static const std::vector<UIBlocker*>& Enabled();

    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
