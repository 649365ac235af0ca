// Reflected calls: from a parameter block (ProcessEvent) and from script
// code run by the VM, whose argument expressions are evaluated into the
// native thunk's locals.
#include "TestClasses.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// Builds script code: instructions and their pointer operands.
class FScriptCode
{
public:
    // Each method returns the builder itself, so a chain of calls appends in the order in which it
    // is written.
    FScriptCode& Op(EExprToken Token)
    {
        Bytes.push_back(Token);
        return *this;
    }
    // Stores the pointer's raw bytes in the machine's own order. Operands follow one-byte
    // instructions and so are usually unaligned, which is why they are copied with memcpy. With
    // 8-byte pointers a call takes 1 + 8 = 9 bytes.
    FScriptCode& Pointer(const void* Value)
    {
        uint8 Raw[sizeof(Value)];
        std::memcpy(Raw, &Value, sizeof(Value));
        Bytes.insert(Bytes.end(), Raw, Raw + sizeof(Raw));
        return *this;
    }
    // Appends a byte that need not be an instruction, for markers and malformed code.
    FScriptCode& Byte(uint8 Value)
    {
        Bytes.push_back(Value);
        return *this;
    }
    // Writes only the start of a call. The caller must append one expression for each parameter
    // and then EX_EndFunctionParms.
    FScriptCode& Call(UFunction* Function) { return Op(EX_CallMath).Pointer(Function); }

    std::vector<uint8> Bytes;
};

class ScriptVMTest : public testing::Test
{
protected:
    // The call counters and the last taken object are static members shared by the whole process,
    // so each test starts by resetting them. The functions can be looked up only after the class
    // constructor has linked them.
    void SetUp() override
    {
        UTestLibrary::StaticClass();
        Library = Z_Construct_UClass_UTestLibrary();
        TakeObject = Library->FindFunctionByName(FName("TakeObject"));
        MakeEffect = Library->FindFunctionByName(FName("MakeEffect"));
        TakeInt = Library->FindFunctionByName(FName("TakeInt"));
        Self = NewObject<UTestLibrary>();
        Other = NewObject<UTestLibrary>();
        UTestLibrary::TakeObjectCalls = 0;
        UTestLibrary::LastTakenObject = nullptr;
        UTestLibrary::EffectCalls = 0;
        // Other differs from Self and from null, so a result equal to Other can be told from an
        // untouched or default value.
        UTestLibrary::EffectResult = Other;
    }

    void TearDown() override
    {
        // Graphs holds each function a test made inside the library class, whether through
        // MakeGraph or by hand. Without this the functions would pile up in a class that outlives
        // the test.
        for (UFunction* Graph : Graphs)
            StaticDestroyObject(Graph);
        StaticDestroyObject(Self);
        StaticDestroyObject(Other);
    }

    // A static script function of the library (what a Blueprint graph
    // compiles to), with one local object variable "Local" holding LocalValue.
    UFunction* MakeGraph(std::vector<uint8> Code)
    {
        // An empty name makes the engine pick a fresh one, so several graphs can exist in the
        // library at once, as in the tests that loop over cases.
        UFunction* Graph = NewObject<UFunction>(Library, FName(), RF_Transient);
        // FUNC_Native is left out: the function has no thunk of its own and runs from its Script
        // bytes.
        Graph->FunctionFlags = FUNC_Static;
        Graph->SetParmsSize(0);
        // Room for exactly one object pointer. With no parameters ahead of it, the variable sits
        // at offset 0 of the block.
        Graph->SetLocalsSize(sizeof(UObject*));
        // Without CPF_Parm the property is a local variable and not a parameter. The member is
        // overwritten by each call of MakeGraph, so Local belongs to the graph made last.
        Local = new FObjectProperty(Graph, FName("Local"), RF_Transient, 0, CPF_None, UObject::StaticClass());
        Graph->AddProperty(Local);
        Graph->Script = std::move(Code);
        Graph->Bind();
        // Linking comes after AddProperty, so that the variable is part of the list being linked.
        Graph->StaticLink();
        Graphs.push_back(Graph);
        return Graph;
    }

    UClass* Library = nullptr;
    UFunction* TakeObject = nullptr;
    UFunction* MakeEffect = nullptr;
    UFunction* TakeInt = nullptr;
    UTestLibrary* Self = nullptr;
    UTestLibrary* Other = nullptr;
    FObjectProperty* Local = nullptr;
    std::vector<UFunction*> Graphs;
};
} // namespace

TEST_F(ScriptVMTest, ProcessEventReadsTheArgumentFromTheParameterBlock)
{
    // The same layout as the parameter block in the function's record: one object pointer at
    // offset 0.
    struct
    {
        UObject* Object;
    } Parms{Other};
    Self->ProcessEvent(TakeObject, &Parms);
    EXPECT_EQ(UTestLibrary::TakeObjectCalls, 1);
    EXPECT_EQ(UTestLibrary::LastTakenObject, Other);
}

TEST_F(ScriptVMTest, ProcessEventWritesTheReturnValueIntoTheBlock)
{
    struct
    {
        UObject* ReturnValue;
    } Parms{nullptr};
    // The field starts as null, so finding Other in it proves that the thunk wrote its result into
    // the block.
    Self->ProcessEvent(MakeEffect, &Parms);
    EXPECT_EQ(Parms.ReturnValue, Other);
    EXPECT_EQ(UTestLibrary::EffectCalls, 1);
}

TEST_F(ScriptVMTest, EachArgumentExpressionReachesTheNativeFunction)
{
    // The expected object differs between cases where it can, and the last case nests a whole
    // call. That inner call needs its own EX_EndFunctionParms in addition to the one the loop
    // appends for TakeObject.
    const std::vector<std::pair<const char*, std::pair<FScriptCode, UObject*>>> Cases = {
        {"self", {FScriptCode().Op(EX_Self), Self}},
        {"no object", {FScriptCode().Op(EX_NoObject), nullptr}},
        {"object constant", {FScriptCode().Op(EX_ObjectConst).Pointer(Other), Other}},
        {"call", {FScriptCode().Call(MakeEffect).Op(EX_EndFunctionParms), Other}},
    };
    for (const auto& [Name, Case] : Cases)
    {
        // A stale value has to be recognisable even in the case that expects null, so the marker
        // is neither null nor Self nor Other.
        UTestLibrary::LastTakenObject = Library; // none of the expected values
        UTestLibrary::TakeObjectCalls = 0;
        FScriptCode Code;
        Code.Call(TakeObject);
        Code.Bytes.insert(Code.Bytes.end(), Case.first.Bytes.begin(), Case.first.Bytes.end());
        Code.Op(EX_EndFunctionParms).Op(EX_Return);
        // The graph has no parameters, so there is no block to pass.
        Self->ProcessEvent(MakeGraph(Code.Bytes), nullptr);
        EXPECT_EQ(UTestLibrary::TakeObjectCalls, 1) << Name;
        EXPECT_EQ(UTestLibrary::LastTakenObject, Case.second) << Name;
    }
}

TEST_F(ScriptVMTest, LocalVariableArgumentIsTheLocalsValue)
{
    // Made with empty code first, because the operand below is the address of Local, which exists
    // only once MakeGraph has run.
    UFunction* Graph = MakeGraph({});
    Graph->Script = FScriptCode().Call(TakeObject).Op(EX_LocalVariable).Pointer(Local).Op(EX_EndFunctionParms)
                        .Op(EX_Return).Bytes;
    // Run it on a frame whose local holds Other.
    UObject* Locals[1] = {Other};
    // The frame is built by hand because ProcessEvent offers no way to preset a local. Locals[0]
    // is the storage of the variable at offset 0.
    FFrame Frame(Self, Graph, Locals);
    Frame.Code = Graph->Script.data();
    Frame.CodeEnd = Graph->Script.data() + Graph->Script.size();
    Graph->Invoke(Self, Frame, nullptr);
    EXPECT_EQ(UTestLibrary::LastTakenObject, Other);
    // The code is 9 bytes for the call, 9 for the local variable and 1 each for
    // EX_EndFunctionParms and EX_Return, 20 in all, and each of them must have been consumed.
    EXPECT_EQ(Frame.Code, Frame.CodeEnd);
}

TEST_F(ScriptVMTest, ArgumentWithAnEffectIsEvaluatedOnceAndExecutionGoesOn)
{
    // TakeObject(MakeEffect()); MakeEffect(); return
    const FScriptCode Code = FScriptCode()
                                 .Call(TakeObject)
                                 .Call(MakeEffect)
                                 .Op(EX_EndFunctionParms)
                                 .Op(EX_EndFunctionParms)
                                 .Call(MakeEffect)
                                 .Op(EX_EndFunctionParms)
                                 .Op(EX_Return);
    // The first EX_EndFunctionParms closes the inner MakeEffect and the second closes TakeObject.
    // Evaluating the argument twice would give 3 effect calls, and stopping after the first
    // statement would give 1.
    Self->ProcessEvent(MakeGraph(Code.Bytes), nullptr);
    EXPECT_EQ(UTestLibrary::TakeObjectCalls, 1);
    EXPECT_EQ(UTestLibrary::LastTakenObject, Other);
    EXPECT_EQ(UTestLibrary::EffectCalls, 2); // once as the argument, once as the next statement
}

TEST_F(ScriptVMTest, ThunkAdvancesTheFrameByTheExpressionAndTheEndOfParameters)
{
    // The last byte is a marker that the thunk must not consume: EX_Self is byte 0,
    // EX_EndFunctionParms is byte 1, so the frame has to stop at byte 2.
    const std::vector<uint8> Code = FScriptCode().Op(EX_Self).Op(EX_EndFunctionParms).Byte(0xAB).Bytes;
    UFunction* Graph = MakeGraph({});
    FFrame Frame(Self, Graph, nullptr);
    Frame.Code = Code.data();
    Frame.CodeEnd = Code.data() + Code.size();
    // Invoked on the default object while the frame belongs to Self. The argument then arrives as
    // Self, which shows that EX_Self takes the frame's object and not the one the function is
    // invoked on.
    TakeObject->Invoke(Library->GetDefaultObject(), Frame, nullptr);
    EXPECT_EQ(Frame.Code, Code.data() + 2);
    EXPECT_EQ(UTestLibrary::LastTakenObject, Self);
}

TEST_F(ScriptVMTest, ParameterBlockCallLeavesTheCodePointerNullAndUsesTheWholeChain)
{
    struct
    {
        UObject* Object;
    } Parms{Other};
    // Code is left null, so the thunk takes its arguments from the block, following the property
    // chain passed as the last argument. The function has one parameter, so reading it uses the
    // chain up and leaves null.
    FFrame Frame(Self, TakeObject, &Parms, TakeObject->ChildProperties);
    TakeObject->Invoke(Self, Frame, nullptr);
    EXPECT_EQ(Frame.Code, nullptr);
    EXPECT_EQ(Frame.PropertyChainForCompiledIn, nullptr);
    // The recorded address lies in the caller's block itself, not in a copy of the argument.
    EXPECT_EQ(Frame.MostRecentPropertyAddress, reinterpret_cast<uint8*>(&Parms.Object));
    EXPECT_EQ(UTestLibrary::LastTakenObject, Other);
}

TEST_F(ScriptVMTest, ExplicitPropertyStepRecordsAnOutputParametersAddressWithoutCopying)
{
    UFunction* Function = NewObject<UFunction>(Library, FName(), RF_Transient);
    // Not made by MakeGraph, so it is added here by hand for TearDown to destroy.
    Graphs.push_back(Function);
    Function->SetParmsSize(sizeof(UObject*));
    // CPF_OutParm is what this test turns on: for such a parameter the step notes where the value
    // lives and leaves the destination alone.
    auto* Out = new FObjectProperty(Function, FName("Out"), RF_Transient, 0, CPF_Parm | CPF_OutParm,
                                    UObject::StaticClass());
    Function->AddProperty(Out);
    Function->StaticLink();
    UObject* Block[1] = {Other};
    // Starts as Self while the block holds Other, so a copy would show as a changed value.
    UObject* Result = Self;
    FFrame Frame(Self, Function, Block, Function->ChildProperties);
    Frame.StepExplicitProperty(&Result, Out);
    EXPECT_EQ(Result, Self); // untouched
    EXPECT_EQ(Frame.MostRecentPropertyAddress, reinterpret_cast<uint8*>(&Block[0]));
}

using ScriptVMDeathTest = ScriptVMTest;

// The alias gives the same fixture a name ending in DeathTest, and googletest runs suites with
// such names before the others.
TEST_F(ScriptVMDeathTest, MalformedCodeStopsWithAMessage)
{
    struct FCase
    {
        const char* Name;
        std::vector<uint8> Code;
        const char* Message;
    };
    // Each message can be traced to its bytes. The call takes bytes 0 to 8, so the unknown
    // instruction is at byte 9. The cut operand has 2 of its 8 bytes. The integer case offers an
    // 8-byte pointer to a 4-byte parameter. The unknown local uses the fixture's own address,
    // which is no property of the graph.
    const FCase Cases[] = {
        {"unknown instruction", FScriptCode().Call(TakeObject).Byte(0xEE).Bytes, "instruction 0xee at byte 9"},
        {"operand cut short", FScriptCode().Op(EX_CallMath).Byte(1).Byte(2).Bytes,
         "ends inside an instruction's operand"},
        {"no return", FScriptCode().Call(TakeObject).Op(EX_NoObject).Op(EX_EndFunctionParms).Bytes,
         "ends without EX_Return"},
        {"code ends in the arguments", FScriptCode().Call(TakeObject).Bytes, "runs past its end"},
        {"too many arguments",
         FScriptCode().Call(TakeObject).Op(EX_NoObject).Op(EX_NoObject).Op(EX_EndFunctionParms).Op(EX_Return).Bytes,
         "more arguments than its function has parameters"},
        {"too few arguments", FScriptCode().Call(TakeObject).Op(EX_EndFunctionParms).Op(EX_Return).Bytes,
         "fewer arguments than its function has parameters"},
        {"object into an integer parameter",
         FScriptCode().Call(TakeInt).Op(EX_Self).Op(EX_EndFunctionParms).Op(EX_Return).Bytes,
         "self yields a 8-byte value where the parameter being read takes 4 bytes"},
        {"unknown local", FScriptCode().Call(TakeObject).Op(EX_LocalVariable).Pointer(this).Bytes,
         "names a local variable that the function does not have"},
        {"not a static native function", FScriptCode().Op(EX_CallMath).Pointer(nullptr).Bytes, "calls no function"},
    };
    for (const FCase& Case : Cases)
    {
        // Made outside the death statement, so the graph exists in this process too and TearDown
        // destroys it; only the call itself runs in the child.
        UFunction* Graph = MakeGraph(Case.Code);
        EXPECT_DEATH(Self->ProcessEvent(Graph, nullptr), Case.Message) << Case.Name;
    }
}
