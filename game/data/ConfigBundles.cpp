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
    auto ask = [fileName, bundle](engine::IResourceProvider* provider,
                                  const std::string& name) -> std::optional<std::string> {
        if (!provider)
            return std::nullopt;
        std::optional<std::string> text = provider->Find(fileName);
        if (text && bundle)
            *bundle = name;
        return text;
    };
    if (auto text = ask(g_source->binaryController(), "binaryController"))
        return text;
    if (auto text = ask(g_source->firstBundle(), "firstBundle"))
        return text;
    if (g_source->requestLoadFromBundles()) {
        const std::vector<engine::IResourceProvider*> abBundles = g_source->abBundles();
        for (std::size_t i = 0; i < abBundles.size(); ++i) {
            if (auto text = ask(abBundles[i], "A/B bundle " + std::to_string(i + 1)))
                return text;
        }
    }
    return ask(g_source->masterConfigs(), "masterConfigs");
}
