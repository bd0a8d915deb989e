#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

// One gun's skin state in the profile: the skin it shows and the pieces owned of each skin.
// Stored as text: GunID;CurrentIndex;index:count:index:count: ... (ToString / Parse).
class SkinData
{
public:
    // Skin index -> pieces owned, in the order the indices were first added (the stored order).
    using PartMap = tsl::ordered_map<int32_t, int32_t>;

    int32_t GunID = 0;
    int32_t CurrentIndex = 0; // the skin in use; 0 = the gun's own look
    PartMap PartInfo;

    SkinData() = default;
    explicit SkinData(int32_t gunid) : GunID(gunid) {}
    SkinData(int32_t gunid, int32_t currentIndex, PartMap partInfo);
    void Init(int32_t gunid, int32_t currentIndex, PartMap partInfo);
    virtual ~SkinData() = default;
    SkinData(const SkinData&) = default;
    SkinData& operator=(const SkinData&) = default;
    SkinData(SkinData&&) = default;
    SkinData& operator=(SkinData&&) = default;

    // Whether the skin can be used: the gun's skin table has it and enough pieces are owned.
    // Skin 0 (the gun's own look) is always usable.
    bool IsEnable(int32_t skinIndex) const;
    // Adds `amount` pieces of the skin (a skin without pieces starts at 0).
    void AddPart(int32_t skinIndex, int32_t amount)
    {
        auto it = PartInfo.find(skinIndex);
        if (it == PartInfo.end())
            PartInfo.emplace(skinIndex, amount);
        else
            it.value() += amount;
    }
    void SetPart(int32_t skinIndex, int32_t amount);
    int32_t GetPart(int32_t skinIndex) const;

    virtual std::string ToString() const;
    // The record of a stored text; nothing when the text is not in the stored form (fewer than
    // two fields or a number that does not read).
    static std::optional<SkinData> Parse(std::string_view strData);
};
