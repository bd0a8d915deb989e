#pragma once

#include <cstdint>
#include <string>

// The live-operations settings; validated on entering the game.
class ServerConfigManager
{
public:
    static void ValidateAllPackages() {}

    // --- profile: the special offers the server announces (their purchase flags are saved)
    static inline bool hasSpecialOfferFromServer = false;
    static inline bool hasSpecialOfferForm2FromServer = false;
    static inline std::string currentSpecialOfferCode;
    static inline std::string currentSpecialOfferForm2Code;
    static inline int32_t currentSpecialOfferCodeNumber = 0;
    static inline int32_t currentSpecialOfferForm2CodeNumber = 0;
    // --- end profile: special offers
};
