/*
 * Runs lists of widget event handlers and converts single handlers to and from template JSON.
 * UIEvents::Execute calls UIEventHandler::Execute on the valid entries of a snapshot, then edits
 * the live list. Loading takes two steps: Read checks the JSON into a Parsed, then Apply builds
 * the handler and leaves its target to a deferred lookup.
 */
#include "engine/ui/UIEventHandler.h"

#include "engine/scene/RefFields.h"

#include <algorithm>

namespace engine {

bool UIEventHandler::Execute(const MessageArg& arg) const
{
    // A function wins over target and method, and it does not receive `arg`.
    if (call) {
        // A copy: the handler may replace or clear the list that holds it.
        std::function<void()> fn = call;
        fn();
        return true;
    }
    GameObject* object = target.Get();
    if (object == nullptr || method.empty())
        return false;
    object->SendMessage(method, arg, false);
    return true;
}

void UIEvents::Execute(UIEventHandlers& list, const MessageArg& arg, const Component* owner)
{
    if (list.empty())
        return;
    // Watches the owner while handlers run, since the list goes away with it. The const_cast only
    // fits the pointer to Ref's parameter.
    const Ref<Component> ownerRef(const_cast<Component*>(owner));
    // Run a snapshot: handlers may change the list (add, remove, clear) while it runs.
    const UIEventHandlers snapshot = list;
    std::vector<std::size_t> ranOnce;
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        // Checked just before each run, so a handler whose target was destroyed by an earlier one
        // is skipped, and stays listed even if one-shot.
        if (!snapshot[i].IsValid())
            continue;
        snapshot[i].Execute(arg);
        if (snapshot[i].oneShot)
            ranOnce.push_back(i);
    }
    // Without an owner nothing tells whether the list still exists, so the caller must then keep
    // it alive.
    if (ranOnce.empty() || (owner != nullptr && !ownerRef))
        return;
    // Drop the one-shot handlers that ran, if the list still holds them where they were.
    for (auto it = ranOnce.rbegin(); it != ranOnce.rend(); ++it) {
        // Highest index first, so the others stay right: with 0 and 2 to drop, erasing 2 leaves 0
        // where it was.
        const std::size_t i = *it;
        // std::function has no equality between two functions, so only whether one is set is
        // compared.
        if (i < list.size() && list[i].oneShot && list[i].method == snapshot[i].method &&
            list[i].target == snapshot[i].target &&
            static_cast<bool>(list[i].call) == static_cast<bool>(snapshot[i].call))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool UIEvents::IsValid(const UIEventHandlers& list)
{
    return std::any_of(list.begin(), list.end(), [](const UIEventHandler& h) { return h.IsValid(); });
}

void UIEvents::Add(UIEventHandlers& list, std::function<void()> call, bool oneShot)
{
    if (call)
        list.emplace_back(std::move(call), oneShot);
}

void UIEvents::Add(UIEventHandlers& list, GameObject* target, std::string method, bool oneShot)
{
    for (const UIEventHandler& h : list) {
        // `oneShot` is not compared: a repeated add keeps the first entry and its flag.
        if (!h.call && h.target == target && h.method == method)
            return;
    }
    list.emplace_back(target, std::move(method), oneShot);
}

void UIEvents::Set(UIEventHandlers& list, std::function<void()> call)
{
    // An empty `call` is ignored by Add, so passing one just clears the list.
    list.clear();
    Add(list, std::move(call));
}

bool UIEvents::Remove(UIEventHandlers& list, const GameObject* target, std::string_view method)
{
    const auto before = list.size();
    std::erase_if(list,
                  [&](const UIEventHandler& h) { return !h.call && h.target.Get() == target && h.method == method; });
    return list.size() != before;
}

bool FieldCodec<UIEventHandler>::Read(const nlohmann::json& json, Parsed& out, FieldReader& reader)
{
    if (!json.is_object())
        return reader.Fail("expected a handler {\"target\": path, \"method\": name}");
    out = Parsed{};
    // A missing or null target leaves the optional empty, which is distinct from "", the path of
    // the root.
    if (auto it = json.find("target"); it != json.end() && !it->is_null()) {
        if (!it->is_string())
            return reader.Fail("handler target: expected an object path text or null");
        out.target = it->get<std::string>();
        reader.NoteObjectPath(*out.target);
    }
    auto method = json.find("method");
    if (method == json.end() || !method->is_string() || method->get<std::string>().empty())
        return reader.Fail("handler method: expected a message name");
    out.method = method->get<std::string>();
    if (auto once = json.find("oneShot"); once != json.end()) {
        if (!once->is_boolean())
            return reader.Fail("handler oneShot: expected true or false");
        out.oneShot = once->get<bool>();
    }
    return true;
}

void FieldCodec<UIEventHandler>::Apply(const Parsed& parsed, UIEventHandler& out, FieldApply& apply)
{
    out = UIEventHandler{};
    out.method = parsed.method;
    out.oneShot = parsed.oneShot;
    if (!parsed.target)
        return;
    // The callback writes through a reference, so `out` must stay at the same address until it has
    // run; the path is copied because `parsed` may be gone by then.
    apply.Defer(*parsed.target, [&out, path = *parsed.target](GameObject* target) {
        if (!target)
            detail::LogMissingReferenceTarget(path, true);
        out.target = Ref<GameObject>(target);
    });
}

nlohmann::json FieldCodec<UIEventHandler>::Write(const UIEventHandler& value, FieldWriter& writer)
{
    nlohmann::json json = nlohmann::json::object();
    auto path = writer.PathOf(value.target.Get());
    // Only the message form is stored; `call` has no JSON form.
    json["target"] = path ? nlohmann::json(*path) : nlohmann::json(nullptr);
    json["method"] = value.method;
    if (value.oneShot)
        json["oneShot"] = true;
    return json;
}

} // namespace engine
