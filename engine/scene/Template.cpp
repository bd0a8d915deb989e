/*
 * Turns JSON text into trees of nodes and keeps the finished trees in one cache, keyed by resource
 * path. Load looks in the cache, else reads the text and gives it to Parse, which runs ParseJson,
 * ParseNode and CheckReferences in that order on one parser. A "template" member makes ParseInto
 * call Load again, so parsing recurses through files as well as through children, with t_loading
 * as the guard against cycles. A failure is recorded once by Fail, travels up as false or an empty
 * optional, and is logged by Load.
 */
#include "engine/scene/Template.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace engine {

namespace {

// "keepAcrossLoads" is left out because ParseInto accepts it under its own condition, for scene
// roots. The views point at string literals, which live as long as the program.
const std::set<std::string_view> kNodeMembers = {"name",      "tag",        "layer",    "active",
                                                 "transform", "components", "children", "template"};

// Templates being parsed on this thread, innermost last: a template that includes one of them
// includes itself.
thread_local std::vector<std::string> t_loading;
const std::set<std::string_view> kTransformMembers = {"position", "rotation", "scale"};
const std::set<std::string_view> kComponentMembers = {"type", "enabled", "fields"};

// With parent "Box" and index 2, a child with an empty name gives "Box/children[2]" and one named
// "Panel" gives "Box/Panel". An empty parent gives the last piece alone, with no leading slash.
std::string ChildWhere(const std::string& parent, const TemplateNode& child, size_t index)
{
    const std::string piece = child.name.empty() ? "children[" + std::to_string(index) + "]" : child.name;
    return parent.empty() ? piece : parent + "/" + piece;
}

} // namespace

TemplateParser::TemplateParser(std::string source, const ComponentRegistry& registry)
    : source_(std::move(source)), registry_(registry)
{}

// Keeps the first error and ignores later ones, so the innermost cause survives while callers
// unwind. The result is false on each path, which lets a parse step end with "return Fail(...)".
// An empty `where` adds no place, for messages that already carry one.
bool TemplateParser::Fail(std::string_view where, std::string_view what)
{
    if (error_.empty()) {
        error_ = source_ + ": ";
        if (!where.empty())
            error_.append(where).append(": ");
        error_.append(what);
    }
    return false;
}

std::optional<nlohmann::json> TemplateParser::ParseJson(std::string_view text)
{
    // nlohmann::json reports bad syntax by throwing; the exception stops here and becomes an
    // ordinary parser error.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        Fail("", e.what());
        return std::nullopt;
    }
}

std::optional<TemplateNode> TemplateParser::ParseNode(const nlohmann::json& json, std::string where, bool sceneRoot)
{
    TemplateNode node;
    // The root's place in errors is its own name.
    if (where.empty() && json.is_object()) {
        // A name of the wrong type leaves `where` empty here and is rejected later by ParseInto.
        if (auto it = json.find("name"); it != json.end() && it->is_string())
            where = it->get<std::string>();
    }
    if (!ParseInto(json, node, where, sceneRoot))
        return std::nullopt;
    return node;
}

// Fills `node` in place, and on failure may leave it half filled, so callers drop the whole tree.
// The root has depth 0: a node at depth 64 still parses, one at depth 65 fails. The order inside
// matters: keys first, then the included template, then the members that replace its values.
bool TemplateParser::ParseInto(const nlohmann::json& json, TemplateNode& node, const std::string& where, bool sceneRoot,
                               int depth)
{
    // Descriptions may come from downloaded bundles: a tree nested without end must not run
    // the parser (and later the builder) out of stack.
    if (depth > kMaxDepth)
        return Fail(where, "objects nested more than " + std::to_string(kMaxDepth) + " deep");
    if (!json.is_object())
        return Fail(where, "an object description is a JSON object");
    // Keys are checked before any value is used, so a misspelled optional member is an error and
    // does not silently fall back to its default.
    for (const auto& [key, value] : json.items()) {
        if (key == "keepAcrossLoads" && sceneRoot)
            continue;
        if (key == "keepAcrossLoads")
            return Fail(where, "only the root objects of a scene can be kept across loads");
        if (kNodeMembers.count(key) == 0)
            return Fail(where, "unknown member \"" + key + "\"");
    }
    // Must come before the other members: it sets the starting values they replace. If the
    // included root has layer 5, a node without "layer" gets 5 and a node with "layer": 2 gets 2.
    if (auto it = json.find("template"); it != json.end()) {
        if (!it->is_string() || !Resources::IsValidPath(it->get_ref<const std::string&>()))
            return Fail(where, "\"template\" must be a resource path");
        const std::string& path = it->get_ref<const std::string&>();
        // Parse puts its own path on the list first, so with A including B and B including A, the
        // list is {A, B} when B asks for A. The check has to precede Load: a template still being
        // parsed is not in the cache yet, and Load would start parsing it again without end.
        if (std::find(t_loading.begin(), t_loading.end(), path) != t_loading.end())
            return Fail(where, "template \"" + path + "\" includes itself");
        // Each included file gets a new parser whose depth starts at 0, so a long chain of
        // different files needs this separate limit.
        if (t_loading.size() >= static_cast<size_t>(kMaxDepth))
            return Fail(where, "templates included more than " + std::to_string(kMaxDepth) + " deep");
        std::shared_ptr<const Template> instance = Template::Load(path);
        if (!instance)
            return Fail(where, "template \"" + path + "\" does not load");
        // Only the root's own values are copied. Its components and children stay in the included
        // template and are reached through instanceOf, which also keeps that template alive after
        // the cache lets go of it.
        const TemplateNode& root = instance->root();
        node.name = root.name;
        node.tag = root.tag;
        node.layer = root.layer;
        node.active = root.active;
        node.position = root.position;
        node.rotation = root.rotation;
        node.scale = root.scale;
        node.instanceOf = std::move(instance);
    }
    // Only scene roots get this far with the member; the key check above has already refused it
    // elsewhere.
    if (auto it = json.find("keepAcrossLoads"); it != json.end()) {
        if (!it->is_boolean())
            return Fail(where, "\"keepAcrossLoads\" must be true or false");
        node.keepAcrossLoads = it->get<bool>();
    }
    if (auto it = json.find("name"); it != json.end()) {
        if (!it->is_string())
            return Fail(where, "\"name\" must be a text");
        node.name = it->get<std::string>();
    }
    if (auto it = json.find("tag"); it != json.end()) {
        if (!it->is_string())
            return Fail(where, "\"tag\" must be a text");
        node.tag = it->get<std::string>();
    }
    if (auto it = json.find("layer"); it != json.end()) {
        // The range is tested at 64 bits before the value is narrowed to int; 4294967296 could
        // otherwise wrap to 0 and pass as a valid layer.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 31)
            return Fail(where, "\"layer\" must be an integer 0..31");
        node.layer = it->get<int>();
    }
    if (auto it = json.find("active"); it != json.end()) {
        if (!it->is_boolean())
            return Fail(where, "\"active\" must be true or false");
        node.active = it->get<bool>();
    }
    if (auto it = json.find("transform"); it != json.end() && !ParseTransform(*it, node, where))
        return false;
    if (auto it = json.find("components"); it != json.end()) {
        if (!it->is_array())
            return Fail(where, "\"components\" must be a list");
        node.components.resize(it->size());
        for (size_t i = 0; i < it->size(); ++i) {
            if (!ParseComponent((*it)[i], node.components[i],
                                where + (where.empty() ? "" : " ") + "components[" + std::to_string(i) + "]"))
                return false;
        }
    }
    if (auto it = json.find("children"); it != json.end()) {
        if (!it->is_array())
            return Fail(where, "\"children\" must be a list");
        // Sized once before the loop, so the reference to each element stays valid while its
        // subtree is parsed into it.
        node.children.resize(it->size());
        for (size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& child = (*it)[i];
            // Only the name is read ahead, so that errors found inside the child can already say
            // where it is.
            TemplateNode named;
            if (child.is_object()) {
                if (auto name = child.find("name"); name != child.end() && name->is_string())
                    named.name = name->get<std::string>();
            }
            if (!ParseInto(child, node.children[i], ChildWhere(where, named, i), false, depth + 1))
                return false;
        }
    }
    return true;
}

// A member that is absent leaves the node's value alone: the default, or the included template
// root's value.
bool TemplateParser::ParseTransform(const nlohmann::json& json, TemplateNode& node, const std::string& where)
{
    if (!json.is_object())
        return Fail(where, "\"transform\" must be an object");
    for (const auto& [key, value] : json.items()) {
        if (kTransformMembers.count(key) == 0)
            return Fail(where, "unknown transform member \"" + key + "\"");
    }
    // The nested scopes give the reader its place, such as "Box transform" followed by
    // ".position". Its error text then carries the place already, which is why Fail is called with
    // an empty `where`.
    FieldReader::Scope scope(reader_, where.empty() ? "transform" : where + " transform");
    auto read = [&](const char* key, auto& out) {
        auto it = json.find(key);
        if (it == json.end())
            return true;
        using Value = std::remove_reference_t<decltype(out)>;
        FieldReader::Scope member(reader_, std::string(".") + key);
        if (!FieldCodec<Value>::Read(*it, out, reader_))
            return Fail("", reader_.Error());
        return true;
    };
    return read("position", node.position) && read("rotation", node.rotation) && read("scale", node.scale);
}

// Looks up the type and turns each field value into a setter now. Format errors therefore appear
// at load time, and building an instance only runs the setters, with no JSON involved.
bool TemplateParser::ParseComponent(const nlohmann::json& json, TemplateNode::ComponentEntry& entry,
                                    const std::string& where)
{
    if (!json.is_object())
        return Fail(where, "a component is a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (kComponentMembers.count(key) == 0)
            return Fail(where, "unknown component member \"" + key + "\"");
    }
    auto type = json.find("type");
    if (type == json.end() || !type->is_string())
        return Fail(where, "\"type\" must name a registered component type");
    const std::string& typeName = type->get_ref<const std::string&>();
    entry.type = registry_.Find(typeName);
    if (!entry.type)
        return Fail(where, "unknown component type \"" + typeName + "\"");
    // A type can be registered without a create function, for its fields to be known; building
    // would have nothing to call.
    if (!entry.type->create)
        return Fail(where, "component type \"" + typeName + "\" cannot be added (it is abstract)");
    if (auto it = json.find("enabled"); it != json.end()) {
        if (!it->is_boolean())
            return Fail(where, "\"enabled\" must be true or false");
        entry.enabled = it->get<bool>();
    }
    auto fields = json.find("fields");
    if (fields == json.end())
        return true;
    if (!fields->is_object())
        return Fail(where, "\"fields\" must be an object");
    FieldReader::Scope scope(reader_, where + " (" + typeName + ")");
    // nlohmann::json keeps object keys sorted, so setters are stored, and later run, in order of
    // field name and not in the order of the file.
    for (const auto& [name, value] : fields->items()) {
        const FieldInfo* field = registry_.FindField(*entry.type, name);
        if (!field)
            return Fail(where + " (" + typeName + ")", "unknown field \"" + name + "\"");
        FieldReader::Scope member(reader_, "." + name);
        std::optional<FieldInfo::Setter> setter = field->prepare(value, reader_);
        if (!setter)
            return Fail("", reader_.Error());
        entry.setters.push_back(std::move(*setter));
    }
    return true;
}

// Looks at direct children only and returns the first match, so a duplicate name hides the later
// ones. It recurses because the included root may itself be an instance, with children coming from
// several templates.
const TemplateNode* TemplateParser::ChildNamed(const TemplateNode& node, std::string_view name)
{
    // Children in the order they are built: an instance's own children come first.
    if (node.instanceOf) {
        if (const TemplateNode* found = ChildNamed(node.instanceOf->root(), name))
            return found;
    }
    for (const TemplateNode& child : node.children) {
        if (child.name == name)
            return &child;
    }
    return nullptr;
}

const TemplateNode* TemplateParser::FindNode(const TemplateNode& root, std::string_view path)
{
    const TemplateNode* node = &root;
    // For "Panel/Button" the first pass finds "Panel" and leaves "Button", the second finds
    // "Button" and leaves an empty path, which ends the loop. A name that is not found makes
    // `node` null and ends it too.
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        node = ChildNamed(*node, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

// Runs after the whole tree is parsed, since a field may refer to an object described later. Only
// paths read by this parser are checked; an included template had its own checked in its own
// Parse.
bool TemplateParser::CheckReferences(const std::vector<const TemplateNode*>& roots, bool singleRoot)
{
    for (const FieldReader::ObjectPathUse& use : reader_.ObjectPaths()) {
        const TemplateNode* found = nullptr;
        if (singleRoot) {
            found = roots.empty() ? nullptr : FindNode(*roots.front(), use.objectPath);
        } else {
            std::string_view path = use.objectPath;
            // With several roots the first piece selects the root: "Player/Gun" searches "Gun"
            // below the root "Player". Only the first root of that name is tried.
            const size_t slash = path.find('/');
            const std::string_view first = path.substr(0, slash);
            for (const TemplateNode* root : roots) {
                if (root->name == first) {
                    found = slash == std::string_view::npos ? root : FindNode(*root, path.substr(slash + 1));
                    break;
                }
            }
        }
        if (!found)
            return Fail(use.where, "no object at path \"" + use.objectPath + "\"");
    }
    return true;
}

// --- Template

namespace {

struct TemplateCache
{
    // Guards the two members below. The transparent std::less<> lets Load search with a
    // string_view without building a string.
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
    uint64_t generation = 0; // Resources::Generation() the templates were loaded under
};

TemplateCache& GetTemplateCache()
{
    static TemplateCache cache;
    return cache;
}

} // namespace

std::shared_ptr<const Template> Template::Parse(std::string_view text, std::string_view path, std::string& error)
{
    // Puts the path on the list for as long as Parse runs and takes it off on every way out,
    // exceptions included. A copy would pop twice, hence the deleted copy operations.
    struct Loading
    {
        explicit Loading(std::string_view path) { t_loading.emplace_back(path); }
        ~Loading() { t_loading.pop_back(); }
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;
    } loading(path);
    TemplateParser parser{std::string(path)};
    std::optional<nlohmann::json> json = parser.ParseJson(text);
    std::optional<TemplateNode> root;
    if (json)
        root = parser.ParseNode(*json);
    // The pointer to the root is valid only until the tree is moved into the result below, so the
    // check belongs here.
    if (root && !parser.CheckReferences({&*root}, true))
        root.reset();
    if (!root) {
        error = parser.Error();
        return nullptr;
    }
    auto result = std::make_shared<Template>();
    result->path_ = std::string(path);
    result->root_ = std::move(*root);
    return result;
}

std::shared_ptr<const Template> Template::Load(std::string_view path)
{
    TemplateCache& cache = GetTemplateCache();
    {
        // The lock covers just the lookup. Parse may call Load again on this thread for an
        // included template, and locking a std::mutex twice from one thread is undefined
        // behaviour.
        std::lock_guard lock(cache.mutex);
        // Where resources come from changed: a bundle may replace what was loaded.
        if (cache.generation != Resources::Generation()) {
            cache.templates.clear();
            cache.generation = Resources::Generation();
        }
        if (auto it = cache.templates.find(path); it != cache.templates.end())
            return it->second;
    }
    // Taken before the text is read, to be compared afterwards. If it was 7 here and is 8 once
    // parsing ends, the text may come from the old source, so the caller gets the result but the
    // cache does not.
    const uint64_t generation = Resources::Generation();
    std::optional<std::string> text = Resources::Load(path, Resources::kJsonEndings);
    if (!text) {
        Log::Error("Template: \"{}\" not found", path);
        return nullptr;
    }
    std::string error;
    std::shared_ptr<const Template> loaded = Parse(*text, path, error);
    if (!loaded) {
        Log::Error("Template: {}", error);
        return nullptr;
    }
    std::lock_guard lock(cache.mutex);
    // Both comparisons are needed: another thread may already have moved the cache to a new
    // generation, or the resources may have changed with no Load since to notice it.
    if (generation != cache.generation || generation != Resources::Generation())
        return loaded; // loaded from what may have been replaced meanwhile: not kept
    // Another thread may have loaded it meanwhile: keep the first so that callers share it.
    auto [it, inserted] = cache.templates.emplace(std::string(path), std::move(loaded));
    // Returned from the map and not from `loaded`, which may have been moved from even when the
    // entry already existed.
    return it->second;
}

void Template::ClearCache()
{
    TemplateCache& cache = GetTemplateCache();
    std::lock_guard lock(cache.mutex);
    cache.templates.clear();
}

// An empty path means no template and is not logged. Otherwise each call goes through the cache,
// so it follows a change of resources.
std::shared_ptr<const Template> TemplateRef::Get() const
{
    return path.empty() ? nullptr : Template::Load(path);
}

} // namespace engine
