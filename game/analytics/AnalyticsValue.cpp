/*
 * Turns one boxed value into plain text for the senders and into a JSON value for the log line.
 * Json() reuses Text() for integers, booleans and finite floats, whose text is already valid JSON,
 * and handles only texts and non-finite numbers itself.
 */
#include "game/analytics/AnalyticsValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Without a precision argument to_chars writes the fewest digits that read back as the same T. A
// float must therefore not be widened first: 0.1f gives "0.1", but as a double it would show its
// rounding error.
template <class T> std::string Shortest(T value)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return "0";
    return std::string(buffer, end);
}

} // namespace

const char* AnalyticsValue::kindName() const
{
    // Indexed by the variant's position, so the order must match both Kind and the alternatives of
    // value_.
    static constexpr const char* kNames[] = {"int32", "int64", "uint8", "float", "double", "bool", "text"};
    return kNames[value_.index()];
}

std::string AnalyticsValue::Text() const
{
    switch (kind()) {
    case Kind::Int32:
        return std::to_string(*get<int32_t>());
    case Kind::Int64:
        return std::to_string(*get<int64_t>());
    case Kind::UInt8:
        return std::to_string(static_cast<unsigned>(*get<uint8_t>()));
    case Kind::Float:
        return Shortest(*get<float>());
    case Kind::Double:
        return Shortest(*get<double>());
    case Kind::Bool:
        return *get<bool>() ? "true" : "false";
    case Kind::Text:
        break;
    }
    return *get<std::string>();
}

std::string AnalyticsValue::Json() const
{
    switch (kind()) {
    case Kind::Float:
        // Infinity and NaN have no JSON number form.
        return std::isfinite(*get<float>()) ? Text() : "null";
    case Kind::Double:
        return std::isfinite(*get<double>()) ? Text() : "null";
    case Kind::Text:
        return JsonQuote(*get<std::string>());
    default:
        return Text();
    }
}

std::string JsonQuote(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not count as negative and get escaped;
        // they are copied unchanged.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20 || u == 0x7f) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}
