// Every button of every template reaches something: the message a button sends on its tap (a
// UIButtonMessage's function, a UIButton's or a toggle's bound handler) is one that a component on
// its target answers, so that no control on screen takes a tap and does nothing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/game/ui/ContentTemplates.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Binding
{
    std::string where;  // the template and the button's path in it
    std::string target; // the target's path from the template's root ("" the root)
    std::string method;
    bool children = false; // sent to the target's whole tree
    std::string from;      // the path of the object the binding is on
};

std::vector<std::string> ComponentTypes(const nlohmann::json& node)
{
    std::vector<std::string> types;
    const auto components = node.find("components");
    if (components != node.end() && components->is_array())
        for (const nlohmann::json& c : *components)
            if (c.is_object())
                types.push_back(c.value("type", ""));
    return types;
}

// Each node of the tree under its path from the root ("" the root, "A/B" below it), and each
// binding of a tap found in it.
void Walk(const nlohmann::json& node, const std::string& path, const std::string& file,
          std::map<std::string, const nlohmann::json*>& nodes, std::vector<Binding>& bindings)
{
    if (!node.is_object())
        return;
    nodes[path] = &node;
    const std::string where = file + ":" + (path.empty() ? node.value("name", "?") : path);
    const auto components = node.find("components");
    if (components != node.end() && components->is_array())
        for (const nlohmann::json& c : *components) {
            if (!c.is_object() || !c.contains("fields"))
                continue;
            const std::string type = c.value("type", "");
            const nlohmann::json& fields = c["fields"];
            if (type == "UIButtonMessage") {
                const std::string method = fields.value("functionName", "");
                // An empty target is the template's root (the map's and the mission panel's
                // buttons name their controller that way).
                const std::string target = fields.value("target", std::string());
                if (!method.empty())
                    bindings.push_back({where, target, method, fields.value("includeChildren", false), path});
                continue;
            }
            // Every list of bound handlers: a button's clicks, a toggle's or slider's changes, a
            // tween's end.
            for (const auto& [list, handlers] : fields.items()) {
                if (!handlers.is_array())
                    continue;
                for (const nlohmann::json& h : handlers)
                    if (h.is_object() && !h.value("method", "").empty() && h.value("target", nlohmann::json()).is_string())
                        bindings.push_back({where, h["target"].get<std::string>(), h["method"].get<std::string>(),
                                            false, path});
            }
        }
    const auto children = node.find("children");
    if (children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children)
            if (child.is_object())
                Walk(child, path.empty() ? child.value("name", "") : path + "/" + child.value("name", ""), file, nodes,
                     bindings);
}

// Whether a component of that type answers the message: one is made on an object of its own,
// whose constructor registers what it answers.
class Answers
{
public:
    bool operator()(const std::string& type, const std::string& method)
    {
        const auto key = type + "\n" + method;
        if (const auto found = known_.find(key); found != known_.end())
            return found->second;
        bool answers = false;
        const engine::ComponentType* registered = engine::ComponentRegistry::Global().Find(type);
        if (registered && registered->create) {
            // Most components register their messages as they are made; a few when they are first
            // set up on a live object.
            engine::GameObject* scratch = world_.CreateObject("Scratch");
            scratch->SetActive(false);
            engine::Component* c = registered->create(*scratch);
            if (c && !c->AnswersMessage(method))
                scratch->SetActive(true);
            answers = c && c->AnswersMessage(method);
        }
        known_[key] = answers;
        return answers;
    }

private:
    engine::World world_;
    std::map<std::string, bool> known_;
};

// The bindings of a template whose target no component answers, as "where: method -> target"; the
// count of bindings looked at is added to `checked`.
std::vector<std::string> Unanswered(const std::string& file, const nlohmann::json& data, Answers& answers,
                                    size_t& checked)
{
    std::map<std::string, const nlohmann::json*> nodes;
    std::vector<Binding> bindings;
    Walk(data, "", file, nodes, bindings);
    std::vector<std::string> unanswered;
    for (const Binding& b : bindings) {
        const auto target = nodes.find(b.target);
        if (target == nodes.end())
            continue; // an object outside the template, linked when it is placed
        std::vector<std::string> types;
        if (b.children) {
            const std::string prefix = b.target.empty() ? "" : b.target + "/";
            for (const auto& [path, node] : nodes)
                if (path == b.target || path.rfind(prefix, 0) == 0)
                    for (const std::string& t : ComponentTypes(*node))
                        types.push_back(t);
        } else {
            types = ComponentTypes(*target->second);
        }
        ++checked;
        bool reached = false;
        for (const std::string& t : types)
            reached = reached || answers(t, b.method);
        if (!reached)
            unanswered.push_back(b.where + ": " + b.method + " -> " + b.target);
    }
    return unanswered;
}

// The bindings of a template that send a tap back to the button's own object under the tap's own
// message: the tap reaches that object's components anyway, so they would hear it twice, and a
// UIButtonMessage, which passes the message on, would pass it again without end.
std::vector<std::string> SentBackToItself(const std::string& file, const nlohmann::json& data)
{
    std::map<std::string, const nlohmann::json*> nodes;
    std::vector<Binding> bindings;
    Walk(data, "", file, nodes, bindings);
    static const std::set<std::string> passedOn = {"OnClick", "OnDoubleClick", "OnHover", "OnPress"};
    std::vector<std::string> found;
    for (const Binding& b : bindings)
        if (b.from == b.target && passedOn.count(b.method))
            found.push_back(b.where + ": " + b.method);
    return found;
}

TEST(ButtonMessagesContent, TheScanFindsATapThatNothingAnswers)
{
    // A boost cell answers its own click; a label answers nothing, and neither does the root, which
    // an empty target names.
    const nlohmann::json dialog = nlohmann::json::parse(R"({"name": "Dialog", "children": [
        {"name": "Cell", "components": [{"type": "InventoryBoostControl"},
            {"type": "UIButtonMessage", "fields": {"target": "Cell", "functionName": "InventoryClick"}}]},
        {"name": "Caption", "components": [{"type": "UILabel"}]},
        {"name": "BtnOk", "components": [{"type": "UIButton", "fields": {"onClick": [
            {"target": "Caption", "method": "OnOk"}, {"target": "Cell", "method": "InventoryClick"}]}}]},
        {"name": "BtnLater", "components": [
            {"type": "UIButtonMessage", "fields": {"target": "", "functionName": "Later"}}]}]})");
    Answers answers;
    size_t checked = 0;
    EXPECT_EQ(Unanswered("Dialog.json", dialog, answers, checked),
              (std::vector<std::string>{"Dialog.json:BtnOk: OnOk -> Caption", "Dialog.json:BtnLater: Later -> "}));
    EXPECT_EQ(checked, 4u);
}

TEST(ButtonMessagesContent, TheScanFindsAButtonThatSendsItsTapBackToItself)
{
    // The cell answers its click and passes it to itself again, the tile's button hands the tile
    // the click it hears anyway; the root's button names the root.
    const nlohmann::json panel = nlohmann::json::parse(R"({"name": "Panel", "components": [
        {"type": "UIButtonMessage", "fields": {"target": "", "functionName": "OnPress"}}], "children": [
        {"name": "Cell", "components": [{"type": "EquippedBoostControl"},
            {"type": "UIButtonMessage", "fields": {"target": "Cell", "functionName": "OnClick"}}]},
        {"name": "Other", "components": [
            {"type": "UIButtonMessage", "fields": {"target": "Cell", "functionName": "OnClick"}}]},
        {"name": "Named", "components": [
            {"type": "UIButtonMessage", "fields": {"target": "Named", "functionName": "InventoryClick"}}]},
        {"name": "Tile", "components": [{"type": "EventGunTrialMiniItem"},
            {"type": "UIButton", "fields": {"onClick": [{"target": "Tile", "method": "OnClick"}]}}]}]})");
    EXPECT_EQ(SentBackToItself("Panel.json", panel),
              (std::vector<std::string>{"Panel.json:Panel: OnPress", "Panel.json:Cell: OnClick",
                                        "Panel.json:Tile: OnClick"}));
}

TEST(ButtonMessagesContent, NoButtonSendsItsTapBackToItself)
{
    contenttest::ForEachTemplate([&](const std::string& file, const nlohmann::json& data) {
        for (const std::string& binding : SentBackToItself(file, data))
            ADD_FAILURE() << binding << ": the button passes its own tap back to itself";
    });
}

TEST(ButtonMessagesContent, EveryTapOfEveryTemplateReachesAComponentThatAnswersIt)
{
    Answers answers;
    size_t checked = 0;
    contenttest::ForEachTemplate([&](const std::string& file, const nlohmann::json& data) {
        for (const std::string& binding : Unanswered(file, data, answers, checked))
            ADD_FAILURE() << binding << ": no component of the target answers the tap's message";
    });
    EXPECT_GT(checked, 200u);
}

} // namespace
