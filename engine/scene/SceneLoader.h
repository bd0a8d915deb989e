#pragma once

// Numbered scenes loaded from JSON descriptions.
//
// The build list "Scenes/SceneList" (content/Scenes/SceneList.json) numbers the scenes:
//   { "scenes": ["Map", "Splash", "Hospital"] }        build index = place in the list
// Scene "Map" is described by "Scenes/Map" (content/Scenes/Map.json):
//   {
//     "name": "Map",                   optional; default the name in the build list
//     "objects": [ { ... }, ... ]      the root objects, each in the template format
//   }                                  (Template.h); a root may also carry
//                                      "keepAcrossLoads": true
// Object references in a scene are paths that start with a root's name ("Canvas/Panel").
// A description is read and checked completely when its load is asked for: a missing or bad
// file loads nothing (logged), and the scenes already loaded stay as they are.
//
// Loading a scene replaces every loaded scene and its objects, except the objects kept across
// loads (World::KeepAcrossLoads, or "keepAcrossLoads" in the description). The new scene
// becomes the active scene, its objects get OnCreated, and then the scene-loaded handlers run.
//
// LoadScene asked during a frame takes effect at the end of that frame (the world's
// end-of-frame hook), so the frame in progress finishes with the objects it started with;
// asked outside a frame it takes effect at once. LoadSceneAsync builds the new scene's root
// objects one per frame, at the end of each frame, into a scene that is not yet loaded
// (progress 0.9 x roots built / roots), then holds at 0.9 until activation is allowed, and
// activates at the end of a later frame than the one that finished building (progress 1,
// isDone). Loads run one after another in the order they were asked for.

#include "engine/core/World.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A parsed scene description.
struct SceneDescription
{
    std::string name;
    std::vector<TemplateNode> roots;

    // Parses a description's text; `source` names it in errors.
    static std::optional<SceneDescription> Parse(std::string_view text, std::string_view source, std::string& error);
};

// The description of a live scene in the scene format (its root objects as DescribeObject
// writes them, references as paths from the roots' names).
nlohmann::json DescribeScene(const Scene& scene, const ComponentRegistry& registry = ComponentRegistry::Global());

// An asynchronous scene load, awaitable by routines (co_await WaitFor(operation)).
class SceneLoadOperation final : public IAsyncOperation
{
public:
    bool isDone() const override { return done_; }
    float progress() const override { return progress_; }

    // While false, the load stops at 0.9 and the scene is not activated. Default true.
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void allowSceneActivation(bool value) { allowSceneActivation_ = value; }

    int buildIndex() const { return buildIndex_; }
    const std::string& sceneName() const { return sceneName_; }
    // The scene being built, then loaded (null before the first step).
    Scene* scene() const { return scene_.Get(); }

private:
    friend class SceneLoader;
    int buildIndex_ = -1;
    std::string sceneName_;
    Ref<Scene> scene_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
};

class SceneLoader
{
public:
    static constexpr std::string_view kBuildListPath = "Scenes/SceneList";

    // Serves `world` (which must outlive it) and reads the build list at `buildListPath` when
    // there is one (an empty list otherwise).
    explicit SceneLoader(World& world, std::string_view buildListPath = kBuildListPath);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // The loader of the current world, or nullptr.
    static SceneLoader* Current();
    World& world() const { return world_; }

    // --- The build list
    void SetBuildList(std::vector<std::string> sceneNames);
    // False (logged, list unchanged) when the file is missing or wrong.
    bool LoadBuildList(std::string_view path);
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    // Empty outside the list.
    std::string GetSceneNameByBuildIndex(int buildIndex) const;
    // -1 when the name is not in the list.
    int GetBuildIndexByName(std::string_view sceneName) const;

    // --- Loading. False / nullptr (logged) for an index or name outside the build list or a
    // missing or bad description; nothing changes then.
    bool LoadScene(int buildIndex);
    bool LoadScene(std::string_view sceneName);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view sceneName);
    // Whether a load is queued or in progress.
    bool IsLoading() const { return !queue_.empty(); }

    // --- The loaded scenes (the persistent scene of kept objects is not counted)
    Scene* GetActiveScene() const { return world_.activeScene(); }
    int sceneCount() const;
    // nullptr outside 0..sceneCount-1.
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetSceneByName(std::string_view sceneName) const;

    // --- Called once a scene has loaded and activated, in the order added. A handler may load
    // another scene (it then loads at the end of the frame) or remove handlers.
    using SceneLoadedHandler = std::function<void(Scene&)>;
    using HandlerId = uint64_t;
    HandlerId AddSceneLoaded(SceneLoadedHandler handler);
    void RemoveSceneLoaded(HandlerId id);

private:
    struct Request
    {
        std::shared_ptr<SceneLoadOperation> op;
        SceneDescription description;
        bool async = false;
        size_t built = 0;                   // roots built so far
        bool finishedBuilding = false;      // every root built and references resolved
        bool mayActivate = false;           // a hook has passed since building finished
        std::vector<Ref<GameObject>> roots; // the roots built, in order
        std::unique_ptr<FieldApply> apply;  // references waiting for the whole scene
    };

    bool Enqueue(int buildIndex, bool async, std::shared_ptr<SceneLoadOperation>* op);
    void OnEndOfFrame();
    // One end-of-frame step of the head request (all of it for a synchronous load); true when
    // the request is done and left the queue.
    bool Advance(Request& request);
    void BuildRoot(Request& request);
    void Activate(Request& request);
    void RunImmediately();

    World& world_;
    World::HookId hook_ = 0;
    std::vector<std::string> buildList_;
    std::deque<Request> queue_;
    struct Handler
    {
        HandlerId id;
        SceneLoadedHandler call;
    };
    std::vector<Handler> handlers_;
    HandlerId nextHandlerId_ = 1;
    bool advancing_ = false;
};

} // namespace engine
