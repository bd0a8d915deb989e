#pragma once

// Templates (prefabs): object trees described in JSON, loaded by resource path and cached.
//
// "Prefab/UI/MessageBox" is content/Prefab/UI/MessageBox.json (or the asset "MessageBox" of a
// loaded bundle). The file is one object description, the root of the tree:
//
//   {
//     "name": "MessageBox",          optional; default "GameObject"
//     "tag": "Untagged",             optional; default "Untagged"
//     "layer": 5,                    optional; 0..31, default 0
//     "active": true,                optional; the object's own active flag, default true
//     "transform": {                 optional; local to the parent
//       "position": [0, 0, 0],       default [0, 0, 0]
//       "rotation": [0, 90, 0],      Euler degrees (z, then x, then y), or [x, y, z, w]
//       "scale": [1, 1, 1]           default [1, 1, 1]
//     },
//     "components": [                optional; in order, each of a registered type
//       { "type": "Mover",           the registered type name
//         "enabled": true,           optional; default true
//         "fields": {                optional; registered fields only (see Fields.h for the
//           "speed": 3.5,            value formats)
//           "target": "Body/Gun"     an object reference: a path from the template's root
//         } }
//     ],
//     "children": [ { ... } ]        optional; object descriptions, in order
//   }
//
// An object may be an instance of another template: { "template": "Prefab/UI/Button", ... }
// builds that template's tree in its place. The other members then change the instance: name,
// tag, layer, active and each transform member replace the template root's values, while
// components and children are added after the template's own. References inside the other
// template stay relative to its root; references of this file may point into the instance
// ("Panel/Button/Label"). A template that includes itself, directly or not, is an error.
//
// Unknown members, unknown component types, unknown fields, values of the wrong format and
// object references to paths that are not in the tree are errors, and so are objects nested
// more than 64 deep. An error names the file and the place ("Prefab/UI/MessageBox:
// MessageBox/Panel/Button components[0] (Mover).speed: expected a number"), is logged, and the
// template does not load, so nothing is instantiated from it.
//
// Reference paths: "" is the root itself, "A/B" is the child A of the root and its child B;
// references resolve to the new instance's objects (never the template's), after the whole
// tree is built. A reference to an object holds that object (Ref<GameObject>), its transform
// (Ref<Transform>) or its first component of the field's type (Ref<Mover>; empty, and logged,
// when it has none).

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/ComponentRegistry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// One object of a parsed description.
struct TemplateNode
{
    struct ComponentEntry
    {
        const ComponentType* type = nullptr;
        bool enabled = true;
        std::vector<FieldInfo::Setter> setters;
    };

    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
    std::vector<ComponentEntry> components;
    std::vector<TemplateNode> children;
    // Scene roots only: the tree moves to the persistent scene when its scene activates.
    bool keepAcrossLoads = false;
    // An instance of another template: that template's tree is built first (its references
    // resolve within it), then this node's values replace the root's and its components and
    // children are added. The values above start as the template root's.
    std::shared_ptr<const Template> instanceOf;
};

// Parses object descriptions into nodes. `source` names the file in errors.
class TemplateParser
{
public:
    // Deepest nesting of objects (and of templates including templates) a description may have.
    static constexpr int kMaxDepth = 64;

    TemplateParser(std::string source, const ComponentRegistry& registry = ComponentRegistry::Global());

    // Parses one object description (and its children); nothing when something is wrong.
    // `where` names it in errors (default: its own name); a scene root may also carry
    // "keepAcrossLoads".
    std::optional<TemplateNode> ParseNode(const nlohmann::json& json, std::string where = {}, bool sceneRoot = false);
    // Checks the object references collected so far against the roots they are relative to
    // (`roots` are the objects whose names start a path; a template has one root that the
    // path "" names).
    bool CheckReferences(const std::vector<const TemplateNode*>& roots, bool singleRoot);

    // "Prefab/X: where: what".
    const std::string& Error() const { return error_; }
    bool Failed() const { return !error_.empty(); }
    bool Fail(std::string_view where, std::string_view what);

    // Text from a resource, parsed as JSON; nothing (with the error set) when it is not JSON.
    std::optional<nlohmann::json> ParseJson(std::string_view text);

    // Finds the node a reference path names below `root` ("" is the root); nullptr when absent.
    static const TemplateNode* FindNode(const TemplateNode& root, std::string_view path);
    // The first child of that name, an instance's template children first.
    static const TemplateNode* ChildNamed(const TemplateNode& node, std::string_view name);

private:
    bool ParseInto(const nlohmann::json& json, TemplateNode& node, const std::string& where, bool sceneRoot = false,
                   int depth = 0);
    bool ParseTransform(const nlohmann::json& json, TemplateNode& node, const std::string& where);
    bool ParseComponent(const nlohmann::json& json, TemplateNode::ComponentEntry& entry, const std::string& where);

    std::string source_;
    const ComponentRegistry& registry_;
    FieldReader reader_;
    std::string error_;
};

// A loaded template. Instances are built with Instantiate (TemplateInstance.h).
class Template
{
public:
    // Loads the template at a resource path, or answers the cached one; nullptr (logged, not
    // cached) when it is missing or wrong.
    static std::shared_ptr<const Template> Load(std::string_view path);
    // Parses a template from its JSON text (tests, tools); `path` names it in errors.
    static std::shared_ptr<const Template> Parse(std::string_view text, std::string_view path, std::string& error);
    // Forgets the cached templates; those in use stay alive. Happens by itself when a resource
    // provider is added or removed or the content root moves.
    static void ClearCache();

    const std::string& path() const { return path_; }
    const TemplateNode& root() const { return root_; }

private:
    std::string path_;
    TemplateNode root_;
};

} // namespace engine
