#pragma once

// One parameter value of an analytics event, boxed as the services take it: 32- and 64-bit
// integers, an unsigned byte, floats, doubles, booleans or text. The constructors are exact, so
// a literal picks its kind the way the senders mean it (1 an int32, "x" a text, never a bool).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class AnalyticsValue
{
public:
    enum class Kind
    {
        Int32,
        Int64,
        UInt8,
        Float,
        Double,
        Bool,
        Text,
    };

    AnalyticsValue() : value_(std::string()) {}
    AnalyticsValue(int32_t v) : value_(v) {}
    AnalyticsValue(int64_t v) : value_(v) {}
    AnalyticsValue(uint8_t v) : value_(v) {}
    AnalyticsValue(float v) : value_(v) {}
    AnalyticsValue(double v) : value_(v) {}
    AnalyticsValue(bool v) : value_(v) {}
    AnalyticsValue(std::string v) : value_(std::move(v)) {}
    AnalyticsValue(std::string_view v) : value_(std::string(v)) {}
    AnalyticsValue(const char* v) : value_(std::string(v ? v : "")) {}

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    // "int32", "int64", "uint8", "float", "double", "bool" or "text".
    const char* kindName() const;
    // The value as text: integers in decimal, floats in their shortest round-trip form ("0.5",
    // "100"), booleans "true" or "false", texts as they are.
    std::string Text() const;
    // The value as a JSON value (texts quoted and escaped; a float that is not finite as null).
    std::string Json() const;

    template <class T> const T* get() const { return std::get_if<T>(&value_); }
    bool operator==(const AnalyticsValue& other) const = default;

private:
    std::variant<int32_t, int64_t, uint8_t, float, double, bool, std::string> value_;
};

using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

// A text as a quoted JSON string.
std::string JsonQuote(std::string_view text);
