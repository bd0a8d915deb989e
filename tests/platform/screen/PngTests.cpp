/*
 * Round-trips pictures through the PNG encoder, decoder and file functions, then reads rectangles
 * from a headless screen. Bad input is answered by an empty result or false, not by an exception.
 * Screen reads go through the capture installed for the scope and come back as three-channel
 * images.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/screen/Png.h"
#include "platform/screen/ScreenCapture.h"

using namespace platform;

TEST(Png, EncodesAndReadsBackPictures)
{
    for (const auto& [w, h, c] : {std::tuple{1, 1, 3}, std::tuple{200, 120, 3}, std::tuple{5, 3, 4}}) {
        Image image(w, h, c);
        // Neighbouring bytes differ and wrap at 256 (i = 37 gives 262, stored as 6), so shifted or
        // swapped bytes would show.
        for (size_t i = 0; i < image.pixels.size(); ++i)
            image.pixels[i] = static_cast<uint8_t>(i * 7 + 3);
        const std::vector<uint8_t> file = EncodePng(image);
        ASSERT_GT(file.size(), 8u);
        EXPECT_EQ(file[1], 'P');
        Image back;
        ASSERT_TRUE(DecodePng(file, back)) << w << "x" << h;
        EXPECT_EQ(back.width, w);
        EXPECT_EQ(back.height, h);
        EXPECT_EQ(back.channels, c);
        EXPECT_EQ(back.pixels, image.pixels);
    }
    // A flat picture compresses: far smaller than its pixels.
    Image flat(200, 120, 3);
    // 200 x 120 x 3 is 72000 bytes, so the file must stay under 3600.
    EXPECT_LT(EncodePng(flat).size(), flat.pixels.size() / 20);

    EXPECT_TRUE(EncodePng(Image()).empty());
    Image broken(2, 2, 3);
    // Leaves 11 bytes where 2 x 2 x 3 needs 12; encoding must refuse rather than read past the
    // end.
    broken.pixels.pop_back();
    EXPECT_TRUE(EncodePng(broken).empty());
}

TEST(Png, DecoderRefusesDamagedFiles)
{
    Image image(4, 4, 3);
    std::vector<uint8_t> file = EncodePng(image);
    Image out;
    std::vector<uint8_t> flipped = file;
    // A PNG ends with a 12-byte IEND chunk, preceded by the data chunk's 4-byte checksum, so 20
    // from the end is still data.
    flipped[flipped.size() - 20] ^= 0x01; // inside the picture data: its checksum no longer matches
    EXPECT_FALSE(DecodePng(flipped, out));
    std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2));
    EXPECT_FALSE(DecodePng(cut, out));
    const std::vector<uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(DecodePng(text, out));
    EXPECT_FALSE(DecodePng({}, out));
    EXPECT_EQ(out.width, 0); // untouched
}

TEST(Png, WriteReplacesTheFile)
{
    const auto path = (std::filesystem::temp_directory_path() / "sp_png_write_test.png").string();
    Image big(16, 16, 3);
    Image small(2, 2, 3);
    small.at(1, 1)[0] = 200;
    ASSERT_TRUE(WritePng(path, big));
    ASSERT_TRUE(WritePng(path, small));
    Image back;
    ASSERT_TRUE(ReadPng(path, back));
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
    // 4 x 2 pixels of 3 bytes: with no frame set, the screen reads as black.
    EXPECT_EQ(black.pixels, std::vector<uint8_t>(24, 0));

    Image frame(3, 3, 4);
    frame.at(2, 2)[0] = 9;
    capture.SetFrame(frame);
    // Reading from (1, 1) puts frame pixel (2, 2) at (1, 1); (3, 3) would be frame pixel (4, 4),
    // outside the 3 x 3 frame.
    Image read = ScreenCapture::Current().ReadScreen(1, 1, 4, 4); // partly outside: black there
    ASSERT_TRUE(read.valid());
    EXPECT_EQ(read.channels, 3);
    EXPECT_EQ(read.at(1, 1)[0], 9);
    EXPECT_EQ(read.at(3, 3)[0], 0);
    EXPECT_FALSE(ScreenCapture::Current().ReadScreen(0, 0, 0, 5).valid());
    // The refused zero-width read counts too.
    EXPECT_EQ(capture.readCount(), 3);
}
