/*
 * Turns touch messages sent to an object into calls of the functions set on its listener. The
 * constructor ties each message name to a Handle method, which unpacks the argument if it uses one
 * and calls the matching function with the object first. A message whose function is unset does
 * nothing.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// A message that carries no bool reads as false, so the function is still called.
bool BoolArg(const MessageArg& arg)
{
    const bool* value = MessageValue<bool>(arg);
    return value && *value;
}

} // namespace

UIEventListener::UIEventListener()
{
    // Messages are matched by these strings, so a renamed one no longer reaches its handler.
    RegisterMessage("OnClick", &UIEventListener::HandleClick);
    RegisterMessage("OnDoubleClick", &UIEventListener::HandleDoubleClick);
    RegisterMessage("OnPress", &UIEventListener::HandlePress);
    RegisterMessage("OnSelect", &UIEventListener::HandleSelect);
    RegisterMessage("OnHover", &UIEventListener::HandleHover);
    RegisterMessage("OnDragStart", &UIEventListener::HandleDragStart);
    RegisterMessage("OnDrag", &UIEventListener::HandleDrag);
    RegisterMessage("OnDragEnd", &UIEventListener::HandleDragEnd);
    RegisterMessage("OnDrop", &UIEventListener::HandleDrop);
}

UIEventListener* UIEventListener::Get(GameObject* object)
{
    if (object == nullptr)
        return nullptr;
    // Callers share one listener per object, so setting a function replaces what other code had
    // set there.
    if (UIEventListener* listener = object->GetComponent<UIEventListener>())
        return listener;
    return object->AddComponent<UIEventListener>();
}

// Each handler runs a copy: it may replace itself.
void UIEventListener::HandleClick(const MessageArg&)
{
    if (auto f = onClick)
        f(gameObject());
}

void UIEventListener::HandleDoubleClick(const MessageArg&)
{
    if (auto f = onDoubleClick)
        f(gameObject());
}

void UIEventListener::HandlePress(const MessageArg& arg)
{
    if (auto f = onPress)
        f(gameObject(), BoolArg(arg));
}

void UIEventListener::HandleSelect(const MessageArg& arg)
{
    if (auto f = onSelect)
        f(gameObject(), BoolArg(arg));
}

void UIEventListener::HandleHover(const MessageArg& arg)
{
    if (auto f = onHover)
        f(gameObject(), BoolArg(arg));
}

void UIEventListener::HandleDragStart(const MessageArg&)
{
    if (auto f = onDragStart)
        f(gameObject());
}

void UIEventListener::HandleDrag(const MessageArg& arg)
{
    const Vector2* delta = MessageValue<Vector2>(arg);
    // Without a Vector2 in the message the function still runs, with a zero movement.
    if (auto f = onDrag)
        f(gameObject(), delta ? *delta : Vector2::zero());
}

void UIEventListener::HandleDragEnd(const MessageArg&)
{
    if (auto f = onDragEnd)
        f(gameObject());
}

void UIEventListener::HandleDrop(const MessageArg& arg)
{
    // The carried value is itself a pointer, hence the double indirection; onDrop gets null when
    // the message holds none.
    GameObject* const* dropped = MessageValue<GameObject*>(arg);
    if (auto f = onDrop)
        f(gameObject(), dropped ? *dropped : nullptr);
}

} // namespace engine
