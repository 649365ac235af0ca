#include "LaunchEngineLoop.h"

int GuardedMain(int, char**)
{
    return 0;
}
