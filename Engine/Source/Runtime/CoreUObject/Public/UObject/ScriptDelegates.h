// FScriptDelegate: one listener of a dynamic event, called by name through
// reflection: a weak reference to the target object and the name of a
// reflected function of its class.
//
// A delegate is bound when the name is not none, the target resolves and the
// target's class (bases included) has a reflected function of that name. The
// function's parameter block must have the layout of the event's parameters;
// nothing can check that here, the caller of BindUFunction promises it.
#pragma once

#include "UObject/NameTypes.h"
#include "UObject/WeakObjectPtr.h"

class UObject;
class UFunction;

class FScriptDelegate
{
public:
    FScriptDelegate() = default;

    void BindUFunction(UObject* InObject, FName InFunctionName)
    {
        Object = InObject;
        FunctionName = InFunctionName;
    }
    void Unbind() { *this = FScriptDelegate(); }

    bool IsBound() const { return FindBoundFunction(nullptr) != nullptr; }
    UObject* GetUObject() const { return Object.Get(); }
    FName GetFunctionName() const { return FunctionName; }

    // Calls the function on the target with Parameters when bound; returns
    // whether it did.
    bool ProcessDelegate(void* Parameters) const;

    // Same target object and same function name.
    friend bool operator==(const FScriptDelegate& A, const FScriptDelegate& B)
    {
        return A.Object == B.Object && A.FunctionName == B.FunctionName;
    }

private:
    // The function the delegate calls, and its target in OutTarget, or null
    // when the delegate is not bound.
    UFunction* FindBoundFunction(UObject** OutTarget) const;

    FWeakObjectPtr Object;
    FName FunctionName;
};

// The name a member-function reference text stands for: the text after its
// last "::" ("&ABumpCollider::ActorBeginOverlap" -> "ActorBeginOverlap"),
// found in or added to the name table. Text without "::" is taken whole.
FName GetTrimmedMemberFunctionName(const TCHAR* MemberFunctionText);
