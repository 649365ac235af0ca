// The program's entry point; everything else is the engine loop's.
#include "LaunchEngineLoop.h"

int main(int ArgC, char** ArgV)
{
    return GuardedMain(ArgC, ArgV);
}
