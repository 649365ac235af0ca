/*
 * Lets thunks and the script VM read values from a frame: StepExplicitProperty takes a parameter
 * from the Locals block, while ReadPointerOperand and FinishScriptParms work on script code,
 * checking against CodeEnd before they read and then advancing Code.
 */
#include "UObject/Stack.h"

#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"

#include <cstring>

namespace
{
// The text lives in the caller's Storage, so the returned pointer holds only as long as that
// string is left alone.
const char* NodeName(const UFunction* Node, std::string& Storage)
{
    Storage = Node ? Node->GetName() : std::string("(no function)");
    return Storage.c_str();
}
} // namespace

void FFrame::StepExplicitProperty(void* const Result, FProperty* Property)
{
    uint8* Address = Property->ContainerPtrToValuePtr<uint8>(Locals);
    MostRecentProperty = Property;
    MostRecentPropertyAddress = Address;
    // An output parameter is passed by address: the caller wants where it
    // lives, not a copy.
    if (Property->HasAnyPropertyFlags(CPF_OutParm))
        return;
    if (Result)
        Property->CopyCompleteValueToScriptVM(Result, Address);
}

void FFrame::FailNoMoreParameters() const
{
    std::string Name;
    checkf(false, "The native thunk of %s reads more parameters than the function has", NodeName(Node, Name));
    __builtin_unreachable();
}

void FFrame::FinishScriptParms()
{
    std::string Name;
    checkf(Code < CodeEnd, "Script code of %s ends inside the argument list of a call", NodeName(Node, Name));
    checkf(*Code == EX_EndFunctionParms,
           "Script code of %s: a call has more arguments than its function has parameters (found 0x%02x where "
           "EX_EndFunctionParms belongs)",
           NodeName(Node, Name), unsigned(*Code));
    ++Code;
}

const void* FFrame::ReadPointerOperand()
{
    std::string Name;
    checkf(Code && CodeEnd - Code >= static_cast<std::ptrdiff_t>(sizeof(void*)),
           "Script code of %s ends inside an instruction's operand", NodeName(Node, Name));
    const void* Pointer;
    // Operands follow one-byte instructions and may be unaligned, so the pointer is copied out
    // rather than read in place.
    std::memcpy(&Pointer, Code, sizeof(Pointer));
    Code += sizeof(Pointer);
    return Pointer;
}
