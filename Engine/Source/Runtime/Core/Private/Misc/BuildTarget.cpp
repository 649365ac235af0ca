/*
 * Keeps the target name in a constant-initialised buffer, readable before any dynamic initialiser
 * runs.
 */
#include "Misc/BuildTarget.h"

#include "Misc/AssertionMacros.h"

namespace
{
constinit TCHAR GBuildTargetName[FBuildTarget::NameCapacity] = TEXT("UnrealGame");
}

void FBuildTarget::SetName(const TCHAR* Name)
{
    checkf(Name != nullptr, "FBuildTarget::SetName needs a name; pass TEXT(\"...\")");
    int32 Index = 0;
    // Stops one short of the capacity so the terminator fits; longer names are cut.
    for (; Index < NameCapacity - 1 && Name[Index] != 0; ++Index)
        GBuildTargetName[Index] = Name[Index];
    GBuildTargetName[Index] = 0;
}

const TCHAR* FBuildTarget::GetName()
{
    return GBuildTargetName;
}
