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

std::optional<std::string> ConfigBundles::Find(std::string_view fileName)
{
    if (!g_source)
        return std::nullopt;
    auto ask = [fileName](engine::IResourceProvider* bundle) -> std::optional<std::string> {
        if (!bundle)
            return std::nullopt;
        return bundle->Find(fileName);
    };
    if (auto text = ask(g_source->binaryController()))
        return text;
    if (auto text = ask(g_source->firstBundle()))
        return text;
    if (g_source->requestLoadFromBundles()) {
        for (engine::IResourceProvider* bundle : g_source->abBundles()) {
            if (auto text = ask(bundle))
                return text;
        }
    }
    return ask(g_source->masterConfigs());
}
