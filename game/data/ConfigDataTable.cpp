#include <cstdlib>
#include <filesystem>
#include <memory>

#include <cxxabi.h>

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "game/data/ConfigBundles.h"
#include "game/data/GConfigDataTable.h"

namespace table_detail {

std::string DemangledName(const char* mangled)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

std::string SourceLabel(const TableSource& source)
{
    if (source.file.empty())
        return source.table;
    return fmt::format("{} ({})", source.table, source.file);
}

std::optional<std::string> FindTableText(std::string_view assetPath, std::string& file)
{
    const std::string_view fileName = assetPath.substr(assetPath.rfind('/') + 1);
    std::string bundle;
    if (std::optional<std::string> text = ConfigBundles::Find(fileName, &bundle)) {
        file = fmt::format("{} of bundle {}", PrintableText(fileName), bundle);
        return text;
    }
    CDebug::LogR(fmt::format("Can't find this binary in bundle data, load from resource 1 : {}", assetPath));
    std::optional<std::string> text = engine::Resources::LoadText(assetPath);
    if (!text) {
        file = PrintableText(assetPath);
        return std::nullopt;
    }
    // The file the content lookup read, named from the content folder. A resource provider of
    // the engine may have answered instead; it is named by the path then.
    const std::optional<std::filesystem::path> found =
        engine::Resources::FindFile(assetPath, engine::Resources::kTextEndings);
    if (found)
        file = PrintableText("content/" + found->lexically_relative(engine::Resources::ContentRoot()).generic_string());
    else
        file = "resource " + PrintableText(assetPath);
    return text;
}

namespace {

std::string DescribePlace(RowPlace place)
{
    if (place.file.empty())
        return fmt::format("line {}", place.line);
    return fmt::format("{} line {}", place.file, place.line);
}

} // namespace

void ReportRepeatedKey(std::string_view table, std::string_view field, std::string_view key, RowPlace first,
                       RowPlace again)
{
    engine::Log::Warning("{}: {} \"{}\" is the key of two rows, {} and {}; the first of them is used", table, field,
                         PrintableText(key), DescribePlace(first), DescribePlace(again));
}

void ReportMoreRepeatedKeys(std::string_view table, std::string_view field, std::size_t more)
{
    engine::Log::Warning("{}: {} more rows repeat the {} of an earlier row", table, more, field);
}

} // namespace table_detail
