/*
 * Walks and edits the scene hierarchy and converts small values, without keeping state of its own.
 * Where a helper exists for both GameObject and Transform, the GameObject form unwraps its
 * arguments and calls the Transform form, which does the work. The name searches share NameMatches
 * as their test and recurse over children(), so results come in hierarchy order. The two region
 * checks read the country KSystem holds at the moment of the call, so their answer can change
 * while the game runs.
 */
#include "game/core/GFrameworkUtils.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

#include "engine/core/StringUtil.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"

namespace GFramework {

namespace {

bool EqualChars(char a, char b, bool ignoreCase)
{
    if (!ignoreCase)
        return a == b;
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // signed, so bytes from 128 up have to pass through unsigned char.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool EqualText(std::string_view a, std::string_view b, bool ignoreCase)
{
    // The loop indexes b by a's length, so unequal lengths must end here. Two empty texts are
    // equal.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!EqualChars(a[i], b[i], ignoreCase))
            return false;
    }
    return true;
}

// A child is tested before its own subtree, and that subtree before the next sibling. With
// children A (holding X) and then X, the X inside A is returned, although the other one lies
// higher up.
engine::Transform* FindFirst(engine::Transform* parent, std::string_view name, int options)
{
    for (engine::Transform* child : parent->children()) {
        if (Utils::NameMatches(child->gameObject()->name(), name, options))
            return child;
        if (engine::Transform* found = FindFirst(child, name, options))
            return found;
    }
    return nullptr;
}

void CollectMatches(engine::Transform* parent, std::string_view name, int options, std::vector<engine::Transform*>& out)
{
    for (engine::Transform* child : parent->children()) {
        // The walk goes on below a match, so a matching object nested in another matching object
        // is listed as well, after its ancestor.
        if (Utils::NameMatches(child->gameObject()->name(), name, options))
            out.push_back(child);
        CollectMatches(child, name, options, out);
    }
}

void CollectAll(engine::Transform* parent, std::vector<engine::Transform*>& out)
{
    for (engine::Transform* child : parent->children()) {
        out.push_back(child);
        CollectAll(child, out);
    }
}

// Keeps the order and length of the input; the entries must not be null.
std::vector<engine::GameObject*> Objects(const std::vector<engine::Transform*>& transforms)
{
    std::vector<engine::GameObject*> out;
    out.reserve(transforms.size());
    for (engine::Transform* t : transforms)
        out.push_back(t->gameObject());
    return out;
}

// Prefers the name the component was registered under. An unregistered type falls back to its C++
// class name, cut after the last "::", so game::ui::Panel becomes Panel.
std::string KindName(const engine::Component& component)
{
    if (const engine::ComponentType* type = engine::ComponentRegistry::Global().TypeOf(component))
        return type->name;
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, which is why the deleter is std::free. On failure
    // it returns null, and the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(component).name();
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

using engine::Trim;

} // namespace

// StartWith is tested before EndWith, so it wins when both bits are set. With either bit an empty
// name matches every object, while a whole-name match accepts it only for an object whose name is
// empty.
bool Utils::NameMatches(std::string_view objectName, std::string_view name, int options)
{
    const bool ignoreCase = (options & StringMatchOptions::IgnoreCase) != 0;
    if (options & StringMatchOptions::StartWith)
        return objectName.size() >= name.size() && EqualText(objectName.substr(0, name.size()), name, ignoreCase);
    // The length check must come first, because the unsigned subtraction below would wrap for a
    // name longer than the object's. For "Arm_L" and "_L" the compared part starts at 5 - 2 = 3.
    if (options & StringMatchOptions::EndWith)
        return objectName.size() >= name.size() &&
               EqualText(objectName.substr(objectName.size() - name.size()), name, ignoreCase);
    return EqualText(objectName, name, ignoreCase);
}

engine::Transform* Utils::FindChildByName(engine::Transform* parent, std::string_view name, int options)
{
    return parent ? FindFirst(parent, name, options) : nullptr;
}

engine::GameObject* Utils::FindChildByName(engine::GameObject* parent, std::string_view name, int options)
{
    engine::Transform* found = parent ? FindChildByName(parent->transform(), name, options) : nullptr;
    return found ? found->gameObject() : nullptr;
}

std::vector<engine::Transform*> Utils::FindChildrenByName(engine::Transform* parent, std::string_view name, int options)
{
    std::vector<engine::Transform*> out;
    if (parent)
        CollectMatches(parent, name, options, out);
    return out;
}

std::vector<engine::GameObject*> Utils::FindChildrenByName(engine::GameObject* parent, std::string_view name,
                                                           int options)
{
    return parent ? Objects(FindChildrenByName(parent->transform(), name, options))
                  : std::vector<engine::GameObject*>();
}

std::vector<engine::Transform*> Utils::GetChildrenRecursive(engine::Transform* parent)
{
    std::vector<engine::Transform*> out;
    if (parent)
        CollectAll(parent, out);
    return out;
}

std::vector<engine::GameObject*> Utils::GetChildrenRecursive(engine::GameObject* parent)
{
    return parent ? Objects(GetChildrenRecursive(parent->transform())) : std::vector<engine::GameObject*>();
}

// Leaves the child with the same local numbers under its new parent, so its place in the world may
// change: a local position of (1, 0, 0) is still (1, 0, 0), now measured from the new parent.
void Utils::SetParentPreserveLocal(engine::Transform* parent, engine::Transform* child)
{
    if (!child)
        return;
    // Read before the move and written back after it, so whatever SetParent does to the local
    // values is overwritten.
    const engine::Vector3 position = child->localPosition();
    const engine::Vector3 scale = child->localScale();
    const engine::Quaternion rotation = child->localRotation();
    child->SetParent(parent, true);
    child->localPosition(position);
    child->localScale(scale);
    child->localRotation(rotation);
}

void Utils::SetParentPreserveLocal(engine::GameObject* parent, engine::GameObject* child)
{
    SetParentPreserveLocal(parent ? parent->transform() : nullptr, child ? child->transform() : nullptr);
}

void Utils::SetParent(engine::Transform* parent, engine::Transform* child, int options)
{
    if (!child)
        return;
    if (options & SetParentOptions::PreserveLocalTransform)
        SetParentPreserveLocal(parent, child);
    else
        child->SetParent(parent, true);
    // The parent's layer goes to the child and its whole subtree. With a null parent there is no
    // layer to take, and the subtree keeps the layers it has.
    if ((options & SetParentOptions::SetParentLayer) && parent)
        SetLayerTree(child, parent->gameObject()->layer());
}

void Utils::SetParent(engine::GameObject* parent, engine::GameObject* child, int options)
{
    SetParent(parent ? parent->transform() : nullptr, child ? child->transform() : nullptr, options);
}

// Unlike the searches, this includes the root itself.
void Utils::SetLayerTree(engine::Transform* root, int layer)
{
    if (!root)
        return;
    root->gameObject()->layer(layer);
    for (engine::Transform* child : root->children())
        SetLayerTree(child, layer);
}

void Utils::SetLayerTree(engine::GameObject* root, int layer)
{
    SetLayerTree(root ? root->transform() : nullptr, layer);
}

void Utils::DestroyAllChildren(engine::Transform* parent)
{
    if (!parent)
        return;
    // Taken as a list first: destroying changes the children.
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children)
        engine::Component::Destroy(child->gameObject());
}

void Utils::DestroyAllChildren(engine::GameObject* parent)
{
    DestroyAllChildren(parent ? parent->transform() : nullptr);
}

// Looks at direct children only, by exact and case-sensitive name; every child with that name
// goes, not just the first. The list is copied because destroying may change it.
void Utils::DestroyAllChildrenByName(engine::GameObject* parent, std::string_view name)
{
    if (!parent)
        return;
    const std::vector<engine::Transform*> children = parent->transform()->children();
    for (engine::Transform* child : children) {
        if (child->gameObject()->name() == name)
            engine::Component::Destroy(child->gameObject());
    }
}

// Climbs from the object to the root and puts each name in front, giving "/Root/Arm/Hand". A null
// object gives an empty path.
std::string Utils::GetSceneObjectFullName(const engine::GameObject* object)
{
    std::string path;
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        path = "/" + t->gameObject()->name() + path;
    return path;
}

// The ancestor's own name is left out. For Hand under Root/Arm, the ancestor Root gives
// "Arm/Hand", Hand itself gives an empty path, and an unrelated or null ancestor gives the full
// "/Root/Arm/Hand".
std::string Utils::GetSceneObjectRelativeName(const engine::GameObject* object, const engine::GameObject* ancestor)
{
    if (!object)
        return {};
    const engine::Transform* stop = ancestor ? ancestor->transform() : nullptr;
    const engine::Transform* current = object->transform();
    std::string path;
    while (current && current != stop) {
        path = path.empty() ? current->gameObject()->name() : current->gameObject()->name() + "/" + path;
        current = current->parent();
    }
    // The walk reached the root: the ancestor was none or not an ancestor.
    if (!current)
        path = "/" + path;
    return path;
}

// A component reads as its object's path, a bar and its kind, such as "/Root/Arm|Panel"; a game
// object as the path alone. Null or any other object type gives an empty string, since both casts
// then yield null.
std::string Utils::GetObjectFullName(const engine::Object* object)
{
    if (const auto* component = dynamic_cast<const engine::Component*>(object))
        return GetSceneObjectFullName(component->gameObject()) + "|" + KindName(*component);
    if (const auto* go = dynamic_cast<const engine::GameObject*>(object))
        return GetSceneObjectFullName(go);
    return {};
}

bool Utils::ParseAsBool(std::string_view text)
{
    if (text.empty())
        return false;
    const std::string_view trimmed = Trim(text);
    if (trimmed == "1")
        return true;
    return EqualText(trimmed, "true", true);
}

engine::Color Utils::ColorFromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

engine::Color Utils::ColorFromInt(int argb)
{
    // Unsigned, so the shifts bring in zeros, and each uint8_t cast keeps just the lowest byte.
    // 0x80FF0000 gives alpha 128 / 255, about 0.5, and red 1.
    const auto v = static_cast<uint32_t>(argb);
    return ColorFromBytes(static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v),
                          static_cast<uint8_t>(v >> 24));
}

// Element 0 is written leftmost: {true, false, false} gives "100".
std::string Utils::BitFieldDisplay(const std::vector<bool>& bits, bool)
{
    std::string out;
    out.reserve(bits.size());
    for (bool bit : bits)
        out.push_back(bit ? '1' : '0');
    return out;
}

// Each line is followed by a backslash and the letter n, the last one too even if nothing ended
// it, so "a" and "a\n" give the same result. Empty text stays empty.
std::string Utils::EscapeTextForJavascript(std::string_view text)
{
    // Line by line as a text reader reads them: "\n", "\r" and "\r\n" end a line.
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            out.append(text.substr(at));
            out += "\\n";
            break;
        }
        out.append(text.substr(at, end - at));
        out += "\\n";
        at = end + 1;
        // Steps over the second half of "\r\n", which would otherwise count as an extra empty
        // line. In "a\r\nb", end is 1 and the next line starts at 3.
        if (text[end] == '\r' && at < text.size() && text[at] == '\n')
            ++at;
    }
    return out;
}

// Callers chain tweens by passing each result in as the next currentDelay. With a delay of 0.5, a
// duration of 0.3 and an offset of -0.1, the next one starts at 0.7.
float Utils::UpdateTweenerDelay(engine::UITweener& tweener, float currentDelay, float delayOffset, bool updateDelay)
{
    if (!tweener.gameObject()->activeSelf())
        return currentDelay;
    // Set before the tweener is rewound and played, so that this run already uses the new delay.
    tweener.delay = currentDelay;
    tweener.ResetToBeginning();
    tweener.PlayForward();
    return updateDelay ? tweener.duration + currentDelay + delayOffset : currentDelay;
}

engine::Camera* Utils::FindCameraForLayer(int layer)
{
    for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>()) {
        if (camera->SeesLayer(layer))
            return camera;
    }
    return nullptr;
}

std::shared_ptr<engine::Mesh> Utils::CloneMesh(const engine::Mesh* mesh)
{
    if (!mesh)
        return nullptr;
    auto copy = std::make_shared<engine::Mesh>();
    copy->vertices(mesh->vertices());
    copy->triangles(mesh->triangles());
    copy->uv(mesh->uv());
    copy->uv2 = mesh->uv2;
    copy->normals(mesh->normals());
    copy->tangents = mesh->tangents;
    copy->colors = mesh->colors;
    copy->bindposes = mesh->bindposes;
    copy->boneWeights = mesh->boneWeights;
    copy->subMeshCount = mesh->subMeshCount;
    // Has to follow the vertex assignment, since the bounds are computed from the copied vertices.
    copy->RecalculateBounds();
    copy->name = mesh->name;
    return copy;
}

namespace {

// The pointer refers to a field of the live KSystem, so use it at once and do not store it. Null
// means there is no KSystem.
const std::string* DetectedCountry()
{
    const KSystem* system = KSystem::instance();
    return system ? &system->countryAutoDetect : nullptr;
}

} // namespace

bool Utils::is_JP_KR()
{
    const std::string* country = DetectedCountry();
    return country && (*country == "JP" || *country == "KR");
}

bool Utils::isThailand()
{
    const std::string* country = DetectedCountry();
    return country && *country == "TH";
}

} // namespace GFramework
