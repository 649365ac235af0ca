// FFrame: one call of a reflected function, from which the function's native
// thunk reads its parameters one after another.
//
// Two kinds of call make a frame:
// - from a parameter block (ProcessEvent): Code is null, Locals is the block,
//   and PropertyChainForCompiledIn walks the function's parameters; each read
//   copies the next parameter's value out of the block;
// - from script code: Code points at the call's next argument expression in
//   the caller's code (which ends at CodeEnd); each read evaluates one
//   expression, and P_FINISH steps over the EX_EndFunctionParms after the
//   last one.
//
// A frame lives on the stack of the thread that makes the call.
#pragma once

#include "CoreTypes.h"
#include "UObject/Script.h"
#include "UObject/PropertyTypes.h"

class UFunction;
class UObject;

struct FFrame
{
    FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FField* InPropertyChainForCompiledIn = nullptr)
        : Node(InNode), Object(InObject), Locals(static_cast<uint8*>(InLocals)),
          PropertyChainForCompiledIn(InPropertyChainForCompiledIn)
    {
    }

    // Runs the instruction at Code (advancing past it and its operands) and
    // writes the value of its expression to Result (dropped when null).
    void Step(UObject* Context, void* const Result);

    // Copies the value of Property (a parameter of Node) out of Locals into
    // Result. For an output parameter only its address is recorded in
    // MostRecentPropertyAddress.
    void StepExplicitProperty(void* const Result, FProperty* Property);

    // Reads the next parameter, of kind TProperty, into Result (storage of
    // TProperty::TCppType).
    template <class TProperty>
    void StepCompiledIn(void* const Result)
    {
        if (Code)
        {
            ExpectedValueSize = sizeof(typename TProperty::TCppType);
            Step(Object, Result);
        }
        else
        {
            FProperty* Property = static_cast<FProperty*>(PropertyChainForCompiledIn);
            if (!Property) [[unlikely]]
                FailNoMoreParameters();
            PropertyChainForCompiledIn = Property->Next;
            StepExplicitProperty(Result, Property);
        }
    }

    // Ends the parameter list (P_FINISH): steps over EX_EndFunctionParms when
    // the call comes from script code.
    void FinishParms()
    {
        if (Code)
            FinishScriptParms();
    }

    // The function being called and the object it runs on.
    UFunction* Node;
    UObject* Object;
    // Next instruction of the running script code, or null; CodeEnd is one
    // past its last byte.
    const uint8* Code = nullptr;
    const uint8* CodeEnd = nullptr;
    // Parameters (and, for script functions, locals) of Node.
    uint8* Locals;
    // The parameter the next compiled-in read takes.
    FField* PropertyChainForCompiledIn;
    // Where the value of the last expression or parameter read lives.
    FProperty* MostRecentProperty = nullptr;
    uint8* MostRecentPropertyAddress = nullptr;
    // Size of the value the current read wants (0: any); lets the VM refuse
    // code that would write a value of the wrong size into a thunk's local.
    int32 ExpectedValueSize = 0;

    // Reads an operand of the instruction being run.
    const void* ReadPointerOperand();

private:
    void FinishScriptParms();
    [[noreturn]] void FailNoMoreParameters() const;
};
