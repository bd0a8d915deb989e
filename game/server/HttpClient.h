#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The single game-server client: a command id and a tagged binary message in, a result code
// (1 success, 901 no internet, 902 error or time-out) and the reply message out. Headless, a
// command is recorded and answered with the scripted reply (none: no answer); the feedback mail
// is recorded the same way.
class HttpClient
{
public:
    using Answer = std::function<void(int32_t code, const std::vector<uint8_t>& reply)>;
    using EmailAnswer = std::function<void(int32_t code)>;

    static HttpClient& instance()
    {
        static HttpClient client;
        return client;
    }

    struct Sent
    {
        int32_t cmd = 0;
        std::vector<uint8_t> payload;
    };

    void SendCmd(int32_t cmd, std::vector<uint8_t> payload, Answer answer)
    {
        sent.push_back({cmd, std::move(payload)});
        if (scriptedCode && answer)
            answer(*scriptedCode, scriptedReply);
    }
    void RequestSentEmail(const std::string& text, EmailAnswer answer)
    {
        emails.push_back(text);
        if (scriptedEmailCode && answer)
            answer(*scriptedEmailCode);
    }

    std::vector<Sent> sent;
    std::optional<int32_t> scriptedCode;
    std::vector<uint8_t> scriptedReply;
    std::vector<std::string> emails;
    std::optional<int32_t> scriptedEmailCode;

    void Reset() { *this = HttpClient{}; }
};
