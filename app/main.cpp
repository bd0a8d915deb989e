#include "engine/log/Log.h"

int main()
{
    engine::Log::Info("standpoint");
    return 0;
}
