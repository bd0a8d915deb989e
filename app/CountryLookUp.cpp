/*
 * Sits in front of another transport and picks a route for each transfer by its address. Start
 * sends a look-up to the scripted transport and notes it in a set, which Cancel reads to reach the
 * same transport again. Poll drives both transports.
 */
#include "app/CountryLookUp.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace app {

CountryLookUpAnswer::CountryLookUpAnswer(engine::HttpTransport& network, std::string country, int answerFrames)
    : network_(network), reply_(nlohmann::json{{"countryCode", std::move(country)}}.dump()), answerFrames_(answerFrames)
{}

void CountryLookUpAnswer::Start(engine::HttpTransfer& transfer)
{
    if (!transfer.request.url.starts_with(kCountryLookUpAddress)) {
        network_.Start(transfer);
        return;
    }
    // The first poll after the start counts as one: done on the `answerFrames`-th, as the network's
    // frame-locked answers are.
    answers_.SetReply(transfer.request.url, engine::ScriptedHttpTransport::Reply::Text(
                                                reply_, 200, answerFrames_ > 0 ? answerFrames_ - 1 : 0));
    answering_.insert(&transfer);
    answers_.Start(transfer);
}

void CountryLookUpAnswer::Cancel(engine::HttpTransfer& transfer)
{
    if (answering_.erase(&transfer) > 0)
        answers_.Cancel(transfer);
    else
        network_.Cancel(transfer);
}

void CountryLookUpAnswer::Poll()
{
    network_.Poll();
    answers_.Poll();
    // Finished transfers are dropped, so the set keeps no pointer to them.
    for (auto it = answering_.begin(); it != answering_.end();)
        it = (*it)->done ? answering_.erase(it) : std::next(it);
}

bool IsCountryCode(std::string_view code)
{
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

} // namespace app
