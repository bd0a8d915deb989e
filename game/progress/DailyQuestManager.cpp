#include "game/progress/DailyQuestManager.h"

#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(DailyQuestManager, "DailyQuestManager");
