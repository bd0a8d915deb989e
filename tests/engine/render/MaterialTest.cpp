/*
 * Checks how a material stores its properties, how it loads from a JSON manifest, and how
 * renderers share one or take a private copy. The fixture registers an in-memory content provider
 * with the global Resources, so a path such as "Materials/Glow" resolves without touching the
 * disk. Loaded materials are cached and shared through that path, and a renderer's material() is
 * the step that splits one off for writing. The later tests follow that split through edits,
 * resets and a copied game object. Because the provider and template cache outlive a test's
 * objects, teardown clears both.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Renderer;

// Content that a test holds in memory, by file name (as a downloaded bundle would).
struct MemoryContent : engine::IResourceProvider
{
    std::map<std::string, std::string, std::less<>> files;
    std::optional<std::string> Find(std::string_view fileName) override
    {
        // The map's std::less<> lets a string_view be looked up directly, with no temporary
        // std::string.
        auto it = files.find(fileName);
        // The optional is spelled out because std::nullopt and a plain string have no common type
        // for the conditional.
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

class RenderMaterialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        content = std::make_shared<MemoryContent>();
        // The key is the last part of the path alone: "Materials/Glow" is asked for as "Glow", and
        // "Prefab/Sparks" as "Sparks".
        content->files["Glow"] = R"({"kind": "Material", "shader": "Particles/Additive", "renderQueue": 3000,
            "colors": {"_TintColor": [1, 0.5, 0.25]}, "floats": {"_InvFade": 2},
            "textures": {"_MainTex": "Textures/Glow"}})";
        engine::Resources::AddProvider(content);
    }
    void TearDown() override
    {
        engine::Template::ClearCache();
        engine::Resources::Reset();
    }

    // Kept so that a test can add files after the provider is registered, as the Sparks prefab
    // does.
    std::shared_ptr<MemoryContent> content;
    engine::World world;
};

TEST(Material, ACopyIsASeparateInstanceAndUnsetPropertiesReadNeutral)
{
    Material original("Unlit/Transparent");
    original.SetColor("_Color", Color::red());
    original.SetFloat("_Cutoff", 0.5f);
    original.mainTexture("Textures/Spark");
    EXPECT_EQ(original.renderQueue(), Material::kDefaultQueue); // the shader's own

    Material copy(original);
    EXPECT_EQ(copy, original);
    // color() is shorthand for the "_Color" property, so this overwrites the red copied from the
    // original.
    copy.color(Color::green());
    copy.SetFloat("_Cutoff", 0.1f);
    copy.renderQueue(2900);
    EXPECT_EQ(original.color(), Color::red());
    EXPECT_FLOAT_EQ(original.GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(original.renderQueue(), Material::kDefaultQueue);
    EXPECT_EQ(copy.renderQueue(), 2900);
    EXPECT_EQ(copy.mainTexture(), "Textures/Spark");

    // HasColor is what tells an unset colour from one set to white, since GetColor gives white for
    // both.
    EXPECT_FALSE(original.HasColor("_TintColor"));
    EXPECT_EQ(original.GetColor("_TintColor"), Color::white());
    EXPECT_FLOAT_EQ(original.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(original.GetTexture("_BumpMap"), "");

    // The setter clamps a queue that is too high, whereas a manifest asking for 5001 is refused
    // outright.
    copy.renderQueue(9000);
    EXPECT_EQ(copy.renderQueue(), Material::kMaxQueue);
    copy.renderQueue(-5); // back to the shader's
    EXPECT_EQ(copy.renderQueue(), Material::kDefaultQueue);
}

TEST_F(RenderMaterialTest, AManifestGivesShaderQueueAndPropertiesAndBadOnesAreRefused)
{
    auto glow = Material::Load("Materials/Glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(Material::Load("Materials/Glow"), glow); // cached
    EXPECT_EQ(glow->name, "Glow");
    EXPECT_EQ(glow->shader, "Particles/Additive");
    EXPECT_EQ(glow->renderQueue(), 3000);
    // The manifest lists three components; the missing alpha becomes 1.
    EXPECT_EQ(glow->GetColor("_TintColor"), Color(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_FLOAT_EQ(glow->GetFloat("_InvFade"), 2.0f);
    EXPECT_EQ(glow->mainTexture(), "Textures/Glow");

    // Each row pairs a manifest with a word its error must contain, so a message has to name the
    // offending key: a two-number colour must report "_Color".
    const struct
    {
        const char* text;
        const char* error;
    } bad[] = {
        {R"({})", "shader"},
        {R"({"shader": ""})", "shader"},
        {R"({"shader": "S", "renderQueue": 5001})", "renderQueue"},
        {R"({"shader": "S", "renderQueue": 2.5})", "renderQueue"},
        {R"({"shader": "S", "colors": {"_Color": [1, 0]}})", "_Color"},
        {R"({"shader": "S", "colors": {"_Color": "red"}})", "_Color"},
        {R"({"shader": "S", "floats": {"_F": "1"}})", "_F"},
        {R"({"shader": "S", "textures": {"_MainTex": "../../etc/passwd"}})", "_MainTex"},
        {R"({"kind": "Atlas", "shader": "S"})", "kind"},
    };
    for (const auto& c : bad) {
        // Fresh for each row, so a message left by an earlier one can't satisfy the check.
        std::string error;
        EXPECT_FALSE(engine::Manifests::Parse<Material>(c.text, "Materials/Bad", error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
}

TEST_F(RenderMaterialTest, ARendererSharesItsMaterialUntilItAsksForItsOwn)
{
    auto* first = world.CreateObject("A")->AddComponent<Renderer>();
    auto* second = world.CreateObject("B")->AddComponent<Renderer>();
    // The paths are set after the components exist, so the material is resolved when asked for,
    // not when the renderer is added.
    first->materialPath.path = second->materialPath.path = "Materials/Glow";
    const std::shared_ptr<const Material> shared = first->sharedMaterial();
    ASSERT_TRUE(shared);
    EXPECT_EQ(second->sharedMaterial(), shared);

    Material* own = first->material();
    ASSERT_TRUE(own);
    EXPECT_EQ(first->material(), own); // cloned once
    own->SetColor("_TintColor", Color::blue());
    // Once a renderer has its own material, sharedMaterial() returns that one too, so reading and
    // drawing agree.
    EXPECT_EQ(first->sharedMaterial().get(), own);
    EXPECT_EQ(second->sharedMaterial(), shared);
    EXPECT_EQ(shared->GetColor("_TintColor"), Color(1.0f, 0.5f, 0.25f, 1.0f));

    // Passing null drops the clone but leaves materialPath alone, which is how the cached Glow is
    // found again.
    first->material(nullptr); // back to the shared one
    EXPECT_FALSE(first->hasOwnMaterial());
    EXPECT_EQ(first->sharedMaterial(), shared);

    auto made = std::make_shared<Material>("Sprites/Default");
    // A material handed over this way becomes the renderer's own instance as it is: material()
    // returns the same object, not a clone of it.
    second->material(made);
    EXPECT_EQ(second->material(), made.get());
    second->sharedMaterial(shared); // drops the instance
    EXPECT_EQ(second->sharedMaterial(), shared);
    // Assigning a shared material also clears the path, leaving one source for what is drawn.
    EXPECT_TRUE(second->materialPath.empty());

    // Nothing to clone: no instance appears, and a missing asset is reported once.
    engine::ScopedLogCapture log;
    auto* none = world.CreateObject("C")->AddComponent<Renderer>();
    EXPECT_EQ(none->material(), nullptr);
    none->materialPath.path = "Materials/Missing";
    EXPECT_EQ(none->sharedMaterial(), nullptr);
    EXPECT_EQ(none->material(), nullptr);
    // One line covers all three failed requests: the empty path logs nothing, and the second
    // request for the missing path adds nothing.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(RenderMaterialTest, ACopiedRendererDrawsWithTheOriginalsInstanceWithoutOwningIt)
{
    content->files["Sparks"] = R"({"name": "Sparks",
        "components": [{"type": "ParticleSystem"},
                       {"type": "Renderer", "fields": {"material": "Materials/Glow", "sortingOrder": 3}}]})";
    engine::GameObject* original = engine::Instantiate(engine::Template::Load("Prefab/Sparks"));
    ASSERT_TRUE(original);
    auto* particles = original->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(particles);
    Renderer* renderer = particles->renderer();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->sortingOrder, 3);
    ASSERT_TRUE(renderer->sharedMaterial());
    // material() clones here, so 3100 lands on this renderer's instance and the cached Glow keeps
    // its 3000.
    renderer->material()->renderQueue(3100);

    engine::GameObject* copy = world.Instantiate(*original);
    Renderer* copied = copy->GetComponent<Renderer>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->sharedMaterial()->renderQueue(), 3100);
    EXPECT_FALSE(copied->hasOwnMaterial());
    copied->material()->renderQueue(3200); // its own clone now
    // Had the copy written to the instance it was borrowing, this would read 3200.
    EXPECT_EQ(renderer->material()->renderQueue(), 3100);
}

} // namespace
