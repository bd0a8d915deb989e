#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "game/server/HttpClient.h"
#include "game/server/NetworkInfos.h"

// The game's server client on a scripted transport, for screens that send a command: the world's
// frames carry the answers (the transport is polled at the start of each frame, as the program
// does), and what was sent is read back from the frames themselves.
class ScriptedGameServer
{
public:
    explicit ScriptedGameServer(engine::World& world)
        : world_(world), reachability_(engine::Device::Current().internetReachability)
    {
        engine::HttpClientSettings settings;
        settings.allowedAddressPrefixes = {NetworkInfos::LogicRoot(), NetworkInfos::MailRoot(),
                                           NetworkInfos::CdnRoot()};
        http_.SetSettings(settings);
        engine::HttpClient::SetCurrent(&http_);
        engine::Device::Current().internetReachability = engine::InternetReachability::ViaLocalArea;
        hook_ = world.AddHook(engine::World::Phase::FrameStart,
                              [this] { http_.Update(world_.clock().UnscaledDeltaTime()); });
        object_ = world.CreateObject("GameServerClient");
        client = object_->AddComponent<HttpClient>();
    }
    ~ScriptedGameServer()
    {
        world_.RemoveHook(hook_);
        world_.DestroyImmediate(object_);
        engine::HttpClient::SetCurrent(nullptr);
        engine::Device::Current().internetReachability = reachability_;
    }
    ScriptedGameServer(const ScriptedGameServer&) = delete;
    ScriptedGameServer& operator=(const ScriptedGameServer&) = delete;

    static std::string CommandUrl()
    {
        return HttpClient::GetRequestAPI(NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL, NetworkInfos::SERVER_LOGIC_PORT_FINAL,
                                         "");
    }
    static std::string MailUrl()
    {
        return HttpClient::GetRequestAPI(NetworkInfos::SERVER_MAIL_DOMAIN_FINAL, NetworkInfos::SERVER_MAIL_PORT_FINAL,
                                         "");
    }

    // How the next commands are answered: code 1 with the reply, 902 (a refused connection) or
    // 901 (the device goes offline).
    void Answer(int32_t code, std::vector<uint8_t> reply = {})
    {
        engine::Device::Current().internetReachability =
            code == 901 ? engine::InternetReachability::NotReachable : engine::InternetReachability::ViaLocalArea;
        engine::ScriptedHttpTransport::Reply answer;
        if (code == 1)
            answer.body = std::move(reply);
        else
            answer = engine::ScriptedHttpTransport::Reply::Failure("Connection refused");
        transport_.SetReply(CommandUrl(), answer);
        transport_.SetReply(MailUrl(), answer);
    }

    struct Sent
    {
        int32_t cmd = 0;
        std::vector<uint8_t> payload;
    };
    // The commands that left, read from their frames.
    std::vector<Sent> sent() const
    {
        std::vector<Sent> out;
        for (const engine::HttpRequest& request : transport_.sent()) {
            if (request.url != CommandUrl() || request.body.size() < 8)
                continue;
            const auto& b = request.body;
            const auto cmd = static_cast<int32_t>((uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) |
                                                  (uint32_t{b[2]} << 8) | uint32_t{b[3]});
            out.push_back({cmd, std::vector<uint8_t>(b.begin() + 8, b.end())});
        }
        return out;
    }
    // The feedback mails that left.
    std::vector<std::string> mails() const
    {
        std::vector<std::string> out;
        for (const engine::HttpRequest& request : transport_.sent())
            if (request.url == MailUrl())
                out.emplace_back(request.body.begin(), request.body.end());
        return out;
    }

    HttpClient* client = nullptr;

private:
    engine::World& world_;
    engine::InternetReachability reachability_;
    engine::ScriptedHttpTransport transport_;
    engine::HttpClient http_{transport_};
    engine::World::HookId hook_{};
    engine::GameObject* object_ = nullptr;
};
