/*
 * Covers textures made at run time and the sprites cut from them. A texture has a path from the
 * moment it is created, and its pixels can be looked up under that path from the first successful
 * load until the texture is gone. Pixels arrive as PNG bytes or as decoded RGBA. A refused load
 * must keep the earlier picture, so those tests load kCorners first and then give bad input to the
 * same texture. A sprite shares ownership of its texture and describes its part by path and pixel
 * rectangle.
 */
#include <gtest/gtest.h>

#include "PngBytes.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace {

// Red, green on the top row; blue and half see-through white below.
const std::vector<uint8_t> kCorners = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};

} // namespace

TEST(Texture2D, TakesThePixelsOfAPngAndLivesUnderItsOwnPath)
{
    std::shared_ptr<Texture2D> texture = Texture2D::Create("icon");
    const std::string path = texture->path();
    EXPECT_TRUE(Texture2D::IsRuntimePath(path));
    EXPECT_EQ(Texture2D::Find(path), nullptr) << "nothing loaded yet";
    EXPECT_NE(Texture2D::Create()->path(), path) << "each texture has a path of its own";

    ASSERT_TRUE(texture->LoadImage(PngBytes(2, 2, kCorners)));
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    std::shared_ptr<const Image> found = Texture2D::Find(path);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->pixels, kCorners);

    // found still holds the image at this point, so the lookup has to end with the texture, not
    // with the last holder of the pixels.
    texture.reset();
    EXPECT_EQ(Texture2D::Find(path), nullptr) << "gone with its texture";
    EXPECT_EQ(Texture2D::Find("Atlas/Common"), nullptr) << "shipped pictures are not runtime textures";
}

TEST(Texture2D, BytesThatDoNotDecodeLeaveTheTextureAsItWas)
{
    const std::string good = PngBytes(2, 2, kCorners);
    ASSERT_FALSE(good.empty());
    std::string flipped = good;
    // 8 signature bytes, 4 of length and 4 of chunk type put the header data at 16; after 4 bytes
    // of width, byte 20 is the top byte of the height.
    flipped[20] = static_cast<char>(flipped[20] ^ 0x5A); // inside the header chunk: its checksum fails
    // A picture far bigger than any icon: refused before its pixels are allocated.
    const std::string huge = PngBytes(Texture2D::kMaxSide + 1, 1, std::vector<uint8_t>((Texture2D::kMaxSide + 1) * 4));
    // Were this empty, the "too wide" case would be refused for having no bytes and would prove
    // nothing about the size limit.
    ASSERT_FALSE(huge.empty());
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"text", "<html>not found</html>"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"damaged header", flipped},
        {"too wide", huge},
    };
    std::shared_ptr<Texture2D> texture = Texture2D::Create();
    ASSERT_TRUE(texture->LoadImage(good));
    for (const auto& c : cases) {
        EXPECT_FALSE(texture->LoadImage(c.bytes)) << c.what;
        EXPECT_EQ(texture->width(), 2) << c.what;
        // Asserted, not expected, because the next line dereferences the result.
        ASSERT_NE(Texture2D::Find(texture->path()), nullptr) << c.what;
        EXPECT_EQ(Texture2D::Find(texture->path())->pixels, kCorners) << c.what;
    }
}

TEST(Texture2D, TakesDecodedPixelsOfTheSizeItIsGivenOnly)
{
    std::shared_ptr<Texture2D> texture = Texture2D::Create();
    ASSERT_TRUE(texture->LoadPixels(2, 2, kCorners));
    EXPECT_EQ(texture->width(), 2);
    ASSERT_NE(Texture2D::Find(texture->path()), nullptr);
    EXPECT_EQ(Texture2D::Find(texture->path())->pixels, kCorners);

    // Four bytes match -1 * -1 * 4, so a check of the byte count alone would let the negative
    // sides through.
    const std::vector<uint8_t> one(4, 200);
    // The first two rows have the wrong byte count: 15 where 2 x 2 needs 16, and 5 where 1 x 1
    // needs 4. In the other three the count agrees with the sides, so the sides themselves must be
    // checked.
    const struct
    {
        const char* what;
        int width, height;
        std::vector<uint8_t> rgba;
    } refused[] = {
        {"a byte short", 2, 2, std::vector<uint8_t>(kCorners.begin(), kCorners.end() - 1)},
        {"a byte over", 1, 1, std::vector<uint8_t>(5, 0)},
        {"no width", 0, 1, {}},
        {"a negative side", -1, -1, one},
        {"too tall", 1, Texture2D::kMaxSide + 1, std::vector<uint8_t>((Texture2D::kMaxSide + 1) * 4)},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(texture->LoadPixels(c.width, c.height, c.rgba)) << c.what;
        EXPECT_EQ(Texture2D::Find(texture->path())->pixels, kCorners) << c.what;
    }
    // The limit is inclusive: kMaxSide passes here, one more was refused above.
    EXPECT_TRUE(texture->LoadPixels(1, Texture2D::kMaxSide, std::vector<uint8_t>(Texture2D::kMaxSide * 4)))
        << "the biggest side there may be";
    EXPECT_EQ(texture->height(), Texture2D::kMaxSide);
}

TEST(Sprite, CutsAPartOfItsTextureAndRefusesOneOutsideIt)
{
    std::shared_ptr<Texture2D> texture = Texture2D::Create();
    EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 1, 1)), nullptr) << "an empty texture";
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1)), nullptr);
    ASSERT_TRUE(texture->LoadImage(PngBytes(2, 2, kCorners)));
    // Starts inside the texture, but 1 + 2 = 3 passes the width of 2.
    EXPECT_EQ(Sprite::Create(texture, Rect(1, 0, 2, 2)), nullptr) << "past the right edge";
    EXPECT_EQ(Sprite::Create(texture, Rect(0, -1, 1, 1)), nullptr) << "below the bottom";
    EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 0, 2)), nullptr) << "no width";

    // The top right pixel: rects count from the bottom, widgets from the top.
    std::shared_ptr<Sprite> sprite = Sprite::Create(texture, Rect(1, 1, 1, 1), Vector2(0.5f, 0.5f), 1.0f);
    ASSERT_NE(sprite, nullptr);
    const UISpritePicture& picture = *sprite->picture();
    EXPECT_EQ(picture.texture, texture->path());
    EXPECT_EQ(picture.x, 1);
    // Flipped to count from the top: 2 - (1 + 1) = 0.
    EXPECT_EQ(picture.y, 0);
    EXPECT_EQ(picture.width, 1);
    EXPECT_EQ(picture.height, 1);

    // The sprite keeps its texture alive after the caller lets go of it.
    const std::string path = texture->path();
    // The path had to be copied first, since texture is null after this.
    texture.reset();
    EXPECT_NE(Texture2D::Find(path), nullptr);
}

} // namespace engine
