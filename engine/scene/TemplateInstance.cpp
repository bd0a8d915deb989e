/*
 * Builds live objects from parsed nodes, and writes live objects back out as JSON in the template
 * format. The Instantiate functions lead to InstantiateAt, which opens a construction scope,
 * builds the tree depth first and then resolves the object references collected on the way.
 * BuildNode and BuildInstance call each other, so each included template has its own FieldApply,
 * resolved as soon as its own tree stands. DescribeObjectTree goes the other way, recursing over
 * the children with one shared writer.
 */
#include "engine/scene/TemplateInstance.h"

#include "engine/log/Log.h"

namespace engine {

namespace {

// The object's own values from its description.
void ApplyValues(GameObject& object, const TemplateNode& node)
{
    // The root of an included template passes here twice: first with that template's values, then
    // with those of the node that includes it. Setting everything again loses nothing, because
    // ParseInto started the including node from the template's values.
    object.name(node.name);
    object.tag(node.tag);
    object.layer(node.layer);
    Transform* transform = object.transform();
    transform->localPosition(node.position);
    transform->localRotation(node.rotation);
    transform->localScale(node.scale);
    if (object.activeSelf() != node.active)
        object.SetActive(node.active);
}

void AddComponents(GameObject& object, const TemplateNode& node, FieldApply& apply)
{
    for (const TemplateNode::ComponentEntry& entry : node.components) {
        Component* component = entry.type->create(object);
        if (!component) {
            // One component that cannot be created is logged and skipped; the rest of the tree is
            // still built.
            Log::Error("Template: could not add a \"{}\" to \"{}\"", entry.type->name, object.name());
            continue;
        }
        // The owner is set only while this component's setters run, so what they put into `apply`
        // is tied to the right component.
        apply.SetOwner(component);
        for (const FieldInfo::Setter& setter : entry.setters)
            setter(*component, apply);
        apply.SetOwner(nullptr);
        if (!entry.enabled)
            component->enabled(false);
    }
}

GameObject* BuildNode(World& world, const TemplateNode& node, Transform* parent, Scene* scene, FieldApply& apply);

GameObject* BuildInstance(World& world, const Template& source, Transform* parent, Scene* scene)
{
    // References inside the included template are relative to its own root.
    GameObject* made = nullptr;
    // Captures `made` by reference because it is still null here. It is assigned once the tree is
    // built, so ResolveAll must come after that and before this function returns.
    FieldApply inner([&made](std::string_view path) -> GameObject* {
        if (path.empty())
            return made;
        Transform* found = made->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    });
    made = BuildNode(world, source.root(), parent, scene, inner);
    inner.ResolveAll();
    return made;
}

GameObject* BuildNode(World& world, const TemplateNode& node, Transform* parent, Scene* scene, FieldApply& apply)
{
    GameObject* object = nullptr;
    if (node.instanceOf) {
        object = BuildInstance(world, *node.instanceOf, parent, scene);
    } else {
        // A scene counts only for an object without a parent. Children are built with a null scene
        // and go under their parent.
        object =
            (scene && !parent) ? world.CreateObjectInScene(node.name, scene) : world.CreateObject(node.name, parent);
    }
    // For an instance, the included tree already exists with its components and children. This
    // node's own are therefore added after them, the order that TemplateParser::ChildNamed
    // searches in.
    ApplyValues(*object, node);
    AddComponents(*object, node, apply);
    for (const TemplateNode& child : node.children)
        BuildNode(world, child, object->transform(), nullptr, apply);
    return object;
}

// `position` and `rotation` are either both given or both null; only `position` is tested before
// both are read.
GameObject* InstantiateAt(const Template& source, Transform* parent, const Vector3* position,
                          const Quaternion* rotation)
{
    World* world = World::Current();
    if (!world) {
        Log::Error("Template: cannot instantiate \"{}\" without a world", source.path());
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        // The scope closes at the end of this block. The pose and the references are set before
        // that, so that OnCreated and OnEnabled find a complete tree.
        World::ConstructionScope scope(*world);
        GameObject* made = nullptr;
        FieldApply apply([&made](std::string_view path) -> GameObject* {
            if (path.empty())
                return made;
            Transform* found = made->transform()->Find(path);
            return found ? found->gameObject() : nullptr;
        });
        made = BuildObjectTree(*world, source.root(), parent, nullptr, apply);
        // Replaces the root's pose from the template with a world pose, whatever the parent. The
        // scale stays as the template has it.
        if (position) {
            made->transform()->position(*position);
            made->transform()->rotation(*rotation);
        }
        apply.ResolveAll();
        root = made;
    }
    return root;
}

} // namespace

GameObject* BuildObjectTree(World& world, const TemplateNode& node, Transform* parent, Scene* scene, FieldApply& apply)
{
    return BuildNode(world, node, parent, scene, apply);
}

GameObject* Instantiate(const Template& source, Transform* parent)
{
    return InstantiateAt(source, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation, Transform* parent)
{
    return InstantiateAt(source, parent, &position, &rotation);
}

GameObject* Instantiate(const std::shared_ptr<const Template>& source, Transform* parent)
{
    if (!source) {
        Log::Error("Template: instantiating a template that did not load");
        return nullptr;
    }
    return Instantiate(*source, parent);
}

GameObject* Instantiate(const std::shared_ptr<const Template>& source, const Vector3& position,
                        const Quaternion& rotation, Transform* parent)
{
    if (!source) {
        Log::Error("Template: instantiating a template that did not load");
        return nullptr;
    }
    return Instantiate(*source, position, rotation, parent);
}

// An included template is not written as "template": its objects appear as ordinary children with
// their current values.
nlohmann::json DescribeObject(const GameObject& object, FieldWriter& writer, const ComponentRegistry& registry)
{
    nlohmann::json json;
    json["name"] = object.name();
    json["tag"] = object.tag();
    json["layer"] = object.layer();
    json["active"] = object.activeSelf();
    const Transform* transform = object.transform();
    // Vectors hold no object references, so this writer needs no root to make paths from.
    FieldWriter plain(nullptr);
    json["transform"] = {
        {"position", FieldCodec<Vector3>::Write(transform->localPosition(), plain)},
        {"rotation", FieldCodec<Vector3>::Write(transform->localEulerAngles(), plain)},
        {"scale", FieldCodec<Vector3>::Write(transform->localScale(), plain)},
    };
    nlohmann::json components = nlohmann::json::array();
    for (Component* component : object.GetAllComponents()) {
        const ComponentType* type = registry.TypeOf(*component);
        if (!type)
            continue;
        nlohmann::json fields = nlohmann::json::object();
        for (const FieldInfo* field : registry.AllFields(*type))
            fields[field->name] = field->write(*component, writer);
        components.push_back({{"type", type->name}, {"enabled", component->enabled()}, {"fields", std::move(fields)}});
    }
    json["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (const Transform* child : transform->children())
        children.push_back(DescribeObject(*child->gameObject(), writer, registry));
    json["children"] = std::move(children);
    return json;
}

nlohmann::json DescribeObjectTree(const GameObject& root, const ComponentRegistry& registry)
{
    // One writer serves the whole tree, so references found deep in it are still written as paths
    // from the top object.
    FieldWriter writer(&root);
    return DescribeObject(root, writer, registry);
}

} // namespace engine
