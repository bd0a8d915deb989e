#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/ui/UICamera.h"

// An object's name with its parent's, enough to tell which screen holds it.
inline std::string Named(const engine::GameObject& object)
{
    const engine::Transform* parent = object.transform()->parent();
    return parent ? parent->gameObject()->name() + "/" + object.name() : object.name();
}

// Screen points, every 40 pixels over `area` (the whole screen when it is empty), whose tap reaches
// something outside `dialog`, each with what it reaches: none, for a dialog that takes every tap
// on it.
inline std::vector<std::string> TapsPast(const engine::GameObject& dialog, engine::Rect area = {})
{
    if (area.width <= 0.0f || area.height <= 0.0f) {
        const engine::Vector2 size = engine::UICamera::screenSize();
        area = engine::Rect(0.0f, 0.0f, size.x, size.y);
    }
    std::vector<std::string> past;
    for (float y = area.y + 10.0f; y < area.y + area.height; y += 40.0f)
        for (float x = area.x + 10.0f; x < area.x + area.width; x += 40.0f) {
            engine::GameObject* hit = engine::UICamera::RaycastAll(engine::Vector2(x, y));
            if (hit == nullptr || !hit->transform()->IsChildOf(dialog.transform()))
                past.push_back(fmt::format("({}, {}) -> {}", x, y, hit ? Named(*hit) : "nothing"));
        }
    return past;
}
