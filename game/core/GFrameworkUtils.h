#pragma once

// GFramework::Utils: the game framework's helpers for the scene hierarchy (search by name,
// re-parenting, layer trees, destroying children, paths for logs, component look-ups) and for
// plain values (booleans and numbers from text, colours, arrays). In the game itself the
// staggered tween delays of the offer dialogs and the relative paths of dropped body parts are
// what is used; the rest completes the framework.

#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "game/core/CDebug.h"

namespace engine {
class Camera;
class Mesh;
class UITweener;
} // namespace engine

namespace GFramework {

// Bits: StartWith 1, else EndWith 2, else the whole name; IgnoreCase 4 compares ASCII letters
// without case (ordinal otherwise).
// Options are bit sets: StringMatchOptions::StartWith | StringMatchOptions::IgnoreCase.
struct StringMatchOptions
{
    enum Value : int
    {
        Full = 0,
        StartWith = 1,
        EndWith = 2,
        IgnoreCase = 4,
    };
};

struct SetParentOptions
{
    enum Value : int
    {
        None = 0,
        PreserveLocalTransform = 1,
        SetParentLayer = 2,
    };
};

class Utils
{
public:
    static bool NameMatches(std::string_view objectName, std::string_view name, int options);

    // --- hierarchy search: descendants only (never the parent itself), depth first, pre-order
    static engine::Transform* FindChildByName(engine::Transform* parent, std::string_view name,
                                              int options = StringMatchOptions::Full);
    static engine::GameObject* FindChildByName(engine::GameObject* parent, std::string_view name,
                                               int options = StringMatchOptions::Full);
    static std::vector<engine::Transform*> FindChildrenByName(engine::Transform* parent, std::string_view name,
                                                              int options = StringMatchOptions::Full);
    static std::vector<engine::GameObject*> FindChildrenByName(engine::GameObject* parent, std::string_view name,
                                                               int options = StringMatchOptions::Full);
    static std::vector<engine::Transform*> GetChildrenRecursive(engine::Transform* parent);
    static std::vector<engine::GameObject*> GetChildrenRecursive(engine::GameObject* parent);

    // The first T of the transform's object and of every descendant's, the transform first.
    template <typename T> static std::vector<T*> GetComponentsInChildrenRecursive(engine::Transform* root)
    {
        std::vector<T*> found;
        if (!root)
            return found;
        if (T* t = root->gameObject()->GetComponent<T>())
            found.push_back(t);
        for (engine::Transform* child : GetChildrenRecursive(root)) {
            if (T* t = child->gameObject()->GetComponent<T>())
                found.push_back(t);
        }
        return found;
    }
    // The first T on the object, else on its parent, and so on up to the root (inactive too).
    template <typename T> static T* GetComponentInParent(engine::GameObject* object)
    {
        for (engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
            if (T* found = t->gameObject()->GetComponent<T>())
                return found;
        }
        return nullptr;
    }
    template <typename T> static T* GetComponentInParent(engine::Component* component)
    {
        return component ? GetComponentInParent<T>(component->gameObject()) : nullptr;
    }
    // The T of the first object with the tag; without such an object the tag is logged.
    template <typename T> static T* GetComponent(std::string_view tag)
    {
        engine::GameObject* go = engine::GameObject::FindWithTag(tag);
        if (!go) {
            engine::Log::Warning("No object with the tag {}", tag);
            return nullptr;
        }
        return go->GetComponent<T>();
    }
    template <typename T> static std::vector<T*> FindObjectsOfType() { return engine::FindObjectsOfType<T>(); }

    // --- hierarchy changes
    static void SetParentPreserveLocal(engine::Transform* parent, engine::Transform* child);
    static void SetParentPreserveLocal(engine::GameObject* parent, engine::GameObject* child);
    static void SetParent(engine::Transform* parent, engine::Transform* child, int options);
    static void SetParent(engine::GameObject* parent, engine::GameObject* child, int options);
    static void SetLayerTree(engine::Transform* root, int layer);
    static void SetLayerTree(engine::GameObject* root, int layer);
    // Destroyed at the end of the frame (the game never runs inside an editor).
    static void DestroyAllChildren(engine::Transform* parent);
    static void DestroyAllChildren(engine::GameObject* parent);
    static void DestroyAllChildrenByName(engine::GameObject* parent, std::string_view name);
    template <typename T> static void DestroyComponent(engine::GameObject* object)
    {
        if (T* c = object ? object->GetComponent<T>() : nullptr)
            engine::Component::Destroy(c);
    }
    template <typename T> static T* FindOrAddComponent(engine::GameObject* object)
    {
        T* c = object ? object->GetComponent<T>() : nullptr;
        if (!c && object) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                c = object->AddComponent<T>();
        }
        if (!c)
            CDebug::LogWarning("FindOrAddComponent: " + engine::detail::ShortTypeName<T>() + " component is not found");
        return c;
    }

    // --- paths for logs
    static std::string GetSceneObjectFullName(const engine::GameObject* object);
    static std::string GetSceneObjectRelativeName(const engine::GameObject* object, const engine::GameObject* ancestor);
    static std::string GetObjectFullName(const engine::Object* object);

    // --- values
    // False for no or empty text, true for "1" (blanks around it allowed), else true/false in any
    // letter case with blanks around; false when unreadable.
    static bool ParseAsBool(std::string_view text);
    static bool ParseAsBool(const std::string* text) { return text && ParseAsBool(std::string_view(*text)); }
    // Float and int in the invariant form, bool by ParseAsBool, text as it is, an enumeration by
    // its number. Nothing for an empty or unreadable text.
    template <typename T> static std::optional<T> ParseStringToValue(std::string_view text);
    static bool ColorEqual(const engine::Color& a, const engine::Color& b) { return a == b; }
    static engine::Color ColorFromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // ARGB: alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
    static engine::Color ColorFromInt(int argb);
    static std::string BitFieldDisplay(const std::vector<bool>& bits, bool fullDisplay = false);
    template <typename T> static std::vector<T> AppendArray(const std::vector<T>* array, const T& element)
    {
        std::vector<T> out = array ? *array : std::vector<T>();
        out.push_back(element);
        return out;
    }
    // Every element of the first has a match in the second (multiplicity is not compared).
    template <typename T>
    static bool IsArrayTheSameIgnoreOrder(const std::vector<T>* a, const std::vector<T>* b,
                                          const std::function<bool(const T&, const T&)>& comparer)
    {
        if (!a && !b)
            return true;
        if (!a || !b || a->size() != b->size())
            return false;
        for (const T& x : *a) {
            bool matched = false;
            for (const T& y : *b) {
                if (comparer(x, y)) {
                    matched = true;
                    break;
                }
            }
            if (!matched)
                return false;
        }
        return true;
    }
    static std::string EscapeTextForJavascript(std::string_view text);

    // --- UI tweens and web
    // Starts an active tweener after currentDelay; with updateDelay answers when the next one
    // should start (its end plus delayOffset). An inactive tweener adds nothing.
    static float UpdateTweenerDelay(engine::UITweener& tweener, float currentDelay, float delayOffset,
                                    bool updateDelay);
    // The first active camera of the loaded scenes that sees `layer` (taken modulo 32).
    static engine::Camera* FindCameraForLayer(int layer);
    // A copy of every array of the mesh, its sub-mesh count and name, with fresh bounds;
    // nullptr for no mesh.
    static std::shared_ptr<engine::Mesh> CloneMesh(const engine::Mesh* mesh);

    // --- Regions, by the country the IP look-up answered (KSystem.countryAutoDetect, exact
    // upper-case codes); false before the answer and without a central object.
    static bool is_JP_KR();
    static bool isThailand();

    static bool IsWebPlayer() { return false; }
    static void DownloadText(const std::string&) {}
    static void DownloadImagePNG(const std::string&) {}
    static void OpenBrowserPopup(const std::string&) {}
};

template <typename T> std::optional<T> Utils::ParseStringToValue(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ParseAsBool(text);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        using Number = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>;
        typename Number::type value{};
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size())
            return std::nullopt;
        return static_cast<T>(value);
    } else {
        CDebug::LogWarning(engine::detail::ShortTypeName<T>() + ": " + std::string(text));
        return std::nullopt;
    }
}

} // namespace GFramework
