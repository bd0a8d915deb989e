/*
 * Searches the downloaded bundles for a table's text, through one shared source pointer that is
 * borrowed, not owned. Find asks the bundles one by one and stops at the first hit; with no source
 * set it gives nothing at once.
 */
#include "game/data/ConfigBundles.h"

namespace {
IConfigBundleSource* g_source = nullptr;
}

void ConfigBundles::SetSource(IConfigBundleSource* source)
{
    g_source = source;
}

IConfigBundleSource* ConfigBundles::Source()
{
    return g_source;
}

std::optional<std::string> ConfigBundles::Find(std::string_view fileName, std::string* bundle)
{
    if (!g_source)
        return std::nullopt;
    auto ask = [fileName](engine::IResourceProvider* provider) -> std::optional<std::string> {
        if (!provider)
            return std::nullopt;
        return provider->Find(fileName);
    };
    auto found = [bundle](std::optional<std::string>& text, std::string_view name) {
        // Runs on a hit only, so after a miss the caller's string keeps its old content.
        if (bundle)
            bundle->assign(name);
        return std::move(text);
    };
    if (auto text = ask(g_source->binaryController()))
        return found(text, "binaryController");
    if (auto text = ask(g_source->firstBundle()))
        return found(text, "firstBundle");
    if (g_source->requestLoadFromBundles()) {
        const std::vector<engine::IResourceProvider*> abBundles = g_source->abBundles();
        for (std::size_t i = 0; i < abBundles.size(); ++i) {
            // Numbered by place in the list, null entries included: with a null first entry, a hit
            // in the second is still "A/B bundle 2".
            if (auto text = ask(abBundles[i]))
                return found(text, "A/B bundle " + std::to_string(i + 1));
        }
    }
    if (auto text = ask(g_source->masterConfigs()))
        return found(text, "masterConfigs");
    return std::nullopt;
}
