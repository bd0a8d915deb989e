#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod
{
    Get,
    Post,
    Put,
    Delete,
    Head,
    Patch,
};

std::string_view HttpMethodName(HttpMethod method);

using HttpHeader = std::pair<std::string, std::string>;

// One HTTP request as the game describes it.
struct HttpRequest
{
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent in this order, exactly as given (names are not changed or merged).
    std::vector<HttpHeader> headers;
    std::vector<uint8_t> body;
    // Seconds of real time before the request is given up; 0 or less takes the client's default.
    double timeoutSeconds = 0.0;
    // Plain http is refused unless the caller means it (a local receiver, a test's loopback
    // server); everything else travels over https.
    bool plainHttp = false;

    static HttpRequest Get(std::string url)
    {
        HttpRequest request;
        request.url = std::move(url);
        return request;
    }
    static HttpRequest Post(std::string url, std::vector<uint8_t> body)
    {
        HttpRequest request;
        request.method = HttpMethod::Post;
        request.url = std::move(url);
        request.body = std::move(body);
        return request;
    }
    static HttpRequest Post(std::string url, std::string_view body)
    {
        return Post(std::move(url), std::vector<uint8_t>(body.begin(), body.end()));
    }
};

} // namespace engine
