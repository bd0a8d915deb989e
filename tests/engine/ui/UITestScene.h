#pragma once

#include "engine/core/Core.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <string>
#include <vector>

namespace engine::testing {

// Writes the touch messages its object gets into a shared log as "name.Message(arg)".
class MessageLog : public Component
{
public:
    explicit MessageLog(std::vector<std::string>* log = nullptr) : log_(log)
    {
        for (const char* name : {"OnClick", "OnDoubleClick", "OnDragStart", "OnDragEnd"})
            RegisterMessage(name, [this, name](const MessageArg&) { Note(name); });
        for (const char* name : {"OnPress", "OnHover", "OnSelect"}) {
            RegisterMessage(name, [this, name](const MessageArg& arg) {
                const bool* value = MessageValue<bool>(arg);
                Note(std::string(name) + (value && *value ? "(true)" : "(false)"));
            });
        }
        RegisterMessage("OnDrag", [this](const MessageArg& arg) {
            const Vector2* delta = MessageValue<Vector2>(arg);
            Note("OnDrag(" +
                 (delta ? std::to_string(static_cast<int>(delta->x)) + "," + std::to_string(static_cast<int>(delta->y))
                        : std::string("?")) +
                 ")");
        });
    }
    void Note(const std::string& what)
    {
        if (log_)
            log_->push_back(name() + "." + what);
    }

private:
    std::vector<std::string>* log_;
};

// A UI root scaled for 1280 x 720 with its camera, as screens are built under.
struct UIScene
{
    World world;
    GameObject* root = nullptr;
    UIRoot* uiRoot = nullptr;
    UICamera* camera = nullptr;
    std::vector<std::string> log;

    UIScene()
    {
        root = world.CreateObject("UI Root");
        uiRoot = root->AddComponent<UIRoot>();
        GameObject* cameraObject = world.CreateObject("Camera", root->transform());
        camera = cameraObject->AddComponent<UICamera>();
        UICamera::genericEventHandler.Reset();
        UICamera::selectedObject.Reset();
        UICamera::hoveredObject.Reset();
    }

    // A widget of w x h virtual pixels at (x, y) under `parent` (the root by default), with a
    // collider and a message log.
    GameObject* Touchable(const std::string& name, float x, float y, int w, int h, int depth,
                          GameObject* parent = nullptr)
    {
        GameObject* go = world.CreateObject(name, (parent ? parent : root)->transform());
        go->transform()->localPosition(Vector3(x, y, 0.0f));
        auto* widget = go->AddComponent<UIWidget>();
        widget->SetDimensions(w, h);
        widget->depth(depth);
        auto* box = go->AddComponent<UIBoxCollider>();
        box->size = Vector3(static_cast<float>(w), static_cast<float>(h), 0.0f);
        go->AddComponent<MessageLog>(&log);
        return go;
    }

    GameObject* Plain(const std::string& name, GameObject* parent = nullptr)
    {
        return world.CreateObject(name, (parent ? parent : root)->transform());
    }

    // Screen pixels of a virtual point under the root (the camera looks at the root's origin).
    static Vector2 Screen(float x, float y) { return Vector2(640.0f + x, 360.0f + y); }

    void Step(int frames = 1, double seconds = 0.25)
    {
        for (int i = 0; i < frames; ++i)
            world.Step(seconds);
    }
};

} // namespace engine::testing
