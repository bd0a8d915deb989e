#pragma once

#include <cstdint>

// The difficulties of a challenge.
enum class ChallengeDif : int32_t
{
    Easy = 1,
    Normal = 2,
    Hard = 3,
    NightMare = 4,
};

// The difficulty's name as the analytics reports give it ("Easy", "Normal", "Hard", "NightMare").
inline const char* DifficultyName(ChallengeDif difficulty)
{
    switch (difficulty) {
    case ChallengeDif::Easy:
        return "Easy";
    case ChallengeDif::Normal:
        return "Normal";
    case ChallengeDif::Hard:
        return "Hard";
    case ChallengeDif::NightMare:
        return "NightMare";
    }
    return "";
}
