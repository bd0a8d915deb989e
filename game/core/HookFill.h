#pragma once

#include <utility>

namespace hooks {

// Fills a hook that nothing fills yet, so a filler never overwrites a test's or another
// filler's; asking a counted hook whether it is filled is not counted as a call.
template <typename F, typename G> void FillEmpty(F& hook, G&& with)
{
    bool filled = false;
    if constexpr (requires { hook.filled(); })
        filled = hook.filled();
    else
        filled = static_cast<bool>(hook);
    if (!filled)
        hook = std::forward<G>(with);
}

} // namespace hooks
