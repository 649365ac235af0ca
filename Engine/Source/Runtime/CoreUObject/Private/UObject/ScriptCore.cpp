// The script VM: the instructions of Script.h, the statement loop of script
// functions, and ProcessEvent, the engine's call of a reflected function.
#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Stack.h"

#include <cstring>
#include <memory>

namespace
{
// Statements drop their value; a call's return value still needs storage.
constexpr int32 MaxDroppedReturnValueSize = 64;

std::string FunctionName(const UFunction* Function)
{
    return Function ? Function->GetName() : std::string("(no function)");
}

// Byte offset of At within the running function's Script, for messages: 5 bytes past the start
// gives 5. The end position is accepted too; no function, empty code or a pointer outside it gives
// -1.
int32 CodeOffset(const FFrame& Stack, const uint8* At)
{
    const UFunction* Node = Stack.Node;
    if (Node && !Node->Script.empty() && At >= Node->Script.data() && At <= Node->Script.data() + Node->Script.size())
        return static_cast<int32>(At - Node->Script.data());
    return -1;
}

// Expected comes from FFrame::ExpectedValueSize, where 0 means the reader stated no size, so the
// check passes.
void CheckValueSize(const FFrame& Stack, int32 Expected, int32 Actual, const char* What)
{
    checkf(Expected == 0 || Expected == Actual,
           "Script code of %s: %s yields a %d-byte value where the parameter being read takes %d bytes",
           FunctionName(Stack.Node).c_str(), What, Actual, Expected);
}

// Reads a property of the running function out of Stack.Locals. Its address is recorded even when
// Result is null, so the variable can be reached in place as well as by copy.
void ExecLocalVariable(FFrame& Stack, void* const Result, int32 Expected)
{
    const void* Operand = Stack.ReadPointerOperand();
    // Found among the running function's own properties, never dereferenced
    // before: the operand comes from code and may be anything.
    FProperty* Property = nullptr;
    for (FField* Field = Stack.Node ? Stack.Node->ChildProperties : nullptr; Field; Field = Field->Next)
    {
        if (Field == Operand)
        {
            Property = static_cast<FProperty*>(Field);
            break;
        }
    }
    checkf(Property, "Script code of %s names a local variable that the function does not have",
           FunctionName(Stack.Node).c_str());
    CheckValueSize(Stack, Expected, Property->GetSize(), "a local variable");
    uint8* Address = Property->ContainerPtrToValuePtr<uint8>(Stack.Locals);
    Stack.MostRecentProperty = Property;
    Stack.MostRecentPropertyAddress = Address;
    if (Result)
        Property->CopyCompleteValueToScriptVM(Result, Address);
}

void ExecObjectValue(FFrame& Stack, void* const Result, int32 Expected, UObject* Value, const char* What)
{
    CheckValueSize(Stack, Expected, sizeof(UObject*), What);
    // A constant has no property behind it; clearing these keeps the address of an earlier
    // variable from being taken for this value's.
    Stack.MostRecentProperty = nullptr;
    Stack.MostRecentPropertyAddress = nullptr;
    if (Result)
        std::memcpy(Result, &Value, sizeof(Value));
}

void ExecCallMath(FFrame& Stack, void* const Result, int32 Expected)
{
    UFunction* Function = static_cast<UFunction*>(const_cast<void*>(Stack.ReadPointerOperand()));
    checkf(Function, "Script code of %s calls no function", FunctionName(Stack.Node).c_str());
    checkf(Function->HasAllFunctionFlags(FUNC_Native | FUNC_Static) && Function->GetOwnerClass(),
           "Script code of %s: EX_CallMath calls %s, which is not a static native function",
           FunctionName(Stack.Node).c_str(), Function->GetName().c_str());
    const FProperty* ReturnProperty = Function->GetReturnProperty();
    const int32 ReturnSize = ReturnProperty ? ReturnProperty->GetSize() : 0;
    // A function without a return value counts as 0 bytes, so using it where a 4-byte argument is
    // read fails here.
    if (Expected != 0)
        CheckValueSize(Stack, Expected, ReturnSize, "a call");

    alignas(16) uint8 Dropped[MaxDroppedReturnValueSize];
    void* ReturnStorage = Result;
    // Taken when the value is not wanted but the function returns one; 64 bytes still fit the
    // buffer, 65 fail the check.
    if (!ReturnStorage && ReturnSize > 0)
    {
        checkf(ReturnSize <= MaxDroppedReturnValueSize, "Script code of %s drops the %d-byte result of %s",
               FunctionName(Stack.Node).c_str(), ReturnSize, Function->GetName().c_str());
        ReturnStorage = Dropped;
    }

    // The callee's thunk reads its arguments from this frame, evaluating the
    // expressions that follow, and steps over EX_EndFunctionParms.
    UObject* Context = Function->GetOwnerClass()->GetDefaultObject();
    Stack.MostRecentProperty = nullptr;
    Stack.MostRecentPropertyAddress = nullptr;
    Function->Invoke(Context, Stack, ReturnStorage);
}
} // namespace

void FFrame::Step(UObject* Context, void* const Result)
{
    checkf(Code && Code < CodeEnd, "Script code of %s runs past its end", FunctionName(Node).c_str());
    // Taken and cleared before dispatch, since the size applies to this one expression: evaluating
    // a call's arguments comes back into Step, and a leftover 4 would be checked against the wrong
    // value.
    const int32 Expected = ExpectedValueSize;
    ExpectedValueSize = 0;
    const uint8* At = Code;
    const uint8 Instruction = *Code++;
    switch (Instruction)
    {
    case EX_LocalVariable:
        ExecLocalVariable(*this, Result, Expected);
        break;
    case EX_Self:
        ExecObjectValue(*this, Result, Expected, Context, "self");
        break;
    case EX_NoObject:
        ExecObjectValue(*this, Result, Expected, nullptr, "no object");
        break;
    case EX_ObjectConst:
        ExecObjectValue(*this, Result, Expected, static_cast<UObject*>(const_cast<void*>(ReadPointerOperand())),
                        "an object constant");
        break;
    case EX_CallMath:
        ExecCallMath(*this, Result, Expected);
        break;
    case EX_EndFunctionParms:
        checkf(false, "Script code of %s: a call has fewer arguments than its function has parameters (byte %d)",
               FunctionName(Node).c_str(), CodeOffset(*this, At));
        break;
    default:
        checkf(false, "Script code of %s: instruction 0x%02x at byte %d is not an expression",
               FunctionName(Node).c_str(), unsigned(Instruction), CodeOffset(*this, At));
    }
}

// Runs a script function's statements one by one until EX_Return. Each is an expression evaluated
// for its effect, with a null Result to drop the value.
DEFINE_FUNCTION(UObject::ProcessInternal)
{
    (void)Context;
    (void)RESULT_PARAM; // script functions here return nothing
    for (;;)
    {
        checkf(Stack.Code && Stack.Code < Stack.CodeEnd, "Script code of %s ends without EX_Return",
               FunctionName(Stack.Node).c_str());
        // Handled here and not in Step, where EX_Return is no expression and would end in the
        // default case.
        if (*Stack.Code == EX_Return)
        {
            ++Stack.Code;
            return;
        }
        Stack.Step(Stack.Object, nullptr);
    }
}

// Runs Function on this object with Parms as its parameter block. Native functions work directly
// in that block; script functions get a private frame, whose parameter part is copied back at the
// end.
void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
    checkf(Function, "ProcessEvent on %s without a function", GetName().c_str());
    checkf(Parms || Function->ParmsSize == 0, "ProcessEvent of %s without its %d-byte parameter block",
           Function->GetName().c_str(), int32(Function->ParmsSize));
    // A static function may be called on an object of any class; others need an object of the
    // owner class or of one derived from it.
    checkf(Function->HasAnyFunctionFlags(FUNC_Static) || IsA(Function->GetOwnerClass()),
           "ProcessEvent: %s is not a function of %s's class", Function->GetName().c_str(), GetName().c_str());
    checkf(Function->Func, "ProcessEvent: %s is not bound", Function->GetName().c_str());

    if (Function->HasAnyFunctionFlags(FUNC_Native))
    {
        FFrame NewStack(this, Function, Parms, Function->ChildProperties);
        // The return value lives inside the parameter block: an offset of 8 makes the thunk write
        // to Parms + 8.
        void* ReturnValue =
            Function->ReturnValueOffset != 0xFFFF ? static_cast<uint8*>(Parms) + Function->ReturnValueOffset : nullptr;
        Function->Invoke(this, NewStack, ReturnValue);
        return;
    }

    // A script function runs on its own copy of the arguments followed by its
    // locals; results go back into the caller's block.
    const SIZE_T LocalsSize = static_cast<SIZE_T>(Function->GetPropertiesSize());
    alignas(16) uint8 SmallLocals[256];
    std::unique_ptr<uint8[]> LargeLocals;
    uint8* Locals = SmallLocals;
    // A 256-byte frame still uses the stack buffer; 257 bytes go to the heap, owned by LargeLocals
    // until the results are copied back.
    if (LocalsSize > sizeof(SmallLocals))
    {
        LargeLocals.reset(new uint8[LocalsSize]);
        Locals = LargeLocals.get();
    }
    // With 16 bytes of parameters in a 40-byte frame, the first 16 come from Parms and the other
    // 24 stay zero, so locals start out cleared. Clearing after the copy would wipe the arguments.
    std::memset(Locals, 0, LocalsSize);
    if (Function->ParmsSize)
        std::memcpy(Locals, Parms, Function->ParmsSize);

    FFrame NewStack(this, Function, Locals, Function->ChildProperties);
    NewStack.Code = Function->Script.data();
    NewStack.CodeEnd = Function->Script.data() + Function->Script.size();
    Function->Invoke(this, NewStack, nullptr);

    // Copies the whole block, not just outputs: a script that changes an input parameter changes
    // it in the caller's block too.
    if (Function->ParmsSize)
        std::memcpy(Parms, Locals, Function->ParmsSize);
}
