#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The addresses the game may contact, as address prefixes ("https://cdn.example.com/bundles/").
//
// An address is allowed when, after both are parsed the way the transport parses them, it has
// the same scheme, host and port as a prefix and its path starts with the prefix's path at a
// path-segment boundary. Plain text comparison would let "https://cdn.example.com.evil.net/" or
// "https://cdn.example.com@evil.net/" through a "https://cdn.example.com" prefix, and
// "/bundles/../admin" through "/bundles/": parsing (with dot segments resolved) closes those.
// Only http and https are ever allowed; addresses with user names or passwords, and paths with
// encoded dots or slashes ("%2e", "%2f", "%5c"), are refused.
class AddressAllowList
{
public:
    AddressAllowList() = default;
    explicit AddressAllowList(const std::vector<std::string>& prefixes);

    // Adds a prefix; false (and nothing added) when it is not an http(s) address.
    bool Add(std::string_view prefix);
    void Clear() { prefixes_.clear(); }
    bool empty() const { return prefixes_.empty(); }

    // True when `url` may be contacted. `reason` (when given) says why not.
    bool Allows(std::string_view url, std::string* reason = nullptr) const;

    struct Address
    {
        std::string scheme; // lower case
        std::string host;   // lower case
        std::string port;   // always present: the scheme's default when not written
        std::string path;   // dot segments resolved; "/" at least
    };
    // Parses an absolute http(s) address; false with `reason` otherwise.
    static bool Parse(std::string_view url, Address& out, std::string* reason = nullptr);

private:
    std::vector<Address> prefixes_;
};

} // namespace engine
