/*
 * Builds a screen from its template and ties its life to scene loading. Init subscribes to the
 * loading manager's start and end events as the flags ask, and the handlers compare the scene
 * being loaded with those flags. Both end in DestroyThisUI, which also drops the subscriptions so
 * that a later Init can hook them again.
 */
#include "game/ui/GuiController.h"

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/LocalizeLabel.h"

SceneID GuiController::SceneOfLoad()
{
    if (KSystem* system = KSystem::instance())
        return system->curSceneID;
    if (LoadingManager::IsInstanceValid())
        return LoadingManager::instance()->GetLoadingScene();
    return SceneID::Splash;
}

engine::GameObject* GuiController::Init()
{
    LoadingManager* loading = LoadingManager::instance();
    if (loading) {
        // The flags are read here, so one turned on after Init gets no hook until Init runs again.
        // The Active test prevents a double subscription.
        if ((autoDeactiveOnLoadMap || autoDestroyOnLoad) && !startSub_.Active()) {
            engine::Ref<GuiController> self(this);
            startSub_ = loading->LoadingSceneStart.Subscribe([self] {
                if (GuiController* c = self.Get())
                    c->LoadingSceneStart();
            });
        }
        if (autoDeactiveOnLoadMapEnd && !endSub_.Active()) {
            engine::Ref<GuiController> self(this);
            endSub_ = loading->LoadingSceneEnd.Subscribe([self] {
                if (GuiController* c = self.Get())
                    c->LoadingSceneEnd();
            });
        }
    }
    return guiObject.Get();
}

void GuiController::LoadingSceneStart()
{
    // With the default flags a load of Map destroys the screen, while a load of another scene
    // leaves it.
    if (autoDestroyOnLoad || (SceneOfLoad() == SceneID::Map && autoDeactiveOnLoadMap))
        DestroyThisUI();
}

void GuiController::LoadingSceneEnd()
{
    if (SceneOfLoad() == SceneID::Map && autoDeactiveOnLoadMapEnd)
        DestroyThisUI();
}

void GuiController::DestroyThisUI()
{
    // Hide comes first because overrides may still use the screen's objects, which are gone after
    // DestroyImmediate.
    Hide({});
    if (GuiManager* gui = GuiManager::Existing())
        gui->RemoveGuiObject(this);
    if (engine::GameObject* go = guiObject.Get())
        engine::Component::DestroyImmediate(go);
    guiObject.Reset();
    startSub_.Reset();
    endSub_.Reset();
}

engine::GameObject* GuiController::BuildScreen()
{
    // The two strings are joined as they are, so PrefabPath must end with its slash.
    auto source = engine::Template::Load(PrefabPath + PrefabName);
    if (!source)
        return nullptr;
    engine::GameObject* go = engine::Instantiate(source);
    LocalizeLabel::AttachAll(go);
    guiObject = go;
    return go;
}

SP_REGISTER_COMPONENT(GuiController, "GuiController", engine::Field("PrefabPath", &GuiController::PrefabPath),
                      engine::Field("PrefabName", &GuiController::PrefabName),
                      engine::Field("autoDeactiveOnLoadMap", &GuiController::autoDeactiveOnLoadMap),
                      engine::Field("autoDeactiveOnLoadMapEnd", &GuiController::autoDeactiveOnLoadMapEnd),
                      engine::Field("autoDestroyOnLoad", &GuiController::autoDestroyOnLoad));
