/*
 * Finds the text of a table file and words the messages about it. FindTableText asks the bundles
 * first, then the built-in resources, and notes the source in a TableFile. FileLabel turns that
 * note into a readable place, which NameFileIn puts into reader errors. The repeated-key reports
 * only log and change no rows.
 */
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
    // __cxa_demangle returns memory from malloc, so it has to be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

std::optional<std::string> FindTableText(std::string_view assetPath, TableFile& file)
{
    file.assetPath.assign(assetPath);
    // Find writes a name only on a hit, so an old one has to go first; FileLabel takes an empty
    // `bundle` to mean the built-in resources.
    file.bundle.clear();
    // Without a slash, rfind gives npos, npos + 1 wraps to 0, and the whole path is the file name.
    const std::string_view fileName = assetPath.substr(assetPath.rfind('/') + 1);
    if (std::optional<std::string> text = ConfigBundles::Find(fileName, &file.bundle))
        return text;
    CDebug::LogR(fmt::format("Can't find this binary in bundle data, load from resource 1 : {}", assetPath));
    return engine::Resources::LoadText(assetPath);
}

std::string FileLabel(const TableFile& file)
{
    if (file.assetPath.empty())
        return {};
    const std::string_view path = file.assetPath;
    // Bundles know a file by its name alone, so the folders are left out of the label.
    if (!file.bundle.empty())
        return fmt::format("{} of bundle {}", PrintableText(path.substr(path.rfind('/') + 1)), file.bundle);
    // The file the content lookup reads, named from the content folder. A resource provider of
    // the engine may answer before the folder; it is named by the path then.
    const std::optional<std::filesystem::path> found =
        engine::Resources::FindFile(path, engine::Resources::kTextEndings);
    if (!found)
        return "resource " + PrintableText(path);
    return PrintableText("content/" + found->lexically_relative(engine::Resources::ContentRoot()).generic_string());
}

ConfigDataError NameFileIn(const ConfigDataError& error, std::string_view table, const TableFile& file)
{
    std::string_view message = error.what();
    // The first test keeps substr within range; the second rejects a longer name that merely
    // starts with the table's.
    if (message.starts_with(table) && message.substr(table.size()).starts_with(": "))
        message.remove_prefix(table.size());
    else
        message = std::string_view(); // not a reader message: keep it whole after the name
    // A stripped message still begins with ": ", so it is not empty and needs no separator:
    // "ConfigCombo: bad value" becomes "ConfigCombo (the label): bad value".
    const std::string named = message.empty() ? fmt::format("{} ({}): {}", table, FileLabel(file), error.what())
                                              : fmt::format("{} ({}){}", table, FileLabel(file), message);
    return ConfigDataError(named, error.line, error.column);
}

namespace {

std::string DescribePlace(const RowPlace& place)
{
    if (place.file.empty())
        return fmt::format("line {}", place.line);
    return fmt::format("{} line {}", place.file, place.line);
}

} // namespace

void ReportRepeatedKey(std::string_view table, std::string_view field, std::string_view key, const RowPlace& first,
                       const RowPlace& again)
{
    engine::Log::Warning("{}: {} \"{}\" is the key of two rows, {} and {}; the first of them is used", table, field,
                         PrintableText(key), DescribePlace(first), DescribePlace(again));
}

// One line stands for `more` repeats, so a table full of them does not flood the log here.
void ReportMoreRepeatedKeys(std::string_view table, std::string_view field, std::size_t more)
{
    engine::Log::Warning("{}: {} more rows repeat the {} of an earlier row", table, more, field);
}

} // namespace table_detail
