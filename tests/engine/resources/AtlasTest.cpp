/*
 * Loads sprite atlases from JSON manifests and checks the values read, the refusals with their
 * messages, and the caching. The content root and the manifest cache outlive a single test, so the
 * fixture sets the root and empties the cache before each one, then clears both afterwards. Parse
 * takes the text directly and hands its error back in a string, while Load goes by path and
 * reports failures to the log. A small Clip type goes through the same loader as Atlas.
 */
#include "engine/resources/Atlas.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include "SourcePaths.h"

namespace engine {
namespace {

class AtlasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Resources::SetContentRoot(std::filesystem::path(SP_FIXTURES_DIR) / "engine" / "resources");
        Manifests::ClearCache();
    }
    void TearDown() override
    {
        Manifests::ClearCache();
        Resources::Reset();
    }
};

TEST_F(AtlasTest, LoadsSpritesWithSizesBordersAndPadding)
{
    auto atlas = Atlas::Load("Atlas/Common");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name(), "Common"); // no name in the file: the file name
    EXPECT_EQ(atlas->texture(), "Atlas/CommonTexture");
    EXPECT_EQ(atlas->width(), 256);
    EXPECT_EQ(atlas->GetListOfSprites(), (std::vector<std::string>{"btn_ok", "icon_gold", "blank"}));

    const AtlasSprite* ok = atlas->GetSprite("btn_ok");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->width, 64);
    EXPECT_EQ(ok->height, 32);
    EXPECT_EQ(ok->borderTop, 6);
    EXPECT_TRUE(ok->hasBorder());
    const AtlasSprite* gold = atlas->GetSprite("icon_gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->x, 64);
    EXPECT_EQ(gold->paddingBottom, 2);
    EXPECT_EQ(gold->paddingRight, 0);
    EXPECT_FALSE(gold->hasBorder());
    EXPECT_FALSE(atlas->HasSprite("btn_cancel"));

    EXPECT_EQ(Atlas::Load("Atlas/Common"), atlas);       // cached
    Resources::SetContentRoot(Resources::ContentRoot()); // a change of source empties the cache
    // atlas still holds the old object, so a fresh load cannot reuse its address and comparing
    // pointers is enough to tell the two apart.
    EXPECT_NE(Atlas::Load("Atlas/Common"), atlas);
    EXPECT_EQ(Atlas::Load("Atlas/Named")->name(), "Icons");
}

TEST_F(AtlasTest, BadManifestsAreRefusedWithTheReason)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    // Messages are compared whole, so the wording and the place they name, down to
    // sprites[0].border, are part of what is tested.
    const Case cases[] = {
        {"[]", "a manifest is a JSON object"},
        {"{\"sprites\": {}}", "\"sprites\" must be a list"},
        {"{\"sprites\": [{\"width\": 1, \"height\": 1}]}", "sprites[0]: \"name\" must be a non-empty text"},
        {"{\"sprites\": [{\"name\": \"a\", \"width\": 1}]}", "sprites[0]: \"height\" is missing"},
        {"{\"sprites\": [{\"name\": \"a\", \"width\": -1, \"height\": 1}]}",
         "sprites[0]: \"width\" must be a non-negative integer"},
        {"{\"sprites\": [{\"name\": \"a\", \"width\": 1, \"height\": 1, \"border\": {\"left\": 1.5}}]}",
         "sprites[0].border: \"left\" must be a non-negative integer"},
        {"{\"kind\": \"Clip\", \"sprites\": []}", "kind \"Clip\" where \"Atlas\" was expected"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by the one before cannot match.
        std::string error;
        EXPECT_FALSE(Manifests::Parse<Atlas>(c.text, "Atlas/Test", error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::string error;
    EXPECT_FALSE(Manifests::Parse<Atlas>("{\"sprites\": [", "Atlas/Test", error));
    // Only a fragment is matched here, as the rest of the text depends on the JSON parser.
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;

    // Must exist before the loads below, whose messages it is to catch.
    ScopedLogCapture capture;
    EXPECT_FALSE(Atlas::Load("Atlas/Broken"));
    // Indexes count from 0: the error names the second entry, where the repeat shows up, not the
    // first use of the name.
    EXPECT_TRUE(capture.Contains("\"Atlas/Broken\": sprites[1]: sprite \"a\" appears twice"));
    EXPECT_FALSE(Atlas::Load("Atlas/WrongKind"));
    EXPECT_FALSE(Atlas::Load("Atlas/Missing"));
    EXPECT_TRUE(capture.Contains("\"Atlas/Missing\": not found"));
}

// Any small asset type loads through the same cache.
struct Clip
{
    static constexpr std::string_view kKind = "AudioClip";
    float length = 0;
    // Failure is an empty optional plus a message in error. The unnamed argument is not needed by
    // this type.
    static std::optional<Clip> FromJson(const nlohmann::json& json, std::string_view, std::string& error)
    {
        auto it = json.find("length");
        // The end test comes first because end() must not be dereferenced. Whole numbers pass as
        // well as fractions, and the get below is only reached with a number.
        if (it == json.end() || !it->is_number()) {
            error = "\"length\" must be a number";
            return std::nullopt;
        }
        return Clip{it->get<float>()};
    }
};

TEST_F(AtlasTest, ManifestsOfOtherKindsShareTheLoader)
{
    auto clip = Manifests::Load<Clip>("Atlas/WrongKind"); // it is a clip
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 1.5f);
    // The same pointer means the second load came from the cache; once that is cleared, the same
    // path gives a new object.
    EXPECT_EQ(Manifests::Load<Clip>("Atlas/WrongKind"), clip);
    Manifests::ClearCache();
    EXPECT_NE(Manifests::Load<Clip>("Atlas/WrongKind"), clip);
}

} // namespace
} // namespace engine
