/*
 * Sends JSON values through the field codecs and checks the value, the form written back and the
 * error text. Read parses into an intermediate form and may fail, Apply moves that form into the
 * target, and Write turns the target into JSON again. The target is touched only from Apply on, so
 * a failed read leaves it as it was.
 */
#include "engine/scene/Fields.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The int8_t base sets the range the codec accepts: 200 is refused below although an int would
// hold it.
enum class Mode : int8_t
{
    Idle = 0,
    Run = 3,
};

// Reads `text` as a T, applies it, writes it back.
template <typename T> std::optional<nlohmann::json> RoundTrip(const char* text, T& value, std::string* error = nullptr)
{
    FieldReader reader;
    typename FieldCodec<T>::Parsed parsed{};
    if (!FieldCodec<T>::Read(nlohmann::json::parse(text), parsed, reader)) {
        if (error)
            *error = reader.Error();
        return std::nullopt;
    }
    FieldApply apply;
    FieldCodec<T>::Apply(parsed, value, apply);
    FieldWriter writer(nullptr);
    return FieldCodec<T>::Write(value, writer);
}

// Reads a text that must fail and gives the reader's message. No parameter carries T, so callers
// name it. If the read succeeds, the test fails and the message stays empty.
template <typename T> std::string ErrorOf(const char* text)
{
    T value{};
    std::string error;
    EXPECT_FALSE(RoundTrip(text, value, &error).has_value()) << text;
    return error;
}

TEST(Fields, ValuesOfEveryKindReadAndWriteBack)
{
    int32_t i = 0;
    EXPECT_EQ(RoundTrip("-2147483648", i), nlohmann::json(-2147483648LL));
    uint8_t byte = 0;
    EXPECT_EQ(RoundTrip("255", byte), nlohmann::json(255));
    int64_t big = 0;
    // This is 2^53 + 1, the first whole number a double cannot hold; a codec that went through
    // double would give back 9007199254740992.
    EXPECT_EQ(RoundTrip("9007199254740993", big), nlohmann::json(9007199254740993LL));
    float f = 0;
    EXPECT_EQ(RoundTrip("2.5", f), nlohmann::json(2.5));
    EXPECT_EQ(RoundTrip("3", f), nlohmann::json(3.0)); // integers are numbers too
    bool b = false;
    EXPECT_EQ(RoundTrip("true", b), nlohmann::json(true));
    std::string s;
    EXPECT_EQ(RoundTrip("\"Play\"", s), nlohmann::json("Play"));
    Mode mode = Mode::Idle;
    EXPECT_EQ(RoundTrip("3", mode), nlohmann::json(3));
    EXPECT_EQ(mode, Mode::Run);
    Vector3 v;
    // nlohmann::json compares integers and floats by value, so a component matches whether it is
    // written as 1 or 1.0.
    EXPECT_EQ(RoundTrip("[1, 2.5, -3]", v), nlohmann::json::parse("[1, 2.5, -3]"));
    Vector2 v2;
    EXPECT_EQ(RoundTrip("[0.5, 4]", v2), nlohmann::json::parse("[0.5, 4]"));
    Color c;
    // Alpha may be left out and becomes 1.
    EXPECT_EQ(RoundTrip("[1, 0.5, 0]", c), nlohmann::json::parse("[1, 0.5, 0, 1]"));
    // 0x80 is 128, and 128 / 255 is 0.5019608 to seven places. The comparison is exact, so a float
    // simply widened to double, with its longer tail, would not match.
    EXPECT_EQ(RoundTrip("\"#FF000080\"", c), nlohmann::json::parse("[1, 0, 0, 0.5019608]"));
    Color32 c32;
    EXPECT_EQ(RoundTrip("[255, 128, 0]", c32), nlohmann::json::parse("[255, 128, 0, 255]"));
    std::vector<int32_t> ints;
    EXPECT_EQ(RoundTrip("[1, 2, 3]", ints), nlohmann::json::parse("[1, 2, 3]"));
    // std::vector<bool> hands out proxies instead of bool references, so it needs checking apart
    // from the other lists.
    std::vector<bool> flags;
    EXPECT_EQ(RoundTrip("[true, false]", flags), nlohmann::json::parse("[true, false]"));
    std::vector<std::vector<std::string>> nested;
    EXPECT_EQ(RoundTrip("[[\"a\"], []]", nested), nlohmann::json::parse("[[\"a\"], []]"));
    AssetRef asset;
    EXPECT_EQ(RoundTrip("\"Sound/Shot\"", asset), nlohmann::json("Sound/Shot"));
    // The asset still holds the path from the line before, so this also shows that null clears it.
    EXPECT_EQ(RoundTrip("null", asset), nlohmann::json(nullptr));
    TemplateRef prefab;
    EXPECT_EQ(RoundTrip("\"Prefab/UI/MessageBox\"", prefab), nlohmann::json("Prefab/UI/MessageBox"));
}

TEST(Fields, RotationsReadAsQuaternionOrEulerDegrees)
{
    Quaternion q;
    auto written = RoundTrip("[0, 0, 0, 2]", q); // normalised
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, nlohmann::json::parse("[0, 0, 0, 1]"));
    // The length of the list picks the form: four numbers are a quaternion, three are Euler angles
    // in degrees.
    ASSERT_TRUE(RoundTrip("[30, 45, 60]", q));
    EXPECT_TRUE(Approximately(q, Quaternion::Euler(30, 45, 60)));
    glm::quat g;
    ASSERT_TRUE(RoundTrip("[0, 90, 0]", g));
    EXPECT_TRUE(Approximately(Quaternion(g), Quaternion::Euler(0, 90, 0)));
}

TEST(Fields, BadValuesNameWhatWasExpected)
{
    EXPECT_EQ(ErrorOf<int32_t>("2147483648"), "integer out of range");
    EXPECT_EQ(ErrorOf<int32_t>("1.5"), "expected an integer");
    EXPECT_EQ(ErrorOf<uint16_t>("-1"), "integer out of range");
    EXPECT_EQ(ErrorOf<Mode>("200"), "integer out of range"); // the enum's own width
    EXPECT_EQ(ErrorOf<float>("\"1\""), "expected a number");
    EXPECT_EQ(ErrorOf<bool>("1"), "expected true or false");
    EXPECT_EQ(ErrorOf<std::string>("null"), "expected a text");
    EXPECT_EQ(ErrorOf<Vector3>("[1, 2]"), "expected a list of 3 numbers");
    // The prefix is the zero-based index of the element that failed, put in front of that
    // element's own message.
    EXPECT_EQ(ErrorOf<Vector3>("[1, \"y\", 3]"), "[1]: expected a number");
    EXPECT_EQ(ErrorOf<Quaternion>("[0, 0, 0, 0]"), "quaternion of zero length");
    EXPECT_EQ(ErrorOf<Color>("\"#GG0000\""), "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    EXPECT_EQ(ErrorOf<Color32>("[256, 0, 0]"), "[0]: integer out of range");
    EXPECT_EQ(ErrorOf<std::vector<int32_t>>("[1, true]"), "[1]: expected an integer");
    EXPECT_EQ(ErrorOf<std::vector<int32_t>>("{}"), "expected a list");
    EXPECT_EQ(ErrorOf<AssetRef>("\"../secret\""), "invalid resource path \"../secret\"");
    EXPECT_EQ(ErrorOf<TemplateRef>("3"), "expected a resource path text or null");
}

} // namespace
} // namespace engine
