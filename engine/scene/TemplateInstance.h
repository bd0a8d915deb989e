#pragma once

// Building objects from templates (see Template.h for the format).
//
// The whole tree is built inside the world's construction scope: every object, component and
// field value first, then the object references by path (to objects of the new instance), and
// only then OnCreated/OnEnabled for the objects that are active in the hierarchy, as the core
// does for any tree it builds.

#include "engine/core/World.h"
#include "engine/scene/Template.h"

#include <memory>

namespace engine {

// A new instance under `parent` (its local pose from the template), or a root of the active
// scene. nullptr when there is no current world.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
// A new root instance (or under `parent`) at this world position and rotation.
GameObject* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// The same through a loaded template; nullptr (logged) when `source` is null.
GameObject* Instantiate(const std::shared_ptr<const Template>& source, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<const Template>& source, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);

// Builds the objects of `node` (with its subtree) under `parent`, or as a root of `scene`,
// applying field values and deferring object references into `apply`. The caller holds a
// construction scope and resolves `apply` once everything it builds exists.
GameObject* BuildObjectTree(World& world, const TemplateNode& node, Transform* parent, Scene* scene, FieldApply& apply);

// The description of a live object tree in the template format: name, tag, layer, active
// flag, local transform (rotation as Euler degrees), the registered components with every
// field, and the children. Object references are written as paths from `root`. Unregistered
// components are left out.
nlohmann::json DescribeObjectTree(const GameObject& root,
                                  const ComponentRegistry& registry = ComponentRegistry::Global());
// One object of a tree, with references written through `writer`.
nlohmann::json DescribeObject(const GameObject& object, FieldWriter& writer,
                              const ComponentRegistry& registry = ComponentRegistry::Global());

} // namespace engine
