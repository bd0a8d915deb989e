#pragma once

#include <functional>
#include <optional>

// The games service. The game core asks whether the player is signed in and starts a sign-in
// whose answer (1 = SUCCESS) arrives later: headless, the answer is the scripted one (none: no
// answer).
class GPGSManager
{
public:
    using Answer = std::function<void(int result)>;

    bool IsSignedIn() const { return signedIn; }
    void SignIn(Answer answer)
    {
        ++signIns;
        if (scriptedSignIn && answer) {
            signedIn = *scriptedSignIn == 1;
            answer(*scriptedSignIn);
        }
    }

    // --- options dialog: signing out of the games service
    void SignOut()
    {
        signedIn = false;
        ++signOuts;
    }
    int signOuts = 0;
    // --- end options dialog

    bool signedIn = false;
    std::optional<int> scriptedSignIn;
    int signIns = 0;
};
