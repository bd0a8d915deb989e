#pragma once

// The value a field of the profile's table holds, read through the table's member pointer, to
// compare and print. Only the member is used, never the keys.

#include <string>
#include <type_traits>
#include <variant>

#include "game/profile/ProfileFields.h"
#include "game/profile/UserData.h"

namespace profile_fixture {

using FieldValue = std::variant<int32_t, int64_t, bool, float, std::string>;

inline FieldValue ValueOf(const ProfileFields::Field<UserData>& f, const UserData& u)
{
    switch (f.kind) {
    case ProfileFields::Kind::Int:
        return u.*f.i32;
    case ProfileFields::Kind::Long:
        return u.*f.i64;
    case ProfileFields::Kind::Bool:
        return u.*f.flag;
    case ProfileFields::Kind::Float:
        return u.*f.real;
    case ProfileFields::Kind::Text:
        return u.*f.text;
    }
    return {};
}

inline std::string Show(const FieldValue& v)
{
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>)
                return "\"" + x + "\"";
            else if constexpr (std::is_same_v<T, bool>)
                return x ? "true" : "false";
            else
                return std::to_string(x);
        },
        v);
}

} // namespace profile_fixture
