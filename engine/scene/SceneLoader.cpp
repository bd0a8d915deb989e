/*
 * Parses scene descriptions, queues loads and steps them until the new scene replaces the old
 * ones. Enqueue settles up front whatever can be refused (index, file, contents) and appends a
 * Request. RunImmediately or the end-of-frame hook then drives the head of the queue through
 * Advance, which builds the roots, resolves references and finally calls Activate. The advancing_
 * flag keeps these two drivers from nesting when code run by an activation asks for another load.
 * The SceneLoadOperation is shared with the caller of an asynchronous load and outlives its
 * request.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateInstance.h"

#include <algorithm>

namespace engine {

namespace {

// Built on first use, so it exists before the first loader registers itself. The pointers do not
// own: the constructor adds one and the destructor has to take it out again.
std::vector<SceneLoader*>& Loaders()
{
    static std::vector<SceneLoader*> loaders;
    return loaders;
}

std::string ScenePath(std::string_view sceneName)
{
    return "Scenes/" + std::string(sceneName);
}

} // namespace

std::optional<SceneDescription> SceneDescription::Parse(std::string_view text, std::string_view source,
                                                        std::string& error)
{
    TemplateParser parser{std::string(source)};
    std::optional<nlohmann::json> json = parser.ParseJson(text);
    if (!json) {
        error = parser.Error();
        return std::nullopt;
    }
    SceneDescription description;
    // Sends errors about the document as a whole through the parser, so they come out in the same
    // form as its own.
    auto fail = [&](std::string_view what) {
        parser.Fail("", what);
        error = parser.Error();
        return std::nullopt;
    };
    if (!json->is_object())
        return fail("a scene description is a JSON object");
    for (const auto& [key, value] : json->items()) {
        // Refusing unknown members means a misspelt "object" is reported instead of quietly giving
        // a scene without objects.
        if (key != "name" && key != "objects")
            return fail("unknown member \"" + key + "\"");
    }
    if (auto it = json->find("name"); it != json->end()) {
        if (!it->is_string())
            return fail("\"name\" must be a text");
        description.name = it->get<std::string>();
    }
    if (auto it = json->find("objects"); it != json->end()) {
        if (!it->is_array())
            return fail("\"objects\" must be a list");
        description.roots.reserve(it->size());
        for (size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& root = (*it)[i];
            // Errors name a root by its "name", or by its place, such as "objects[2]", when it has
            // no usable one. This only peeks at the node; ParseNode does the real reading.
            std::string where = "objects[" + std::to_string(i) + "]";
            if (root.is_object()) {
                if (auto name = root.find("name"); name != root.end() && name->is_string())
                    where = name->get<std::string>();
            }
            std::optional<TemplateNode> node = parser.ParseNode(root, where, true);
            if (!node) {
                error = parser.Error();
                return std::nullopt;
            }
            description.roots.push_back(std::move(*node));
        }
    }
    // References are checked after every root is parsed, since one may point to a root later in
    // the list. The pointers stay valid because description.roots no longer grows.
    std::vector<const TemplateNode*> roots;
    for (const TemplateNode& root : description.roots)
        roots.push_back(&root);
    if (!parser.CheckReferences(roots, false)) {
        error = parser.Error();
        return std::nullopt;
    }
    return description;
}

nlohmann::json DescribeScene(const Scene& scene, const ComponentRegistry& registry)
{
    // Without a root object the writer starts each path with the name of the target's own root,
    // the form that Advance looks up when the scene is loaded.
    FieldWriter writer(nullptr);
    nlohmann::json objects = nlohmann::json::array();
    for (const GameObject* root : scene.GetRootGameObjects())
        objects.push_back(DescribeObject(*root, writer, registry));
    return {{"name", scene.name()}, {"objects", std::move(objects)}};
}

SceneLoader::SceneLoader(World& world, std::string_view buildListPath) : world_(world)
{
    // The hook holds `this`, so the destructor must remove it before the loader goes.
    hook_ = world_.AddHook(World::Phase::EndOfFrame, [this] { OnEndOfFrame(); });
    Loaders().push_back(this);
    // Testing for the file first keeps a missing list silent here; LoadBuildList would log it as
    // an error.
    if (!buildListPath.empty() && Resources::Exists(buildListPath, Resources::kJsonEndings))
        LoadBuildList(buildListPath);
}

SceneLoader::~SceneLoader()
{
    world_.RemoveHook(hook_);
    std::erase(Loaders(), this);
    // Scenes half built by unfinished loads go with the loader.
    for (Request& request : queue_) {
        // A request that has not started yet has no scene, and an already unloaded one gives null
        // too; both are skipped.
        if (Scene* scene = request.op->scene_.Get(); scene && !scene->isLoaded())
            world_.UnloadScene(scene);
    }
}

SceneLoader* SceneLoader::Current()
{
    World* world = World::Current();
    for (SceneLoader* loader : Loaders()) {
        if (&loader->world_ == world)
            return loader;
    }
    return nullptr;
}

void SceneLoader::SetBuildList(std::vector<std::string> sceneNames)
{
    buildList_ = std::move(sceneNames);
}

bool SceneLoader::LoadBuildList(std::string_view path)
{
    std::optional<std::string> text = Resources::Load(path, Resources::kJsonEndings);
    if (!text) {
        Log::Error("Scenes: build list \"{}\" not found", path);
        return false;
    }
    TemplateParser parser{std::string(path)};
    std::optional<nlohmann::json> json = parser.ParseJson(*text);
    // Names are gathered aside and moved into buildList_ only after the last check, so a bad entry
    // cannot leave half a list behind.
    std::vector<std::string> names;
    if (json) {
        auto list = json->is_object() ? json->find("scenes") : json->end();
        if (!json->is_object() || list == json->end() || !list->is_array()) {
            parser.Fail("", "\"scenes\" must be a list of scene names");
        } else {
            for (size_t i = 0; i < list->size(); ++i) {
                const nlohmann::json& name = (*list)[i];
                if (!name.is_string() || !Resources::IsValidPath(ScenePath(name.get<std::string>()))) {
                    parser.Fail("scenes[" + std::to_string(i) + "]", "a scene name is a text that names a file");
                    break;
                }
                names.push_back(name.get<std::string>());
            }
        }
    }
    if (parser.Failed()) {
        Log::Error("Scenes: {}", parser.Error());
        return false;
    }
    buildList_ = std::move(names);
    return true;
}

std::string SceneLoader::GetSceneNameByBuildIndex(int buildIndex) const
{
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings())
        return {};
    return buildList_[static_cast<size_t>(buildIndex)];
}

int SceneLoader::GetBuildIndexByName(std::string_view sceneName) const
{
    // A name listed twice gives its first index; the later entry can be loaded only by index.
    auto it = std::find(buildList_.begin(), buildList_.end(), sceneName);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

bool SceneLoader::Enqueue(int buildIndex, bool async, std::shared_ptr<SceneLoadOperation>* op)
{
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scenes: no scene with build index {} ({} in the build list)", buildIndex,
                   sceneCountInBuildSettings());
        return false;
    }
    const std::string& listName = buildList_[static_cast<size_t>(buildIndex)];
    const std::string path = ScenePath(listName);
    std::optional<std::string> text = Resources::Load(path, Resources::kJsonEndings);
    if (!text) {
        Log::Error("Scenes: scene description \"{}\" not found", path);
        return false;
    }
    std::string error;
    std::optional<SceneDescription> description = SceneDescription::Parse(*text, path, error);
    if (!description) {
        Log::Error("Scenes: {}", error);
        return false;
    }
    // This also covers an explicit empty "name", not just a missing one.
    if (description->name.empty())
        description->name = listName;

    Request request;
    request.op = std::make_shared<SceneLoadOperation>();
    request.op->buildIndex_ = buildIndex;
    request.op->sceneName_ = description->name;
    request.description = std::move(*description);
    request.async = async;
    // The operation has to be handed out before the request is moved into the queue, which empties
    // request.op.
    if (op)
        *op = request.op;
    queue_.push_back(std::move(request));
    // Outside a frame (and not inside another load's activation), a plain load happens now.
    if (!async && !world_.InFrame() && !advancing_)
        RunImmediately();
    return true;
}

bool SceneLoader::LoadScene(int buildIndex)
{
    return Enqueue(buildIndex, false, nullptr);
}

bool SceneLoader::LoadScene(std::string_view sceneName)
{
    const int index = GetBuildIndexByName(sceneName);
    if (index < 0) {
        Log::Error("Scenes: no scene \"{}\" in the build list", sceneName);
        return false;
    }
    return LoadScene(index);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(int buildIndex)
{
    std::shared_ptr<SceneLoadOperation> op;
    // When Enqueue refuses the load it leaves op untouched, so the caller gets nullptr.
    Enqueue(buildIndex, true, &op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(std::string_view sceneName)
{
    const int index = GetBuildIndexByName(sceneName);
    if (index < 0) {
        Log::Error("Scenes: no scene \"{}\" in the build list", sceneName);
        return nullptr;
    }
    return LoadSceneAsync(index);
}

void SceneLoader::RunImmediately()
{
    // Plain loads at the head of the queue run now; behind an asynchronous load they wait for
    // it, at the ends of the coming frames. Loads asked for while these activate wait for the
    // end of the next frame, so a scene that loads itself on creation cannot loop here.
    advancing_ = true;
    size_t steps = queue_.size();
    while (steps-- > 0 && !queue_.empty() && !queue_.front().async) {
        if (!Advance(queue_.front()))
            break;
    }
    advancing_ = false;
}

void SceneLoader::OnEndOfFrame()
{
    // Advance moves the head request out and pops it, so a nested run would pull the queue from
    // under the outer one.
    if (advancing_)
        return;
    advancing_ = true;
    // Only the loads asked for before this hook run now; loads asked for while these activate
    // (by OnCreated or a scene-loaded handler) wait for the next frame's end.
    size_t steps = queue_.size();
    // With plain A, asynchronous B and plain C newly queued, this frame activates A and builds B's
    // first root; C waits until B has activated.
    while (steps-- > 0 && !queue_.empty()) {
        if (!Advance(queue_.front()))
            break; // an asynchronous load still in progress holds the ones behind it
    }
    advancing_ = false;
}

bool SceneLoader::Advance(Request& request)
{
    // Refers to the shared operation, not to a part of the request, so it is still good after the
    // request is moved below.
    SceneLoadOperation& op = *request.op;
    if (!request.finishedBuilding) {
        if (!op.scene_) {
            op.scene_ = Ref<Scene>(world_.CreateScene(op.buildIndex_, request.description.name));
            // The lookup holds the request by reference. That works while the request sits in the
            // deque, as appending there does not move existing elements, but it must not be called
            // once the request has been moved out.
            request.apply = std::make_unique<FieldApply>([&request](std::string_view path) -> GameObject* {
                // "Canvas/Panel/Title" splits into the root "Canvas" and "Panel/Title" for Find; a
                // path without a slash is the root itself. The first root with the name decides,
                // even if the rest is not found below it.
                const size_t slash = path.find('/');
                const std::string_view first = path.substr(0, slash);
                for (const Ref<GameObject>& root : request.roots) {
                    if (!root || root->name() != first)
                        continue;
                    if (slash == std::string_view::npos)
                        return root.Get();
                    Transform* found = root->transform()->Find(path.substr(slash + 1));
                    return found ? found->gameObject() : nullptr;
                }
                return nullptr;
            });
        }
        // A plain load builds everything now; an asynchronous one a root per frame.
        do {
            // Runs once even for a scene with no roots: BuildRoot then returns at once and the
            // test below finds the building finished.
            BuildRoot(request);
        } while (!request.async && request.built < request.description.roots.size());
        if (request.built >= request.description.roots.size()) {
            // Must wait for the last root, since a reference in the first may point into it.
            request.apply->ResolveAll();
            request.finishedBuilding = true;
            op.progress_ = 0.9f;
        } else {
            // Some roots are still to come here, so the divisor is at least 1. Four roots give
            // 0.225, 0.45 and 0.675, and the last one takes the branch above to 0.9.
            op.progress_ =
                0.9f * static_cast<float>(request.built) / static_cast<float>(request.description.roots.size());
        }
        // Returns even when the last root was just built, which puts activation at a later frame's
        // end. A plain load falls through and activates in the same call.
        if (request.async)
            return false;
    } else if (request.async && !request.mayActivate) {
        request.mayActivate = true;
    }
    if (request.async && (!request.mayActivate || !op.allowSceneActivation_))
        return false;
    // Taken off the queue before activation, so code run by Activate can append loads freely and
    // IsLoading no longer counts this one.
    Request done = std::move(request);
    queue_.pop_front();
    Activate(done);
    return true;
}

void SceneLoader::BuildRoot(Request& request)
{
    if (request.built >= request.description.roots.size())
        return;
    Scene* scene = request.op->scene_.Get();
    // The count goes up even if the scene is gone, so the loop in Advance still ends. The roots
    // list then falls behind, which does no harm because Activate stops before pairing the two.
    const TemplateNode& node = request.description.roots[request.built++];
    if (!scene)
        return; // the scene went away under the load; activation will notice
    World::ConstructionScope construction(world_);
    request.roots.emplace_back(BuildObjectTree(world_, node, nullptr, scene, *request.apply));
}

void SceneLoader::Activate(Request& request)
{
    SceneLoadOperation& op = *request.op;
    Scene* scene = op.scene_.Get();
    if (!scene) {
        Log::Error("Scenes: scene \"{}\" was unloaded while it loaded", op.sceneName_);
        // Marked done despite the failure, so whoever waits on the operation is released; its
        // scene() is null in this case.
        op.progress_ = 1.0f;
        op.done_ = true;
        return;
    }
    world_.ReplaceLoadedScenes(scene);
    for (size_t i = 0; i < request.roots.size(); ++i) {
        // roots[i] was built from description.roots[i], so the indices match. A root destroyed in
        // the meantime is a null reference and is skipped.
        if (request.description.roots[i].keepAcrossLoads && request.roots[i])
            world_.KeepAcrossLoads(request.roots[i].Get());
    }
    op.progress_ = 1.0f;
    // Set before the handlers run, so they already see the operation as finished.
    op.done_ = true;
    // Handlers may add or remove handlers: call the ones present now, if still present.
    std::vector<HandlerId> ids;
    for (const Handler& handler : handlers_)
        ids.push_back(handler.id);
    const Ref<Scene> loaded(scene);
    for (HandlerId id : ids) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const Handler& h) { return h.id == id; });
        // The scene is tested again for each handler, because an earlier one may have caused it to
        // be unloaded; the remaining handlers are then not called.
        if (it == handlers_.end() || !loaded)
            continue;
        SceneLoadedHandler call = it->call; // the handler may remove itself
        call(*loaded.Get());
    }
}

int SceneLoader::sceneCount() const
{
    int count = 0;
    for (Scene* scene : world_.loadedScenes()) {
        if (!scene->isPersistent())
            ++count;
    }
    return count;
}

Scene* SceneLoader::GetSceneAt(int index) const
{
    int at = 0;
    for (Scene* scene : world_.loadedScenes()) {
        if (scene->isPersistent())
            continue;
        // Only scenes that are not persistent advance the count, so index 0 is the first of those
        // even if the persistent scene comes before it. A negative index matches nothing.
        if (at++ == index)
            return scene;
    }
    return nullptr;
}

Scene* SceneLoader::GetSceneByBuildIndex(int buildIndex) const
{
    for (Scene* scene : world_.loadedScenes()) {
        if (!scene->isPersistent() && scene->buildIndex() == buildIndex)
            return scene;
    }
    return nullptr;
}

Scene* SceneLoader::GetSceneByName(std::string_view sceneName) const
{
    for (Scene* scene : world_.loadedScenes()) {
        // Compares the name from the description, which may differ from the build list name that
        // LoadScene takes.
        if (!scene->isPersistent() && scene->name() == sceneName)
            return scene;
    }
    return nullptr;
}

SceneLoader::HandlerId SceneLoader::AddSceneLoaded(SceneLoadedHandler handler)
{
    // Ids only count up and are not reused, so Activate can tell a removed handler from one added
    // later.
    const HandlerId id = nextHandlerId_++;
    handlers_.push_back({id, std::move(handler)});
    return id;
}

void SceneLoader::RemoveSceneLoaded(HandlerId id)
{
    // An unknown id removes nothing. Calling this from inside a handler works because Activate
    // walks its own list of ids and looks each one up again.
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

} // namespace engine
