/*
 * Holds one process-wide pointer to the installed metrics, which labels read through Current and
 * ScopedTextMetrics swaps and puts back.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/ui/FontFace.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<const TextMetrics*> installed{nullptr};
} // namespace

const TextMetrics& TextMetrics::Current()
{
    static const FixedWidthTextMetrics fixed;
    // Pairs with the release store in SetCurrent: a thread that sees the pointer also sees what
    // was written to the metrics before they were installed.
    const TextMetrics* metrics = installed.load(std::memory_order_acquire);
    return metrics ? *metrics : fixed;
}

void TextMetrics::SetCurrent(const TextMetrics* metrics)
{
    installed.store(metrics, std::memory_order_release);
}

float FontTextMetrics::Advance(char32_t c, int fontSize) const
{
    if (c == U'\n' || c == U'\r' || fontSize <= 0)
        return 0.0f;
    return face_ ? face_->Advance(c, fontSize) : 0.0f;
}

ScopedTextMetrics::ScopedTextMetrics(const TextMetrics* metrics) : previous_(installed.load())
{
    TextMetrics::SetCurrent(metrics);
}

ScopedTextMetrics::~ScopedTextMetrics()
{
    TextMetrics::SetCurrent(previous_);
}

} // namespace engine
