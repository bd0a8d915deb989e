#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"

// A record that writes itself into a message and reads itself back from a parsed one.
class FBEncodeable
{
public:
    virtual ~FBEncodeable() = default;

    // Appends the record's entries to `en`.
    virtual void encodeTo(FBEncode& en) const = 0;
    // Fills the record from a parsed message.
    virtual void decodeFrom(const FBDecode& de) = 0;

    // The record as a message of its own, written by a writer of that initial capacity (which
    // refuses ill-formed texts, see FBEncode).
    std::vector<uint8_t> toByteArray() const { return toByteArray(FBEncode::BUFFER_SIZE); }
    std::vector<uint8_t> toByteArray(int buffer) const
    {
        FBEncode en(buffer);
        encodeTo(en);
        return en.toByteArray();
    }

    // Decodes `bin` and fills `returnObj` from it; null when the bytes are malformed.
    template <class T> static T* decodeFrom(std::span<const uint8_t> bin, T& returnObj)
    {
        FBDecode de;
        if (!de.decode(bin))
            return nullptr;
        returnObj.decodeFrom(de);
        return &returnObj;
    }
    // An absent message (null) gives null.
    template <class T> static T* decodeFrom(const std::vector<uint8_t>* bin, T& returnObj)
    {
        return bin ? decodeFrom(std::span<const uint8_t>(*bin), returnObj) : nullptr;
    }

protected:
    FBEncodeable() = default;
    FBEncodeable(const FBEncodeable&) = default;
    FBEncodeable& operator=(const FBEncodeable&) = default;
};
