/*
 * Keeps a small population of clouds drifting over the map. The first frame loads the cloud
 * template and notes where the view camera starts; each later frame tops the container up to
 * MAX_CLOUD and shifts the whole layer against the camera's movement. The container's child count
 * is the only record of live clouds, so a cloud destroyed at the end of its tween is what makes
 * room for the next one.
 */
#include "game/map/Enviroment_Cloud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"

void Enviroment_Cloud::OnFirstFrame()
{
    CloudTemplate = engine::Template::Load("Prefab/Map/Cloud");
    if (engine::Transform* camera = ViewCamera.Get())
        CameraPos = camera->localPosition();
}

void Enviroment_Cloud::FrameUpdate()
{
    GenerateCloud();
    // The layer sits at the negated camera offset from its starting point: a camera moved 30 to
    // the right puts the layer at -30. This overwrites the layer's own local position.
    if (engine::Transform* camera = ViewCamera.Get())
        transform()->localPosition(CameraPos - camera->localPosition());
}

void Enviroment_Cloud::GenerateCloud()
{
    engine::Transform* container = Container.Get();
    engine::Transform *top = Top.Get(), *bottom = Bottom.Get(), *left = Left.Get(), *right = Right.Get();
    // Switching the cloud effect off only stops new clouds; those already made finish their
    // crossing.
    if (!KSystem::useMapEffect_Cloud || !CloudTemplate || !container || !top || !bottom || !left || !right)
        return;
    // Starts at the number of children present, so a full container makes the loop do nothing.
    for (int32_t i = static_cast<int32_t>(container->childCount()); i < MAX_CLOUD; ++i) {
        engine::GameObject* cloud = engine::Instantiate(CloudTemplate, container);
        if (!cloud)
            return;
        const float y = engine::Random::Range(top->localPosition().y - 100.0f, bottom->localPosition().y + 100.0f);
        const engine::Vector3 from(left->localPosition().x - 250.0f, y, 0.0f);
        cloud->transform()->localPosition(from);
        const float scale = engine::Random::Range(1.0f, 2.0f);
        cloud->transform()->localScale(engine::Vector3(scale, scale, scale));
        if (engine::UISprite* sprite = cloud->GetComponent<engine::UISprite>()) {
            sprite->spriteName("Cloud_" + std::to_string(engine::Random::Range(1, 7)));
            if (sprite->isValid())
                sprite->MakePixelPerfect();
        }
        const float seconds = static_cast<float>(engine::Random::Range(50, 70));
        auto tween = engine::Tweens::DOLocalMove(cloud->transform(),
                                                 engine::Vector3(right->localPosition().x + 750.0f, y, 0.0f), seconds);
        // Spreads out the first batch: with MAX_CLOUD 3 and an empty container the delays are 20,
        // 10 and 0 seconds. A single replacement has i = 2 and leaves at once.
        tween->SetDelay(static_cast<float>(MAX_CLOUD - i - 1) * 10.0f);
        // The tween can finish after the map or the cloud is gone, so the callback holds handles
        // and checks them instead of keeping raw pointers.
        engine::Ref<Enviroment_Cloud> self(this);
        engine::Ref<engine::GameObject> made(cloud);
        tween->OnComplete([self, made] {
            if (Enviroment_Cloud* layer = self.Get())
                layer->DestroyAndReborn(made.Get());
        });
    }
}

void Enviroment_Cloud::DestroyAndReborn(engine::GameObject* cloud)
{
    // Destroyed at once, so the next frame sees the gap and makes a new cloud.
    if (cloud)
        DestroyImmediate(cloud);
}

SP_REGISTER_COMPONENT(Enviroment_Cloud, "Enviroment_Cloud", engine::Field("Top", &Enviroment_Cloud::Top),
                      engine::Field("Bottom", &Enviroment_Cloud::Bottom),
                      engine::Field("Left", &Enviroment_Cloud::Left), engine::Field("Right", &Enviroment_Cloud::Right),
                      engine::Field("Container", &Enviroment_Cloud::Container),
                      engine::Field("ViewCamera", &Enviroment_Cloud::ViewCamera));
