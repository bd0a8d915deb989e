/*
 * Routes touches and the mouse to UI objects and converts between screen pixels and world
 * positions for orthographic views. Each frame the deepest enabled camera of the current world
 * passes the touches through ProcessPress, ProcessMove and ProcessRelease, which raycast through
 * the cameras and send their messages with Notify. Scripted taps and drags take the same three
 * steps with a touch of their own. Handlers may destroy objects or the routing camera, so these
 * are held by Ref and tested again after a delivery. Enabled cameras and blockers stand in static
 * lists shared by the worlds, so lookups filter by world.
 */
#include "engine/ui/UICamera.h"

#include "engine/log/Log.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

const UICamera::TouchState* UICamera::currentTouch = nullptr;
int UICamera::currentTouchID = -100;
UICamera* UICamera::currentCamera = nullptr;
Vector2 UICamera::lastEventPosition;
Ref<GameObject> UICamera::lastHit;
Ref<GameObject> UICamera::hoveredObject;
Ref<GameObject> UICamera::selectedObject;
Ref<GameObject> UICamera::genericEventHandler;
bool UICamera::isDragging = false;

namespace {

// "Parent/Child" names of an object up from its root, for the log.
std::string PathOf(const GameObject* object)
{
    if (object == nullptr)
        return "nothing";
    std::string path = object->name();
    for (const Transform* t = object->transform()->parent(); t != nullptr; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// Touches made by TapObject and DragObject use their own finger id, apart from real fingers.
constexpr int kScriptedFingerId = -100;

// Sets the handler-visible state for the time of one delivery and puts it back after.
class CurrentTouchScope
{
public:
    // Saves the outer values because deliveries can nest: a handler that calls Tap gets its own
    // touch back as the current one afterwards.
    CurrentTouchScope(UICamera* camera, const UICamera::TouchState& touch)
        : touch_(UICamera::currentTouch), id_(UICamera::currentTouchID), camera_(UICamera::currentCamera)
    {
        UICamera::currentTouch = &touch;
        UICamera::currentTouchID = touch.id;
        UICamera::currentCamera = camera;
        // Unlike the other three values this one is not put back, so it keeps the position of the
        // latest delivery.
        UICamera::lastEventPosition = touch.pos;
    }
    ~CurrentTouchScope()
    {
        UICamera::currentTouch = touch_;
        UICamera::currentTouchID = id_;
        UICamera::currentCamera = camera_;
    }
    CurrentTouchScope(const CurrentTouchScope&) = delete;
    CurrentTouchScope& operator=(const CurrentTouchScope&) = delete;

private:
    const UICamera::TouchState* touch_;
    int id_;
    UICamera* camera_;
};

// Each component type gets a list of its own, made on first use.
template <typename T> std::vector<T*>& EnabledList()
{
    static std::vector<T*> list;
    return list;
}

template <typename T> void AddEnabled(T* item)
{
    auto& list = EnabledList<T>();
    // Keeps an item listed once however often it is enabled. The order of the list is the order of
    // enabling, which settles ties between equal depths.
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

template <typename T> void RemoveEnabled(T* item)
{
    std::erase(EnabledList<T>(), item);
}

// Screens are hidden by shrinking them to a thousandth of their size: a box that covers less
// than a pixel on screen in either direction is out of sight and takes no touch (so a hidden
// screen's buttons cannot be tapped, not even at their exact centre by name).
bool LargeEnoughToTouch(const UICamera& camera, const UIBoxCollider& box)
{
    const Transform* t = box.transform();
    // Measured from the centre to an edge, hence half a pixel for a whole one. At one pixel per
    // unit, a box 100 units wide shrunk to a thousandth reaches 0.05 pixels from its centre and is
    // refused.
    const Vector3 half(std::fabs(box.size.x) * 0.5f, std::fabs(box.size.y) * 0.5f, 0.0f);
    const Vector2 c = camera.WorldToScreenPoint(t->TransformPoint(box.center));
    const Vector2 x = camera.WorldToScreenPoint(t->TransformPoint(box.center + Vector3(half.x, 0.0f, 0.0f)));
    const Vector2 y = camera.WorldToScreenPoint(t->TransformPoint(box.center + Vector3(0.0f, half.y, 0.0f)));
    constexpr float kHalfPixel = 0.5f;
    return (x - c).magnitude() >= kHalfPixel && (y - c).magnitude() >= kHalfPixel;
}

} // namespace

// Touches in progress and the last mouse position are left out, so a copied camera starts without
// the presses of the one it was copied from.
UICamera::UICamera(const UICamera& other)
    : Component(other), orthographicSize(other.orthographicSize), minimumWidth(other.minimumWidth),
      fitFromAspect(other.fitFromAspect), eventReceiverMask(other.eventReceiverMask),
      depth(other.depth), useTouch(other.useTouch), useMouse(other.useMouse),
      touchDragThreshold(other.touchDragThreshold), mouseDragThreshold(other.mouseDragThreshold),
      touchClickThreshold(other.touchClickThreshold), mouseClickThreshold(other.mouseClickThreshold)
{}

UICamera::~UICamera()
{
    // Repeats what OnDisabled does, so the list keeps no pointer to a destroyed camera even if it
    // was not disabled first.
    RemoveEnabled(this);
}

void UICamera::OnEnabled()
{
    AddEnabled(this);
}

void UICamera::OnDisabled()
{
    RemoveEnabled(this);
}

UIBlocker::~UIBlocker()
{
    RemoveEnabled(this);
}

const std::vector<UIBlocker*>& UIBlocker::Enabled()
{
    return EnabledList<UIBlocker>();
}

void UIBlocker::OnEnabled()
{
    AddEnabled(this);
}

void UIBlocker::OnDisabled()
{
    RemoveEnabled(this);
}

Vector2 UICamera::screenSize()
{
    const DeviceSettings& device = Device::Current();
    // At least one pixel each way, because the conversions divide by both sides.
    return Vector2(static_cast<float>(std::max(device.screenWidth, 1)),
                   static_cast<float>(std::max(device.screenHeight, 1)));
}

UICorners UICamera::worldCorners() const
{
    const Vector2 s = screenSize();
    // Bottom-left, top-left, top-right, bottom-right. UIAnchor counts on [0] and [2] being
    // opposite corners.
    return {ScreenToWorldPoint(Vector2(0.0f, 0.0f)), ScreenToWorldPoint(Vector2(0.0f, s.y)), ScreenToWorldPoint(s),
            ScreenToWorldPoint(Vector2(s.x, 0.0f))};
}

float UICamera::viewHeight() const
{
    const float height = 2.0f * orthographicSize;
    const Vector2 s = screenSize();
    const float aspect = s.x / s.y;
    // On screens at least as wide in shape as `fitFromAspect`, the view grows taller until
    // `minimumWidth` fits. With orthographicSize 360 the height is 720; at 720x1280 (aspect
    // 0.5625) that is 405 wide, so a minimum of 450 gives a height of 450 / 0.5625 = 800.
    if (minimumWidth > 0.0f && aspect >= fitFromAspect && height * aspect < minimumWidth)
        return minimumWidth / aspect;
    return height;
}

Vector2 UICamera::viewSize() const
{
    const Vector2 s = screenSize();
    const float height = viewHeight();
    return Vector2(height * s.x / s.y, height);
}

Vector2 UICamera::ViewSizeFor(const GameObject* object)
{
    if (const UICamera* camera = object ? ForObject(object) : nullptr)
        return camera->viewSize();
    // Without a camera, a view 720 units high in the screen's shape: 1920x1080 gives 1280x720.
    const Vector2 s = screenSize();
    return Vector2(720.0f * s.x / s.y, 720.0f);
}

Vector3 UICamera::ScreenToWorldPoint(const Vector2& screen) const
{
    const Vector2 s = screenSize();
    const float height = viewHeight();
    const float width = height * s.x / s.y;
    // Offsets count from the middle of the view, and the point lies in the camera's own plane. On
    // a 1280x720 screen with a view 720 high, pixel (960, 540) is (0.25 * 1280, 0.25 * 720) =
    // (320, 180) from the camera.
    const Vector3 local((screen.x / s.x - 0.5f) * width, (screen.y / s.y - 0.5f) * height, 0.0f);
    return transform()->position() + transform()->rotation() * local;
}

Vector2 UICamera::WorldToScreenPoint(const Vector3& world) const
{
    const Vector2 s = screenSize();
    const float height = viewHeight();
    const float width = height * s.x / s.y;
    // Undoes ScreenToWorldPoint. The local z is dropped, as distance from the camera does not move
    // a point in an orthographic view. The transform's scale plays no part in either direction, so
    // both must go on ignoring it.
    const Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    return Vector2((local.x / width + 0.5f) * s.x, (local.y / height + 0.5f) * s.y);
}

bool UICamera::Sees(const GameObject& object) const
{
    // Bit n of the mask admits layer n, which bounds the layer to the width of the mask.
    if ((eventReceiverMask & (1u << static_cast<unsigned>(object.layer()))) == 0)
        return false;
    if (object.transform()->root() == transform()->root())
        return true;
    // What stands outside every camera's tree (the loading screen kept across loads) is drawn by
    // the camera ForObject gives it, and takes its touches through that camera too.
    return ForObject(&object) == this;
}

int UICamera::RaycastDepth(const GameObject& object)
{
    // The object's own widget decides when it has one. Otherwise the deepest widget below it
    // counts, so a bare collider ranks with the picture it covers.
    if (const UIWidget* w = object.GetComponent<UIWidget>())
        return w->raycastDepth();
    int depth = INT_MIN;
    for (const UIWidget* w : object.GetComponentsInChildren<UIWidget>())
        depth = std::max(depth, w->raycastDepth());
    // INT_MIN still standing means no widget was found. The nearest panel's depth then counts in
    // thousands, and with no panel the object ranks at 0.
    if (depth != INT_MIN)
        return depth;
    const UIPanel* panel = object.GetComponentInParent<UIPanel>(true);
    return panel ? panel->depth() * 1000 : 0;
}

GameObject* UICamera::Raycast(const Vector2& screen) const
{
    World* world = World::Current();
    if (world == nullptr || !isActiveAndEnabled())
        return nullptr;
    // A raised blocker takes every touch; the deepest of several wins.
    GameObject* blocker = nullptr;
    int blockerDepth = INT_MIN;
    for (UIBlocker* b : UIBlocker::Enabled()) {
        GameObject* go = b->gameObject();
        if (b->world() != world || !Sees(*go))
            continue;
        const int d = RaycastDepth(*go);
        // The first blocker is taken whatever its depth. Of equal ones, the one enabled earlier
        // stays.
        if (blocker == nullptr || d > blockerDepth) {
            blocker = go;
            blockerDepth = d;
        }
    }
    // Returned before any box is tested, so the touch lands on the blocker's object wherever it
    // falls on the screen.
    if (blocker != nullptr)
        return blocker;

    const Vector3 origin = ScreenToWorldPoint(screen);
    const Vector3 direction = transform()->forward();
    GameObject* best = nullptr;
    int bestDepth = INT_MIN;
    float bestDistance = 0.0f;
    // A copy: the list is only read here, but stays safe should a raycast ever run a handler.
    const std::vector<UIBoxCollider*> colliders = UIBoxCollider::Enabled();
    for (UIBoxCollider* box : colliders) {
        GameObject* go = box->gameObject();
        if (box->world() != world || !Sees(*go))
            continue;
        const auto distance = box->Raycast(origin, direction);
        // Checked besides the ray: a shrunken box still has a face, so a ray through its exact
        // centre would meet it.
        if (!distance || !LargeEnoughToTouch(*this, *box))
            continue;
        // The panel is asked about the point touched and not the box's centre, so a partly clipped
        // button is judged where the finger is.
        const Vector3 point = origin + direction * *distance;
        if (const UIPanel* panel = go->GetComponentInParent<UIPanel>(true); panel && !panel->IsVisible(point))
            continue;
        const int d = RaycastDepth(*go);
        // Depth comes first and distance only breaks ties: depth 5 at distance 10 beats depth 3 at
        // distance 1. When both are equal, the box enabled earlier stays.
        if (best == nullptr || d > bestDepth || (d == bestDepth && *distance < bestDistance)) {
            best = go;
            bestDepth = d;
            bestDistance = *distance;
        }
    }
    return best;
}

std::vector<UICamera*> UICamera::All()
{
    World* world = World::Current();
    if (world == nullptr)
        return {};
    std::vector<UICamera*> cameras = EnabledList<UICamera>();
    std::erase_if(cameras, [world](const UICamera* c) { return c->world() != world; });
    // Stable, so cameras of equal depth stay in the order they were enabled. FirstByDepth must
    // agree with this order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const UICamera* a, const UICamera* b) { return a->depth > b->depth; });
    return cameras;
}

GameObject* UICamera::RaycastAll(const Vector2& screen)
{
    // The first camera with a hit ends the search, so a blocker seen only by a later camera does
    // not stop touches that an earlier one has already placed.
    for (UICamera* camera : All()) {
        if (GameObject* hit = camera->Raycast(screen))
            return hit;
    }
    return nullptr;
}

namespace {

// The first camera of the current world in All()'s order that `takes` accepts, found without
// making the list (every camera's frame asks which one routes the input).
template <typename Takes> UICamera* FirstByDepth(const Takes& takes)
{
    World* world = World::Current();
    UICamera* best = nullptr;
    if (world == nullptr)
        return best;
    for (UICamera* camera : EnabledList<UICamera>()) {
        // The strict comparison keeps the earliest enabled of equal cameras, as the stable sort in
        // All does. With >= another camera than the first of that list would route the input.
        if (camera->world() == world && takes(*camera) && (best == nullptr || camera->depth > best->depth))
            best = camera;
    }
    return best;
}

} // namespace

UICamera* UICamera::ForObject(const GameObject* object)
{
    if (object != nullptr) {
        const Transform* root = object->transform()->root();
        // A camera in the object's own tree goes before a deeper one elsewhere. Only when the tree
        // has none does the first camera of the world serve, and the result is null when there is
        // no camera at all.
        if (UICamera* camera = FirstByDepth([root](UICamera& c) { return c.transform()->root() == root; }))
            return camera;
    }
    return FirstByDepth([](UICamera&) { return true; });
}

void UICamera::Notify(GameObject* object, std::string_view message, const MessageArg& arg)
{
    // An object deactivated since its press hears nothing more, not even its release.
    if (object == nullptr || !object->activeInHierarchy())
        return;
    // Hold a handle: a handler may destroy the object.
    const Ref<GameObject> target(object);
    object->SendMessage(message, arg, false);
    GameObject* generic = genericEventHandler.Get();
    // The generic handler hears what goes to other objects, but is not told twice when it is the
    // target itself. The comparison uses the handle because `object` may be gone by now.
    if (generic != nullptr && generic != target.Get() && generic->activeInHierarchy())
        generic->SendMessage(message, arg, false);
}

// Handlers may destroy any object, so objects are held by handle between deliveries.
void UICamera::ProcessPress(TouchState& touch)
{
    CurrentTouchScope scope(this, touch);
    const Ref<GameObject> hit(RaycastAll(touch.pos));
    touch.current = hit;
    // Stays the same for the whole touch: drags and the click belong to the object pressed, while
    // `current` follows the pointer.
    touch.pressed = hit;
    touch.dragged.Reset();
    touch.dragStarted = false;
    touch.totalDelta = Vector2::zero();
    touch.clickNotification = ClickNotification::BasedOnDelta;
    lastHit = hit;
    // A press on nothing leaves the selection as it was. With no pressed object, later moves and
    // the release send no messages.
    if (!hit)
        return;
    Notify(hit.Get(), "OnPress", true);
    // Tested again because the OnPress handler may have destroyed the object.
    if (hit && selectedObject != hit) {
        const Ref<GameObject> old = selectedObject;
        // Changed before either message, so both OnSelect handlers already find the new selection.
        selectedObject = hit;
        if (old)
            Notify(old.Get(), "OnSelect", false);
        if (hit)
            Notify(hit.Get(), "OnSelect", true);
    }
}

void UICamera::ProcessMove(TouchState& touch)
{
    CurrentTouchScope scope(this, touch);
    const Ref<GameObject> hit(RaycastAll(touch.pos));
    touch.current = hit;
    lastHit = hit;
    const Ref<GameObject> pressed = touch.pressed;
    // A finger at rest only refreshes what is under it and sends nothing.
    if (!pressed || touch.delta == Vector2::zero())
        return;
    // A sum of vectors, so it is the distance from the press and not the length of the path: 6
    // pixels right and 6 back make zero.
    touch.totalDelta = touch.totalDelta + touch.delta;
    const float clickThreshold = touch.isMouse ? mouseClickThreshold : touchClickThreshold;
    // Lasts for the rest of the touch: moving back near the start does not bring the click back.
    if (touch.clickNotification == ClickNotification::BasedOnDelta && touch.totalDelta.magnitude() > clickThreshold)
        touch.clickNotification = ClickNotification::None;
    if (!touch.dragStarted) {
        const float dragThreshold = touch.isMouse ? mouseDragThreshold : touchDragThreshold;
        // With a threshold of 10, a first move of 6 pixels sends nothing. A second one makes 12,
        // starts the drag and is delivered as 6, so the first 6 are not sent later.
        if (touch.totalDelta.magnitude() <= dragThreshold)
            return;
        touch.dragStarted = true;
        touch.dragged = pressed;
        isDragging = true;
        Notify(pressed.Get(), "OnDragStart");
        // The move that crossed the threshold is delivered as the first drag.
    }
    // Read through the handle again, as the OnDragStart handler may have destroyed the object.
    if (GameObject* dragged = touch.dragged.Get())
        Notify(dragged, "OnDrag", touch.delta);
}

void UICamera::ProcessRelease(TouchState& touch, bool canceled)
{
    CurrentTouchScope scope(this, touch);
    const Ref<GameObject> hit(RaycastAll(touch.pos));
    touch.current = hit;
    lastHit = hit;
    // Copied out and cleared before the messages go, so a handler that looks at the touch finds it
    // no longer pressing or dragging.
    const Ref<GameObject> pressed = touch.pressed;
    const Ref<GameObject> dragged = touch.dragged;
    const bool wasDragged = touch.dragStarted;
    touch.pressed.Reset();
    touch.dragged.Reset();
    touch.dragStarted = false;
    if (pressed)
        Notify(pressed.Get(), "OnPress", false);
    // The order is fixed: OnPress false, OnDragEnd to the dragged object, OnDrop to the object
    // under the pointer, and the click last.
    if (wasDragged) {
        if (dragged)
            Notify(dragged.Get(), "OnDragEnd");
        // The argument is the dragged object, or null if a handler destroyed it. A canceled touch
        // drops nothing.
        if (!canceled && hit)
            Notify(hit.Get(), "OnDrop", dragged.Get());
        isDragging = false;
    }
    // A click needs the release on the object pressed, without a cancel and without having passed
    // the click threshold. Limits for click and drag are separate, so a touch can lose its click
    // without starting a drag.
    if (!canceled && pressed && pressed == hit && touch.clickNotification != ClickNotification::None) {
        Notify(pressed.Get(), "OnClick");
        // Exactly two: the second tap gives OnClick and then OnDoubleClick, and a third one
        // OnClick alone.
        if (touch.tapCount == 2 && pressed)
            Notify(pressed.Get(), "OnDoubleClick");
    }
}

void UICamera::Hover(GameObject* object)
{
    if (hoveredObject.Get() == object)
        return;
    const Ref<GameObject> old = hoveredObject;
    // Stored before the messages, so a handler that asks for the hovered object gets the new one.
    hoveredObject = object;
    if (old)
        Notify(old.Get(), "OnHover", false);
    if (object != nullptr)
        Notify(object, "OnHover", true);
}

void UICamera::FrameUpdate()
{
    // One camera routes the input: the first of the list.
    if (ForObject(nullptr) != this)
        return;
    // A handler may destroy this camera. The handle lives on the stack, so it can be tested before
    // any member is used again.
    const Ref<UICamera> self(this);
    for (const Touch& t : Input::touches()) {
        const bool isMouse = t.fingerId == InputState::MouseFingerId;
        if ((isMouse && !useMouse) || (!isMouse && !useTouch))
            continue;
        // Makes the entry when the finger is new. It holds the press and the drag between frames
        // until the touch ends.
        TouchState& state = touches_[t.fingerId];
        state.id = t.fingerId;
        state.isMouse = isMouse;
        state.tapCount = t.tapCount;
        state.lastPos = state.pos;
        state.pos = t.position;
        switch (t.phase) {
        case TouchPhase::Began:
            state.delta = Vector2::zero();
            // A new touch has no earlier position, so without this the entry's initial one would
            // stay as its last.
            state.lastPos = t.position;
            ProcessPress(state);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            state.delta = t.position - state.lastPos;
            ProcessMove(state);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            state.delta = t.position - state.lastPos;
            // The movement of the last frame is delivered before the release, so a quick flick can
            // still start a drag or lose its click.
            if (state.delta != Vector2::zero())
                ProcessMove(state);
            if (!self)
                return;
            ProcessRelease(state, t.phase == TouchPhase::Canceled);
            if (!self)
                return;
            // A finger id may be used again, and the next touch with it must start from an empty
            // state.
            touches_.erase(t.fingerId);
            break;
        }
        if (!self)
            return;
    }
    if (useMouse) {
        const Vector2 mouse = Input::mousePosition();
        if (!mouseSeen_ || mouse != lastMouse_) {
            // Hover is looked up only when the mouse has moved, and its first position is merely
            // noted. An object that appears under a resting mouse is not hovered until the mouse
            // moves.
            if (mouseSeen_)
                Hover(RaycastAll(mouse));
            mouseSeen_ = true;
            lastMouse_ = mouse;
        }
    }
}

Vector2 UICamera::ScreenPointOf(const GameObject& object)
{
    Vector3 world = object.transform()->position();
    // The collider's centre comes first because it can lie away from the object's position, and a
    // touch has to meet the collider.
    if (const UIBoxCollider* box = object.GetComponent<UIBoxCollider>())
        world = box->worldCenter();
    else if (const UIWidget* widget = object.GetComponent<UIWidget>())
        world = widget->worldCenter();
    const UICamera* camera = ForObject(&object);
    return camera ? camera->WorldToScreenPoint(world) : Vector2::zero();
}

bool UICamera::Tap(GameObject* object)
{
    UICamera* camera = ForObject(object);
    if (object == nullptr || camera == nullptr)
        return false;
    const Ref<GameObject> target(object);
    const Ref<UICamera> router(camera);
    TouchState touch;
    touch.id = kScriptedFingerId;
    touch.pos = touch.lastPos = ScreenPointOf(*object);
    camera->ProcessPress(touch);
    // Read before the release, which clears `pressed`. The result tells whether the press landed
    // on the object, not whether a click followed.
    const bool reached = touch.pressed == target;
    if (!reached)
        Log::Info("tap on {} reached {} instead", PathOf(object), PathOf(touch.pressed.Get()));
    // The release goes to whatever was pressed, even when that is not the object asked for, so no
    // press is left open.
    if (router)
        router->ProcessRelease(touch);
    return reached;
}

bool UICamera::TapObject(std::string_view nameOrPath)
{
    return Tap(GameObject::Find(nameOrPath));
}

bool UICamera::DragObject(GameObject* object, const Vector2& screenDelta, int steps)
{
    if (object == nullptr)
        return false;
    const Ref<GameObject> target(object);
    GameObject* pressed = DragFrom(object, ScreenPointOf(*object), screenDelta, steps);
    // If the drag destroyed the object, both sides are null and would compare equal. The first
    // test makes that a failure.
    return pressed != nullptr && pressed == target.Get();
}

GameObject* UICamera::DragFrom(const GameObject* within, const Vector2& screen, const Vector2& screenDelta, int steps)
{
    // `within` only chooses the camera: the press lands on whatever is at `screen`.
    UICamera* camera = ForObject(within);
    if (within == nullptr || camera == nullptr)
        return nullptr;
    // At least one move, and no division by zero below.
    steps = std::max(steps, 1);
    TouchState touch;
    touch.id = kScriptedFingerId;
    touch.pos = touch.lastPos = screen;
    const Ref<UICamera> router(camera);
    camera->ProcessPress(touch);
    const Ref<GameObject> pressed = touch.pressed;
    // A drag of 100 pixels in 4 steps makes moves of 25. With a drag threshold of 30 the first
    // sends nothing and the other three deliver 75 in all, so allow for the threshold when an
    // exact distance matters.
    const Vector2 step = screenDelta / static_cast<float>(steps);
    for (int i = 0; i < steps && router; ++i) {
        touch.lastPos = touch.pos;
        touch.pos = touch.pos + step;
        touch.delta = step;
        router->ProcessMove(touch);
    }
    if (router)
        router->ProcessRelease(touch);
    // Null when nothing was pressed, and also when the pressed object was destroyed during the
    // drag.
    return pressed.Get();
}

} // namespace engine
