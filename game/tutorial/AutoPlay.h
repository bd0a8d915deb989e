#pragma once

// The automatic player. The game core tells it of every state and sub-map change; it acts only
// when the developer tools switch it on.
class AutoPlay
{
public:
    void CheckNewAction() { ++actionChecks; }

    int actionChecks = 0;
};
