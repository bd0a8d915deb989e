#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/screen/Png.h"
#include "platform/screen/ScreenCapture.h"

using namespace platform;

namespace {

std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

} // namespace

TEST(Png, ChecksumsMatchTheirReferenceValues)
{
    EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32(Bytes("IEND")), 0xAE426082u);
    EXPECT_EQ(Adler32(Bytes("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(Adler32({}), 1u);
    // Long input crosses the point where the sums are folded.
    std::vector<uint8_t> ones(100000, 0xFF);
    uint32_t a = 1, b = 0;
    for (uint8_t v : ones) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(Adler32(ones), (b << 16) | a);
}

TEST(Png, EncodesAndReadsBackPictures)
{
    // 200 x 120 RGB is more than one stored block (65535 bytes).
    for (const auto& [w, h, c] : {std::tuple{1, 1, 3}, std::tuple{200, 120, 3}, std::tuple{5, 3, 4}}) {
        Image image(w, h, c);
        for (size_t i = 0; i < image.pixels.size(); ++i)
            image.pixels[i] = static_cast<uint8_t>(i * 7 + 3);
        const std::vector<uint8_t> file = EncodePng(image);
        ASSERT_GT(file.size(), 8u);
        EXPECT_EQ(file[1], 'P');
        Image back;
        ASSERT_TRUE(DecodeStoredPng(file, back)) << w << "x" << h;
        EXPECT_EQ(back.width, w);
        EXPECT_EQ(back.height, h);
        EXPECT_EQ(back.channels, c);
        EXPECT_EQ(back.pixels, image.pixels);
    }
    EXPECT_TRUE(EncodePng(Image()).empty());
    Image broken(2, 2, 3);
    broken.pixels.pop_back();
    EXPECT_TRUE(EncodePng(broken).empty());
}

TEST(Png, DecoderRefusesDamagedFiles)
{
    Image image(4, 4, 3);
    std::vector<uint8_t> file = EncodePng(image);
    Image out;
    std::vector<uint8_t> flipped = file;
    flipped[40] ^= 0x01; // inside the picture data: the chunk's CRC no longer matches
    EXPECT_FALSE(DecodeStoredPng(flipped, out));
    std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2));
    EXPECT_FALSE(DecodeStoredPng(cut, out));
}

TEST(Png, WriteReplacesTheFile)
{
    const auto path = (std::filesystem::temp_directory_path() / "sp_png_write_test.png").string();
    Image big(16, 16, 3);
    Image small(2, 2, 3);
    small.at(1, 1)[0] = 200;
    ASSERT_TRUE(WritePng(path, big));
    ASSERT_TRUE(WritePng(path, small));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Image back;
    ASSERT_TRUE(DecodeStoredPng(bytes, back));
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(back.at(1, 1)[0], 200);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", small));
    std::filesystem::remove(path);
}

TEST(ScreenCapture, HeadlessFrameIsReadBack)
{
    HeadlessScreenCapture capture;
    ScopedScreenCapture scoped(capture);
    Image black = ScreenCapture::Current().ReadScreen(0, 0, 4, 2);
    ASSERT_TRUE(black.valid());
    EXPECT_EQ(black.pixels, std::vector<uint8_t>(24, 0));

    Image frame(3, 3, 4);
    frame.at(2, 2)[0] = 9;
    capture.SetFrame(frame);
    Image read = ScreenCapture::Current().ReadScreen(1, 1, 4, 4); // partly outside: black there
    ASSERT_TRUE(read.valid());
    EXPECT_EQ(read.channels, 3);
    EXPECT_EQ(read.at(1, 1)[0], 9);
    EXPECT_EQ(read.at(3, 3)[0], 0);
    EXPECT_FALSE(ScreenCapture::Current().ReadScreen(0, 0, 0, 5).valid());
    EXPECT_EQ(capture.readCount(), 3);
}
