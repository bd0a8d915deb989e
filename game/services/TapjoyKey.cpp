#include "game/services/TapjoyKey.h"

#include "game/data/ConfigKey.h"
#include "game/data/ConfigManager.h"

void TapjoyKey::LoadParam()
{
    // The registry runs this right after it has loaded the table, so its slot is filled here.
    ConfigKey* keys = ConfigManager::instance().configTapjoyKey();
    auto value = [keys](int id) { return keys ? keys->GetValue(id).value_or("") : std::string(); };
    APP_ID_ANDROID = value(1);
    SECRET_ID_ANDROID = value(2);
    APP_ID_IOS = value(3);
    SECRET_ID_IOS = value(4);
}
