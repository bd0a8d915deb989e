#pragma once

#include <cstdint>

// The display language: picks the text column of the resource strings, the label translation
// and the Thai font. Kept in the profile as userData.langUse.
enum class Country_Use_Lang : int32_t
{
    None = 0,
    US = 1,
    DE = 2,
    FR = 3,
    IT = 4,
    ES = 5,
    RU = 6,
    KR = 7,
    JP = 8,
    TH = 9,
    VN = 10,
    CNS = 11,
    CNT = 12,
    BRA_POR = 13,
    TUR = 14,
    ID = 15,
};

// The phone's system language as the platform reports it (KSystem.PermissionLanguage; KSystem
// names it with `using PermissionLanguage = ::PermissionLanguage;`).
enum class PermissionLanguage : int32_t
{
    English = 0,
    German = 1,
    Russian = 2,
    French = 3,
    Italian = 4,
    Japan = 5,
    TChinese = 6,
    SChinese = 7,
    Spanish = 8,
    Thai = 9,
    Korean = 10,
    Vietnam = 11,
    Brazil = 12,
    Turkish = 13,
    Indonesia = 14,
};
