/*
 * Checks how UpParticleUI gives a particle renderer its own material copy with a chosen render
 * queue and sorting order, and how ZoomSlider reorders its sprites. The particle tests share a
 * world and one source material; each attaches the component, sets its fields, then steps a frame
 * before looking at the result. Destroying the effect must free the copy, while removing just the
 * component must hand the source material back. The slider test needs no frame, since its calls
 * act at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UILabel.h"
#include "game/ui/UpParticleUI.h"
#include "game/ui/ZoomSlider.h"

namespace {

using engine::Material;
using engine::Renderer;

class UiParticles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shared = std::make_shared<Material>("Particles/Additive");
        // A queue unlike both 2900 and 3100, the values expected on the copies, so a write that
        // reached the source material would show.
        shared->renderQueue(3000);
    }
    // The tests read mMat after a step, so the component has had its first frame by then.
    void Frame() { world.Step(1.0 / 30.0); }

    engine::World world;
    std::shared_ptr<Material> shared;
};

// No field of the component is set here, so 2900 and 5 are its defaults.
TEST_F(UiParticles, TheRendererGetsItsOwnCopyAboveTheWidgetsAndLosesItWithTheEffect)
{
    engine::GameObject* effect = world.CreateObject("Sparkle");
    effect->AddComponent<engine::ParticleSystem>();
    auto* renderer = effect->AddComponent<Renderer>();
    renderer->sharedMaterial(shared);
    // A second user of the same material: it would change too if the component edited the source
    // instead of a copy.
    auto* other = world.CreateObject("OtherEffect")->AddComponent<Renderer>();
    other->sharedMaterial(shared);
    auto* up = effect->AddComponent<UpParticleUI>();
    Frame();

    ASSERT_TRUE(up->mMat);
    EXPECT_TRUE(renderer->hasOwnMaterial());
    EXPECT_EQ(renderer->sharedMaterial(), up->mMat);
    EXPECT_EQ(up->mMat->renderQueue(), 2900);
    EXPECT_EQ(up->mMat->shader, "Particles/Additive");
    EXPECT_EQ(renderer->sortingOrder, 5);
    // The shared material and the other effects that draw with it are untouched.
    EXPECT_EQ(shared->renderQueue(), 3000);
    EXPECT_EQ(other->sharedMaterial(), shared);

    // Held weakly so that the test does not itself keep the copy alive; it expires only if the
    // component and the renderer have both let go.
    std::weak_ptr<Material> copy = up->mMat;
    world.DestroyImmediate(effect);
    EXPECT_TRUE(copy.expired());
}

TEST_F(UiParticles, AParticleSystemBelowTheObjectIsLiftedAndMissingPartsAreSkipped)
{
    engine::GameObject* holder = world.CreateObject("Holder");
    engine::GameObject* child = world.CreateObject("Particles", holder->transform());
    child->AddComponent<engine::ParticleSystem>();
    auto* renderer = child->AddComponent<Renderer>();
    renderer->sharedMaterial(shared);
    auto* up = holder->AddComponent<UpParticleUI>();
    // Set before the first frame, so that the copy is made with 3100 and 7 in place of the
    // defaults.
    up->renderQueue = 3100;
    up->sortingOther = 7;

    // A renderer with no material, and an object with neither renderer nor particles.
    engine::GameObject* bare = world.CreateObject("Bare");
    bare->AddComponent<engine::ParticleSystem>();
    auto* bareRenderer = bare->AddComponent<Renderer>();
    auto* bareUp = bare->AddComponent<UpParticleUI>();
    auto* emptyUp = world.CreateObject("Empty")->AddComponent<UpParticleUI>();
    Frame();

    ASSERT_TRUE(up->mMat);
    EXPECT_EQ(renderer->sharedMaterial(), up->mMat);
    EXPECT_EQ(up->mMat->renderQueue(), 3100);
    EXPECT_EQ(renderer->sortingOrder, 7);
    EXPECT_FALSE(bareUp->mMat);
    EXPECT_EQ(bareRenderer->sharedMaterial(), nullptr);
    // The sorting order is applied even where there is no material to copy.
    EXPECT_EQ(bareRenderer->sortingOrder, 5);
    EXPECT_FALSE(emptyUp->mMat);

    // The particles outlive a removed component: they go back to the shared material.
    world.DestroyImmediate(up);
    // Only the component was destroyed, so its renderer lives on and must not be left with the
    // removed component's copy.
    EXPECT_EQ(renderer->sharedMaterial(), shared);
}

TEST_F(UiParticles, TheRankUpSparkleTemplateDrawsWithACopyOfItsContentMaterial)
{
    auto popup = engine::Template::Load("Prefab/UI/GuiManager/_UICamera/3UnlockItemUI");
    ASSERT_TRUE(popup);
    const engine::TemplateNode* sparkle =
        engine::TemplateParser::FindNode(popup->root(), "Content/RankIcon/Sparkle");
    ASSERT_TRUE(sparkle);
    // Compares templates by identity, so it relies on two loads of one path giving the same
    // template.
    EXPECT_EQ(sparkle->instanceOf, engine::Template::Load("Prefab/UI/UpParticleUI"));

    engine::GameObject* effect = engine::Instantiate(engine::Template::Load("Prefab/UI/UpParticleUI"));
    ASSERT_TRUE(effect);
    auto* renderer = effect->GetComponent<Renderer>();
    ASSERT_TRUE(renderer);
    // Taken before the frame, because afterwards sharedMaterial() returns the component's copy and
    // the original could no longer be compared.
    const std::shared_ptr<const Material> content = renderer->sharedMaterial();
    ASSERT_TRUE(content);
    Frame();
    auto* up = effect->GetComponent<UpParticleUI>();
    ASSERT_TRUE(up->mMat);
    // 3100 comes from the template, as the component's own default is 2900.
    EXPECT_EQ(up->mMat->renderQueue(), 3100);
    EXPECT_EQ(up->mMat->GetColor("_TintColor"), content->GetColor("_TintColor"));
    EXPECT_EQ(content->renderQueue(), 3000);
    EXPECT_EQ(renderer->sortingOrder, 5);
}

TEST(ZoomSliderTest, ZoomedTheTrackDrawsInFrontAndTheLabelShowsTheZoom)
{
    engine::World world;
    engine::GameObject* go = engine::Instantiate(engine::Template::Load("Prefab/UI/ZoomSlider"));
    ASSERT_TRUE(go);
    auto* slider = go->GetComponent<ZoomSlider>();
    ASSERT_TRUE(slider && slider->backProgress && slider->back && slider->zoomSide);

    slider->Zoom(true);
    EXPECT_EQ(slider->backProgress->sortingOrder, 2);
    EXPECT_EQ(slider->back->sortingOrder, 1);
    slider->Zoom(false);
    EXPECT_EQ(slider->backProgress->sortingOrder, 0);
    EXPECT_EQ(slider->back->sortingOrder, 0);
    slider->SetZoomSide("7.4X");
    EXPECT_EQ(slider->zoomSide->text(), "7.4X");

    // A slider whose sprites are gone still zooms.
    world.DestroyImmediate(slider->back->gameObject());
    slider->Zoom(true);
    // The last Zoom(false) left this at 0, so 2 shows that this call still reached the remaining
    // sprite.
    EXPECT_EQ(slider->backProgress->sortingOrder, 2);
}

} // namespace
