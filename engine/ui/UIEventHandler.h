#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One handler of a widget event (a click, a change, a tween's end). Either a function set in
// code, or - for handlers bound in templates - a message name sent to a target object
// (`target->SendMessage(method)`; the target's components answer the names they register).
// A one-shot handler is removed after it has run once.
struct UIEventHandler
{
    std::function<void()> call;
    Ref<GameObject> target;
    std::string method;
    bool oneShot = false;

    UIEventHandler() = default;
    UIEventHandler(std::function<void()> fn, bool once = false) : call(std::move(fn)), oneShot(once) {}
    UIEventHandler(GameObject* targetObject, std::string methodName, bool once = false)
        : target(targetObject), method(std::move(methodName)), oneShot(once)
    {}

    // A function, or a living target and a method name.
    bool IsValid() const { return call ? true : (target && !method.empty()); }
    // Runs the handler; false when it is not valid. The message carries `arg`.
    bool Execute(const MessageArg& arg = {}) const;
};

using UIEventHandlers = std::vector<UIEventHandler>;

// Helpers on handler lists, safe to use from inside a running handler.
struct UIEvents
{
    // Runs every valid handler in order (handlers added meanwhile wait for the next time), then
    // drops the one-shot ones that ran. A handler may clear or replace the list, and may even
    // destroy `owner` (the component holding the list): the list is then left alone.
    static void Execute(UIEventHandlers& list, const MessageArg& arg = {}, const Component* owner = nullptr);
    static bool IsValid(const UIEventHandlers& list);
    // Appends a function.
    static void Add(UIEventHandlers& list, std::function<void()> call, bool oneShot = false);
    // Appends a message handler unless the same target and method are already there.
    static void Add(UIEventHandlers& list, GameObject* target, std::string method, bool oneShot = false);
    // Replaces the list with one function.
    static void Set(UIEventHandlers& list, std::function<void()> call);
    // Removes the message handlers of that target and method; true when one was there.
    static bool Remove(UIEventHandlers& list, const GameObject* target, std::string_view method);
};

// In templates a handler is {"target": "path/of/object", "method": "OnBtnYes", "oneShot": false}:
// the target is an object of the same tree ("" the root); "oneShot" is optional.
template <> struct FieldCodec<UIEventHandler>
{
    struct Parsed
    {
        std::optional<std::string> target;
        std::string method;
        bool oneShot = false;
    };
    static bool Read(const nlohmann::json& json, Parsed& out, FieldReader& reader);
    static void Apply(const Parsed& parsed, UIEventHandler& out, FieldApply& apply);
    static nlohmann::json Write(const UIEventHandler& value, FieldWriter& writer);
};

} // namespace engine
