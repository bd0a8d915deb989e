#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <functional>

namespace engine {

class GameObject;

// Touch messages of an object as functions set in code: `UIEventListener::Get(go)->onClick =
// [](GameObject*) {...}`. Each function gets the object that received the touch.
class UIEventListener : public Component
{
public:
    UIEventListener();
    UIEventListener(const UIEventListener&) = default;

    std::function<void(GameObject*)> onClick;
    std::function<void(GameObject*)> onDoubleClick;
    std::function<void(GameObject*, bool)> onPress;
    std::function<void(GameObject*, bool)> onSelect;
    std::function<void(GameObject*, bool)> onHover;
    std::function<void(GameObject*)> onDragStart;
    std::function<void(GameObject*, Vector2)> onDrag;
    std::function<void(GameObject*)> onDragEnd;
    std::function<void(GameObject*, GameObject*)> onDrop;

    // The object's listener, added when it has none.
    static UIEventListener* Get(GameObject* object);

private:
    void HandleClick(const MessageArg& arg);
    void HandleDoubleClick(const MessageArg& arg);
    void HandlePress(const MessageArg& arg);
    void HandleSelect(const MessageArg& arg);
    void HandleHover(const MessageArg& arg);
    void HandleDragStart(const MessageArg& arg);
    void HandleDrag(const MessageArg& arg);
    void HandleDragEnd(const MessageArg& arg);
    void HandleDrop(const MessageArg& arg);
};

} // namespace engine
