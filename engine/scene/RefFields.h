#pragma once

// Object references as serialisable fields: Ref<GameObject>, Ref<Transform> and Ref<T> of a
// component type. In JSON a reference is a path text from the root of the same tree ("" is the
// root, "Body/Gun" a descendant) or null. It resolves once the new tree is complete, to the
// object, its transform, or its first component that is a T.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

#include <type_traits>

namespace engine {

namespace detail {

void LogMissingReferenceTarget(std::string_view path, bool objectMissing);

template <typename T> T* ReferenceTarget(GameObject& object)
{
    if constexpr (std::is_same_v<T, GameObject>)
        return &object;
    else if constexpr (std::is_same_v<T, Transform>)
        return object.transform();
    else
        return object.GetComponent<T>();
}

template <typename T> const GameObject* ReferencedObject(const T* target)
{
    if (!target)
        return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        return target;
    else
        return target->gameObject();
}

} // namespace detail

template <typename T> struct FieldCodec<Ref<T>>
{
    static_assert(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>,
                  "a reference field holds a GameObject, a Transform or a component");
    // The path, or nothing for a null reference.
    using Parsed = std::optional<std::string>;

    static bool Read(const nlohmann::json& json, Parsed& out, FieldReader& reader)
    {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        if (!json.is_string())
            return reader.Fail("expected an object path text or null");
        out = json.get<std::string>();
        reader.NoteObjectPath(*out);
        return true;
    }
    static void Apply(const Parsed& parsed, Ref<T>& out, FieldApply& apply)
    {
        out.Reset();
        if (!parsed)
            return;
        apply.Defer(*parsed, [&out, path = *parsed](GameObject* target) {
            T* resolved = target ? detail::ReferenceTarget<T>(*target) : nullptr;
            if (!resolved)
                detail::LogMissingReferenceTarget(path, target == nullptr);
            out = Ref<T>(resolved);
        });
    }
    static nlohmann::json Write(const Ref<T>& value, FieldWriter& writer)
    {
        auto path = writer.PathOf(detail::ReferencedObject<T>(value.Get()));
        return path ? nlohmann::json(*path) : nlohmann::json(nullptr);
    }
};

} // namespace engine
