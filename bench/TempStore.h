#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/kvstore/SqliteKeyValueStore.h"

// A fresh folder under the system's temporary folder, removed with all it holds when the object
// goes. When no folder can be made the path is empty and nothing is removed: falling back to the
// temporary folder itself would remove everything else in it.
class TempFolder
{
public:
    explicit TempFolder(const std::string& prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool made() const { return !path_.empty(); }

private:
    std::filesystem::path path_;
};

// A settings file in a folder of its own; the benchmark is skipped when either cannot be made.
// The store closes before its folder is removed.
struct TempStore
{
    TempStore(benchmark::State& state, const std::string& prefix) : folder(prefix)
    {
        if (folder.made())
            store = engine::SqliteKeyValueStore::Open(folder.path() / "settings.db");
        if (!store)
            state.SkipWithError("cannot open the store");
    }

    TempFolder folder;
    std::unique_ptr<engine::SqliteKeyValueStore> store;
};
