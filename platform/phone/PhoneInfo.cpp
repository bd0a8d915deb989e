/*
 * Keeps one process-wide set of phone settings and lets a scoped object swap it and put it back;
 * nested overrides must therefore end in the reverse order of their creation.
 */
#include "platform/phone/PhoneInfo.h"

#include <algorithm>
#include <utility>

namespace platform {

PhoneSettings& Phone::Current()
{
    static PhoneSettings settings;
    return settings;
}

bool Phone::IsPackageInstalled(std::string_view packageId)
{
    const auto& packages = Current().installedPackages;
    return std::find(packages.begin(), packages.end(), packageId) != packages.end();
}

// The old settings are moved out in the initialiser because the body overwrites them.
ScopedPhoneOverride::ScopedPhoneOverride(PhoneSettings settings) : previous_(std::move(Phone::Current()))
{
    Phone::Current() = std::move(settings);
}

ScopedPhoneOverride::~ScopedPhoneOverride()
{
    Phone::Current() = std::move(previous_);
}

} // namespace platform
