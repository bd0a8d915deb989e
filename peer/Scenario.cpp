#include "peer/Scenario.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace peer {

namespace {

using nlohmann::json;

bool Fail(std::string& error, std::string text)
{
    error = std::move(text);
    return false;
}

bool ParseEntry(const json& node, ReplyEntry& entry, std::string& error, const std::string& where)
{
    if (!node.is_object() || !node.contains("key") || !node["key"].is_number_integer())
        return Fail(error, where + ": an entry needs an integer \"key\"");
    const int64_t key = node["key"].get<int64_t>();
    if (key < INT32_MIN || key > INT32_MAX)
        return Fail(error, where + ": the key is not a 32-bit integer");
    entry.key = static_cast<int32_t>(key);
    static const std::pair<const char*, ReplyEntry::Kind> kinds[] = {
        {"bool", ReplyEntry::Kind::Bool},     {"int", ReplyEntry::Kind::Int},
        {"long", ReplyEntry::Kind::Long},     {"float", ReplyEntry::Kind::Float},
        {"double", ReplyEntry::Kind::Double}, {"string", ReplyEntry::Kind::String},
        {"ints", ReplyEntry::Kind::Ints},     {"strings", ReplyEntry::Kind::Strings},
        {"binary", ReplyEntry::Kind::Binary}, {"message", ReplyEntry::Kind::Message},
    };
    for (const auto& [name, kind] : kinds) {
        auto it = node.find(name);
        if (it == node.end())
            continue;
        entry.kind = kind;
        const json& value = *it;
        switch (kind) {
        case ReplyEntry::Kind::Bool:
            if (!value.is_boolean())
                return Fail(error, where + ": \"bool\" takes true or false");
            entry.boolean = value.get<bool>();
            return true;
        case ReplyEntry::Kind::Int:
        case ReplyEntry::Kind::Long:
            if (!value.is_number_integer())
                return Fail(error, where + ": \"" + name + "\" takes an integer");
            entry.number = value.get<int64_t>();
            if (kind == ReplyEntry::Kind::Int && (entry.number < INT32_MIN || entry.number > INT32_MAX))
                return Fail(error, where + ": \"int\" is a 32-bit integer");
            return true;
        case ReplyEntry::Kind::Float:
        case ReplyEntry::Kind::Double:
            if (!value.is_number())
                return Fail(error, where + ": \"" + name + "\" takes a number");
            entry.real = value.get<double>();
            return true;
        case ReplyEntry::Kind::String:
        case ReplyEntry::Kind::Binary:
            if (!value.is_string())
                return Fail(error, where + ": \"" + name + "\" takes a text");
            entry.text = value.get<std::string>();
            return true;
        case ReplyEntry::Kind::Ints:
            if (!value.is_array())
                return Fail(error, where + ": \"ints\" takes a list");
            for (const json& item : value) {
                if (!item.is_number_integer() || item.get<int64_t>() < INT32_MIN || item.get<int64_t>() > INT32_MAX)
                    return Fail(error, where + ": \"ints\" takes 32-bit integers");
                entry.ints.push_back(item.get<int32_t>());
            }
            return true;
        case ReplyEntry::Kind::Strings:
            if (!value.is_array())
                return Fail(error, where + ": \"strings\" takes a list");
            for (const json& item : value) {
                if (!item.is_string())
                    return Fail(error, where + ": \"strings\" takes texts");
                entry.texts.push_back(item.get<std::string>());
            }
            return true;
        case ReplyEntry::Kind::Message:
            if (!value.is_array())
                return Fail(error, where + ": \"message\" takes a list of entries");
            for (const json& item : value) {
                ReplyEntry nested;
                if (!ParseEntry(item, nested, error, where + " (nested)"))
                    return false;
                entry.entries.push_back(std::move(nested));
            }
            return true;
        }
    }
    return Fail(error, where + ": an entry needs a value (bool, int, long, float, double, string, ints, strings, "
                               "binary, message)");
}

bool ParseFault(const json& node, Fault& fault, std::string& error, const std::string& where)
{
    if (!node.is_object() || !node.contains("kind") || !node["kind"].is_string())
        return Fail(error, where + ": a fault needs a \"kind\"");
    static const std::pair<const char*, Fault::Kind> kinds[] = {
        {"delay", Fault::Kind::Delay},     {"hang", Fault::Kind::Hang}, {"fail", Fault::Kind::Fail},
        {"badHash", Fault::Kind::BadHash}, {"cut", Fault::Kind::Cut},   {"oversize", Fault::Kind::Oversize},
    };
    const std::string kind = node["kind"].get<std::string>();
    fault.kind = Fault::Kind::None;
    for (const auto& [name, value] : kinds)
        if (kind == name)
            fault.kind = value;
    if (fault.kind == Fault::Kind::None)
        return Fail(error, where + ": unknown fault kind \"" + kind + "\"");
    const auto number = [&](const char* name, auto& into, int64_t low, int64_t high) {
        auto it = node.find(name);
        if (it == node.end())
            return true;
        if (!it->is_number_integer() || it->get<int64_t>() < low || it->get<int64_t>() > high)
            return Fail(error, where + ": \"" + name + "\" is out of range");
        into = static_cast<std::remove_reference_t<decltype(into)>>(it->get<int64_t>());
        return true;
    };
    return number("ms", fault.milliseconds, 0, 60000) && number("status", fault.status, 100, 599) &&
           number("bytes", fault.bytes, 0, int64_t{1} << 30) && number("times", fault.times, -1, INT32_MAX);
}

} // namespace

const Route* Scenario::Find(std::string_view route) const
{
    auto it = routes.find(route);
    return it == routes.end() ? nullptr : &it->second;
}

bool Scenario::Parse(std::string_view text, Scenario& out, std::string& error)
{
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object())
        return Fail(error, "the scenario is not a JSON object");
    Scenario scenario;
    if (auto it = root.find("hashKey"); it != root.end()) {
        if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX)
            return Fail(error, "\"hashKey\" is a 32-bit integer");
        scenario.hashKey = it->get<int32_t>();
    }
    if (auto it = root.find("status"); it != root.end()) {
        if (it->is_null())
            scenario.status.reset();
        else if (it->is_string())
            scenario.status = it->get<std::string>();
        else
            return Fail(error, "\"status\" is a text or null");
    }
    if (auto it = root.find("serverTime"); it != root.end() && it->is_string())
        scenario.serverTime = it->get<std::string>();
    if (auto it = root.find("maxFrameBytes"); it != root.end()) {
        if (!it->is_number_unsigned())
            return Fail(error, "\"maxFrameBytes\" is a count of bytes");
        scenario.maxFrameBytes = it->get<uint64_t>();
    }
    if (auto it = root.find("abGroups"); it != root.end()) {
        if (!it->is_array())
            return Fail(error, "\"abGroups\" is a list of texts");
        for (const json& group : *it) {
            if (!group.is_string())
                return Fail(error, "\"abGroups\" is a list of texts");
            scenario.abGroups.push_back(group.get<std::string>());
        }
    }
    if (auto it = root.find("redeemCodes"); it != root.end()) {
        if (!it->is_object())
            return Fail(error, "\"redeemCodes\" maps codes to their gifts");
        for (const auto& [code, gift] : it->items()) {
            if (!gift.is_object() || !gift.value("type", json()).is_number_integer() ||
                !gift.value("amount", json()).is_number_integer())
                return Fail(error, "redeem code \"" + code + "\" needs an integer type and amount");
            scenario.redeemCodes[code] = {gift["type"].get<int32_t>(), gift["amount"].get<int32_t>(),
                                          gift.value("name", std::string())};
        }
    }
    if (auto it = root.find("files"); it != root.end()) {
        if (!it->is_object())
            return Fail(error, "\"files\" maps paths to their texts");
        for (const auto& [path, body] : it->items()) {
            if (!body.is_string() || path.empty() || path.front() != '/')
                return Fail(error, "file \"" + path + "\" needs a path from the root and a text");
            scenario.files[path] = body.get<std::string>();
        }
    }
    if (auto it = root.find("bundleFiles"); it != root.end()) {
        if (!it->is_object())
            return Fail(error, "\"bundleFiles\" maps paths to paths of the content server's files");
        for (const auto& [path, other] : it->items()) {
            if (!other.is_string() || path.empty() || path.front() != '/' || !other.get<std::string>().starts_with('/'))
                return Fail(error, "bundle file \"" + path + "\" needs a path from the root and another path");
            scenario.bundleFiles[path] = other.get<std::string>();
        }
    }
    if (auto it = root.find("profileCopy"); it != root.end()) {
        if (!it->is_string())
            return Fail(error, "\"profileCopy\" is the resource path of a profile blob");
        const std::optional<std::string> bytes = engine::Resources::LoadText(it->get<std::string>());
        if (!bytes || bytes->empty())
            return Fail(error, "\"profileCopy\": there is no resource " + it->get<std::string>());
        scenario.profileCopy.assign(bytes->begin(), bytes->end());
    }
    if (auto it = root.find("routes"); it != root.end()) {
        if (!it->is_object())
            return Fail(error, "\"routes\" maps routes to their answers");
        for (const auto& [name, node] : it->items()) {
            const std::string where = "route \"" + name + "\"";
            if (!node.is_object())
                return Fail(error, where + " is not an object");
            Route route;
            if (auto reply = node.find("reply"); reply != node.end()) {
                if (!reply->is_array())
                    return Fail(error, where + ": \"reply\" is a list of entries");
                route.reply.emplace();
                for (const json& item : *reply) {
                    ReplyEntry entry;
                    if (!ParseEntry(item, entry, error, where))
                        return false;
                    route.reply->push_back(std::move(entry));
                }
            }
            if (auto fault = node.find("fault"); fault != node.end() && !ParseFault(*fault, route.fault, error, where))
                return false;
            scenario.routes[name] = std::move(route);
        }
    }
    out = std::move(scenario);
    return true;
}

} // namespace peer
