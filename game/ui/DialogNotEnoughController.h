#pragma once

#include <cstdint>
#include <vector>

// The "not enough" dialog offered when a spend is larger than the balance. Until the dialog
// screen is built, a request is recorded here and the dialog counts as showing from the request
// until Close, so a second failed spend meanwhile opens nothing.
class DialogNotEnoughController
{
public:
    // What is missing: gold, cash or diamonds.
    enum class eTypeMoney : int32_t
    {
        PayMoney = 1,
        GameMoney = 2,
        Diamond = 10,
    };
    // Where a cash shortage was met; handed to the dialog for its buttons.
    enum class ePopupNotEnoughResourceOpenFrom : int32_t
    {
        Default = -1,
        UpgradeWeapon = 0,
    };

    struct Request
    {
        eTypeMoney type = eTypeMoney::PayMoney;
        int32_t amount = 0;    // what the spend asked for, as a positive number
        int32_t openFrom = -1; // cash only: an ePopupNotEnoughResourceOpenFrom value
    };

    static void Open(const Request& request)
    {
        requests.push_back(request);
        isShowing = true;
    }
    static void Close() { isShowing = false; }

    static inline bool isShowing = false;
    static inline std::vector<Request> requests;
};
