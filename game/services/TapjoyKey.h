#pragma once

#include <string>

// The first offer wall's app ids and secret keys, as the key table ("Config/TapjoyKey") of this
// build holds them. The registry fills them each time it loads that table; the connection itself
// uses the SDK key of the build settings, so nothing else reads them yet.
struct TapjoyKey
{
    static inline std::string APP_ID_ANDROID;
    static inline std::string SECRET_ID_ANDROID;
    static inline std::string APP_ID_IOS;
    static inline std::string SECRET_ID_IOS;

    // Takes values 1 to 4 of the loaded key table; a key the table lacks is left empty.
    static void LoadParam();
};
