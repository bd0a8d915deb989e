#include "game/offers/RecommendPackMng.h"

#include <charconv>

#include "engine/scene/ComponentRegistry.h"

namespace {
RecommendPackMng* s_instance = nullptr;
}

RecommendPackMng* RecommendPackMng::Instance()
{
    return s_instance;
}

void RecommendPackMng::OnCreated()
{
    s_instance = this;
}

void RecommendPackMng::OnDestroyed()
{
    if (s_instance == this)
        s_instance = nullptr;
}

namespace {
std::string_view TypeName(RecommendPackMng::TYPE type)
{
    using T = RecommendPackMng::TYPE;
    switch (type) {
    case T::NONE:
        return "OTHER";
    case T::STARTER:
        return "STARTER";
    case T::TRIGGER:
        return "TRIGGER";
    case T::PERMANENT:
        return "PERMANENT";
    case T::EVENT_TOKEN:
        return "EVENT_TOKEN";
    case T::EVENT_SKIN:
        return "EVENT_SKIN";
    case T::SPECIALOFFERS:
        return "SPECIALOFFERS";
    case T::SPECIALOFFERSFORM2:
        return "SPECIALOFFERSFORM2";
    case T::EVENT_EQUIPMENT:
        return "EVENT_EQUIPMENT";
    case T::CHALLENGE:
        return "CHALLENGE";
    case T::EVENT_SKIN_SALEOFF:
        return "EVENT_SKIN_SALEOFF";
    case T::SPECIALOFFERS00:
        return "SPECIALOFFERS00";
    case T::SPECIALOFFERSPAID:
        return "SPECIALOFFERSPAID";
    case T::MONKEY_EVENT_TOKEN:
        return "MONKEY_EVENT_TOKEN";
    case T::STATIC_SELLING:
        return "STATIC_SELLING";
    case T::EVENT_BATTLE_PASS:
        return "EVENT_BATTLE_PASS";
    case T::SPEICAL_CASH:
        return "SPEICAL_CASH";
    case T::STARTER_PAYUSER:
        return "STARTER_PAYUSER";
    case T::SPECIALOFFERS01:
        return "SPECIALOFFERS01";
    case T::SPECIALOFFERS02:
        return "SPECIALOFFERS02";
    case T::SPECIALOFFERS03:
        return "SPECIALOFFERS03";
    case T::SPECIALOFFERS04:
        return "SPECIALOFFERS04";
    case T::SPECIALOFFERS05:
        return "SPECIALOFFERS05";
    case T::SPECIALOFFERSFREE:
        return "SPECIALOFFERSFREE";
    case T::PIGGYBANK:
        return "PIGGYBANK";
    case T::SCHEDULEEVENT:
        return "SCHEDULEEVENT";
    case T::DIAMOND:
        return "DIAMOND";
    }
    return "OTHER";
}
} // namespace

std::string RecommendPackMng::GetUniqueID(TYPE type, int32_t offerId, int32_t packIndex)
{
    return std::string(TypeName(type)) + "+" + std::to_string(offerId + 1000) + std::to_string(packIndex + 1000);
}

int32_t RecommendPackMng::GetGunID(const std::string& gunName)
{
    // The rule tables name guns "Gun<id>".
    std::string_view name = gunName;
    if (name.starts_with("Gun"))
        name.remove_prefix(3);
    int32_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    return error == std::errc() && end == name.data() + name.size() && !name.empty() ? id : -1;
}

SP_REGISTER_COMPONENT(RecommendPackMng, "RecommendPackMng");
