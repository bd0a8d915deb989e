/*
 * Finds game assets by path, asking the router, then the providers, then the files under the
 * content root, and stopping at the first answer. The sources live in one State behind a mutex;
 * look-ups copy what they need under the lock and do the slow work outside it. Changes to the
 * sources raise a generation number, which caches such as Manifests compare to notice that their
 * assets may be stale. Paths pass CheckPath before any source is asked.
 */
#include "engine/resources/Resources.h"
#include "engine/resources/ResourceRouter.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>
#include <vector>
#include "SourcePaths.h"

namespace engine {

namespace {

struct State
{
    std::mutex mutex;
    std::filesystem::path root{SP_CONTENT_DIR};
    std::vector<std::shared_ptr<IResourceProvider>> providers;
    std::shared_ptr<IResourceRouter> router;
    // Atomic so that Generation() can read it without the mutex. It starts at 1 while the manifest
    // cache starts at 0, so the first cache look-up brings the two in step.
    std::atomic<uint64_t> generation{1};
};

State& GetState()
{
    static State state;
    return state;
}

// Copying the pointer keeps the router alive if it is replaced during a call, and calling it
// unlocked lets Route use Resources itself; the mutex is not recursive, so that would deadlock
// under the lock. ProvidersSnapshot does the same for the list.
std::shared_ptr<IResourceRouter> RouterSnapshot()
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.router;
}

std::vector<std::shared_ptr<IResourceProvider>> ProvidersSnapshot()
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.providers;
}

bool EndsWithAny(std::string_view name, std::span<const std::string_view> endings)
{
    return std::any_of(endings.begin(), endings.end(), [name](std::string_view ending) {
        // Strictly longer: "a.json" carries the ending, while a file called just ".json" does not.
        return name.size() > ending.size() && name.ends_with(ending);
    });
}

bool IsRegularFile(const std::filesystem::path& file)
{
    // The error_code form answers false for a path that cannot be examined, where the other
    // overload would throw.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Read in one piece at the size the file has; a file that changes meanwhile reads as it is.
    std::string text;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), size);
        // If the file shrank after it was measured, gcount is less than size and the unread tail
        // of zeros is cut off.
        text.resize(static_cast<size_t>(in.gcount()));
    } else if (size < 0) { // no size to be told (not a plain file): read to its end
        // The failed seek or tell has left the fail bit set, and no read works until it is
        // cleared.
        in.clear();
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A short read sets the fail and end bits but not bad, so it still counts as success. An empty
    // file gives an empty text, not nullopt.
    if (in.bad())
        return std::nullopt;
    return text;
}

bool CheckPath(std::string_view path)
{
    if (Resources::IsValidPath(path))
        return true;
    Log::Warning("Resources: refused resource path \"{}\"", path);
    return false;
}

} // namespace

void SetResourceRouter(std::shared_ptr<IResourceRouter> router)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.router = std::move(router);
    ++state.generation;
}

// Skips the router, so a router can call this from Route without being asked again itself.
std::optional<std::string> LoadBuiltInResource(std::string_view path, std::span<const std::string_view> endings)
{
    if (auto file = Resources::FindFile(path, endings))
        return ReadFile(*file);
    return std::nullopt;
}

void Resources::SetContentRoot(std::filesystem::path root)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.root = std::move(root);
    ++state.generation;
}

std::filesystem::path Resources::ContentRoot()
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.root;
}

void Resources::AddProvider(std::shared_ptr<IResourceProvider> provider)
{
    if (!provider)
        return;
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // A provider already in the list leaves the generation alone, so caches are not emptied for
    // nothing.
    if (std::find(state.providers.begin(), state.providers.end(), provider) == state.providers.end()) {
        state.providers.push_back(std::move(provider));
        ++state.generation;
    }
}

void Resources::RemoveProvider(const IResourceProvider* provider)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // The pointer is just compared, not followed. A look-up that took its snapshot earlier may
    // still ask the removed provider.
    if (std::erase_if(state.providers, [provider](const auto& p) { return p.get() == provider; }) != 0)
        ++state.generation;
}

void Resources::ClearProviders()
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.providers.clear();
    ++state.generation;
}

// An installed router stays in place; SetResourceRouter with null removes it.
void Resources::Reset()
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.root = SP_CONTENT_DIR;
    state.providers.clear();
    ++state.generation;
}

uint64_t Resources::Generation()
{
    return GetState().generation.load();
}

bool Resources::IsValidPath(std::string_view path)
{
    if (path.empty() || path.front() == '/')
        return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
    // the size, and finds an empty piece. Whole pieces are compared, so "a..b" passes while
    // "a/../b" does not.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view piece = path.substr(start, end - start);
        if (piece.empty() || piece == "." || piece == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::string_view Resources::FileName(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::span<const std::string_view> endings)
{
    if (!CheckPath(path))
        return std::nullopt;
    const std::filesystem::path base = ContentRoot() / std::filesystem::path(path);
    // A path that already carries one of the endings names its file directly.
    if (EndsWithAny(FileName(path), endings) && IsRegularFile(base))
        return base;
    for (std::string_view ending : endings) {
        std::filesystem::path candidate = base;
        // += appends to the name itself, so "v1.2" becomes "v1.2.json"; replace_extension would
        // lose the ".2". The first ending that matches wins, which makes the order of `endings`
        // matter.
        candidate += ending;
        if (IsRegularFile(candidate))
            return candidate;
    }
    // Assets without an ending (a plain "version" file).
    if (IsRegularFile(base))
        return base;
    return std::nullopt;
}

std::optional<std::string> Resources::Load(std::string_view path, std::span<const std::string_view> endings)
{
    if (!CheckPath(path))
        return std::nullopt;
    if (const auto router = RouterSnapshot())
        if (auto text = router->Route(path))
            return text;
    // Providers see just the last piece, so "A/Icon" and "B/Icon" get the same answer from them.
    // `endings` matters for the content folder alone.
    const std::string_view fileName = FileName(path);
    for (const auto& provider : ProvidersSnapshot()) {
        if (auto text = provider->Find(fileName))
            return text;
    }
    if (auto file = FindFile(path, endings))
        return ReadFile(*file);
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    return Load(path, kTextEndings);
}

bool Resources::Exists(std::string_view path, std::span<const std::string_view> endings)
{
    if (!CheckPath(path))
        return false;
    if (const auto router = RouterSnapshot())
        if (router->Route(path))
            return true;
    const std::string_view fileName = FileName(path);
    for (const auto& provider : ProvidersSnapshot()) {
        if (provider->Has(fileName))
            return true;
    }
    return FindFile(path, endings).has_value();
}

bool Resources::Exists(std::string_view path)
{
    return Exists(path, kTextEndings);
}

// previous_ is read before the body moves the root. Nested scopes must end in reverse order, or an
// older root is put back too early.
ScopedContentRoot::ScopedContentRoot(std::filesystem::path root) : previous_(Resources::ContentRoot())
{
    Resources::SetContentRoot(std::move(root));
}

ScopedContentRoot::~ScopedContentRoot()
{
    Resources::SetContentRoot(std::move(previous_));
}

} // namespace engine
