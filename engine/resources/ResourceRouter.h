#pragma once

// The routing seam of the resource look-ups: a router, when one is installed, is asked first with
// the whole resource path (the game sends some folders to downloaded bundles); when it answers
// nothing the providers and the content folder are asked as usual.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class IResourceRouter
{
public:
    virtual ~IResourceRouter() = default;
    // The asset at `path` from where this router sends it, or nothing to let the usual look-up run.
    virtual std::optional<std::string> Route(std::string_view path) = 0;
};

// Installs the router (null: none).
void SetResourceRouter(std::shared_ptr<IResourceRouter> router);
// The built-in asset alone: the file under the content root, neither router nor providers asked.
std::optional<std::string> LoadBuiltInResource(std::string_view path, std::span<const std::string_view> endings);

} // namespace engine
