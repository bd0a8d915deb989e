#pragma once

#include <cstdint>

enum class ProgressableStatus : int32_t
{
    Pending = 0,
    Running = 1,
    Finished = 2,
};

// A progress source the loading screen follows.
class IProgressable
{
public:
    virtual ~IProgressable() = default;
    // 0 to 1.
    virtual float GetProgress() = 0;
    virtual ProgressableStatus GetProgressStatus() = 0;
};
