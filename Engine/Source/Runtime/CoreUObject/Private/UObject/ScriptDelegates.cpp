/*
 * Resolves a delegate, an object plus a function name, at call time: ProcessDelegate calls the
 * function through ProcessEvent, or returns false when the name is none, the object is gone or it
 * has no such function.
 */
#include "UObject/ScriptDelegates.h"

#include "UObject/Class.h"
#include "UObject/Object.h"

UFunction* FScriptDelegate::FindBoundFunction(UObject** OutTarget) const
{
    if (FunctionName.IsNone())
        return nullptr;
    UObject* Target = Object.Get();
    if (!Target)
        return nullptr;
    UFunction* Function = Target->FindFunction(FunctionName);
    if (Function && OutTarget)
        *OutTarget = Target;
    return Function;
}

bool FScriptDelegate::ProcessDelegate(void* Parameters) const
{
    UObject* Target = nullptr;
    UFunction* Function = FindBoundFunction(&Target);
    if (!Function)
        return false;
    Target->ProcessEvent(Function, Parameters);
    return true;
}

FName GetTrimmedMemberFunctionName(const TCHAR* MemberFunctionText)
{
    const TCHAR* Start = MemberFunctionText;
    for (const TCHAR* At = MemberFunctionText; *At; ++At)
    {
        // The last :: wins: &AActor::OnHit gives OnHit; text without one is used whole.
        if (At[0] == u':' && At[1] == u':')
            Start = At + 2;
    }
    return FName(Start);
}
