#pragma once

#include <optional>
#include <string>
#include <string_view>

// What every data table offers its loader, whatever its record type (GConfigDataTable.h).
//
// The load operations raise ConfigDataError (TableReader.h) on failure; ConfigLoader catches it,
// so callers of the table accessors never see one. A failed load leaves the table not loaded and
// marked failed; look-ups on it answer nothing.
class IConfigDataTable
{
public:
    virtual ~IConfigDataTable() = default;

    virtual std::string GetName() const = 0;
    virtual void BeginLoadAppend() = 0;
    virtual void EndLoadAppend() = 0;
    virtual void LoadFromString(std::string_view content) = 0;
    // `asset` is the text of a text resource; nothing stands for a missing resource.
    virtual void LoadFromAsset(const std::optional<std::string>& asset) = 0;
    virtual void LoadFromAssetPath(std::string_view assetPath) = 0;
    virtual void Clear() = 0;

    virtual bool isLoaded() const = 0;
    virtual bool isAppendLoading() const = 0;
    // A load into this table failed since it was created or last cleared.
    virtual bool isFailed() const = 0;
    // The message of the last failed load (empty when none failed).
    virtual const std::string& lastError() const = 0;
    virtual int count() const = 0;
    bool isEmpty() const { return count() == 0; }
};
