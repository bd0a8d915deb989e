#pragma once

#include <string>
#include <string_view>

// The game's own A/B groups. The profile keeps their stored text; the groups' rules read it.
class ABTestingManager
{
public:
    const std::string& GetContentData() const { return content; }
    void LoadFromRawData(std::string_view data) { content.assign(data); }
    // Starts the grouping; entering the game does it once per run.
    void Init(bool startCheck)
    {
        isInit = true;
        checkStarted = startCheck;
    }
    bool isInit = false;
    bool checkStarted = false;

private:
    std::string content;
};
