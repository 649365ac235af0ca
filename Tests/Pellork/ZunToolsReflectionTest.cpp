// UZunTools as the engine knows it after start-up: its class, function,
// parameter and package, and calls of StupidFunction by reflection and from
// script code.
#include "EngineObjectSystem.h"
#include "GameFramework/Actor.h"
#include "PellorkPackage.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/PropertyTypes.h"
#include "ZunTools.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// Walks the whole object array, so a duplicate is found wherever it lives. Empty slots hold null
// and are skipped. The class has to match exactly, so objects of derived classes don't count.
int32 CountObjects(UClass* Class, const char* Name)
{
    FUObjectArray& Array = FUObjectArray::Get();
    int32 Count = 0;
    for (int32 Index = 0; Index < Array.GetObjectArrayNum(); ++Index)
    {
        UObject* Object = Array.IndexToObject(Index)->Object.load();
        if (Object && Object->GetClass() == Class && Object->GetName() == Name)
            ++Count;
    }
    return Count;
}

// Script code holds pointers as raw bytes in native size and order. They follow one-byte opcodes
// and so may be unaligned, which is why they are copied bytewise.
void AppendPointer(std::vector<uint8>& Code, const void* Pointer)
{
    uint8 Raw[sizeof(Pointer)];
    std::memcpy(Raw, &Pointer, sizeof(Pointer));
    Code.insert(Code.end(), Raw, Raw + sizeof(Raw));
}

class ZunToolsReflection : public testing::Test
{
protected:
    static void SetUpTestSuite() { InitEngineObjectSystem(); }

    UClass* Class() const { return StaticFindClass(TEXT("/Script/Pellork"), TEXT("ZunTools")); }
    // Calls through the result of Class(), so the class must exist. Tests that need a clear
    // failure check the class or function for null first.
    UFunction* Stupid() const { return Class()->FindFunctionByName(FName("StupidFunction")); }
};
} // namespace

TEST_F(ZunToolsReflection, AccessorAndConstructorsAlwaysAnswerTheSameObjects)
{
    UClass* Found = Class();
    ASSERT_NE(Found, nullptr);
    // Repeated calls must return the stored objects. A second construction would show up here as a
    // different address, or below as a count above 1.
    for (int32 Call = 0; Call < 3; ++Call)
    {
        EXPECT_EQ(UZunTools::StaticClass(), Found);
        EXPECT_EQ(Z_Construct_UClass_UZunTools(), Found);
        EXPECT_EQ(Z_Construct_UFunction_UZunTools_StupidFunction(), Stupid());
        EXPECT_EQ(Z_Construct_UPackage__Script_Pellork(), Found->GetOuter());
    }
    EXPECT_EQ(Z_Registration_Info_UClass_UZunTools.InnerSingleton, Found);
    EXPECT_EQ(Z_Registration_Info_UClass_UZunTools.OuterSingleton, Found);
    EXPECT_EQ(Z_Registration_Info_UFunction_UZunTools_StupidFunction, Stupid());
    EXPECT_EQ(Z_Registration_Info_UPackage__Script_Pellork.OuterSingleton, Found->GetOuter());
    // The package record uses just its outer slot, unlike the class record, where both slots hold
    // the same class.
    EXPECT_EQ(Z_Registration_Info_UPackage__Script_Pellork.InnerSingleton, nullptr);
    EXPECT_EQ(CountObjects(UClass::StaticClass(), "ZunTools"), 1);
    EXPECT_EQ(CountObjects(UFunction::StaticClass(), "StupidFunction"), 1);

    // One native registration: one entry in the native table.
    ASSERT_EQ(Found->NativeFunctionLookupTable.size(), 1u);
    EXPECT_EQ(Found->NativeFunctionLookupTable[0].Name, FName("StupidFunction"));
    EXPECT_EQ(Found->NativeFunctionLookupTable[0].Pointer, &UZunTools::execStupidFunction);
}

TEST_F(ZunToolsReflection, ClassIsANotAbstractFunctionLibraryInTheScriptPackage)
{
    UClass* ZunTools = Class();
    ASSERT_NE(ZunTools, nullptr);
    EXPECT_EQ(ZunTools->GetFName(), FName("ZunTools"));
    EXPECT_EQ(ZunTools->GetOuter()->GetFName(), FName("/Script/Pellork"));
    EXPECT_EQ(ZunTools->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());
    EXPECT_EQ(ZunTools->GetClassWithin(), UObject::StaticClass());
    EXPECT_EQ(ZunTools->ClassConfigName, FName("Engine"));
    EXPECT_EQ(ZunTools->GetPropertiesSize(), static_cast<int32>(sizeof(UZunTools)));
    EXPECT_EQ(ZunTools->ChildProperties, nullptr);
    const EClassFlags Required = static_cast<EClassFlags>(0x10000000u | 0x001000A0u | 0x80u | 0x20000000u);
    // Checks that the required bits are all set and allows others. The value is streamed in hex so
    // that a failure shows which bit is missing.
    EXPECT_TRUE(ZunTools->HasAllClassFlags(Required)) << std::hex << ZunTools->ClassFlags;
    // The base library class is abstract, and this flag must not pass down to the derived class.
    EXPECT_FALSE(ZunTools->HasAnyClassFlags(CLASS_Abstract));
    EXPECT_TRUE(UBlueprintFunctionLibrary::StaticClass()->HasAnyClassFlags(CLASS_Abstract));

    ASSERT_EQ(ZunTools->FuncMap.size(), 1u);
    EXPECT_EQ(ZunTools->FuncMap.begin()->first, FName("StupidFunction"));
}

TEST_F(ZunToolsReflection, StupidFunctionTakesOneActorByValue)
{
    UFunction* Function = Stupid();
    ASSERT_NE(Function, nullptr);
    EXPECT_EQ(Function->GetOuter(), Class());
    EXPECT_TRUE(Function->HasAllFunctionFlags(static_cast<EFunctionFlags>(0x04022401u)));
    EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintPure | FUNC_HasOutParms));
    EXPECT_EQ(Function->GetFlags(), static_cast<EObjectFlags>(0x45));
    EXPECT_EQ(Function->Func, &UZunTools::execStupidFunction);
    // The parameter block is a single pointer: it starts at offset 0 and its size is that of the
    // whole block.
    EXPECT_EQ(Function->ParmsSize, sizeof(AActor*));
    EXPECT_EQ(Function->NumParms, 1);
    EXPECT_EQ(Function->GetReturnProperty(), nullptr);

    // CastField gives null for a property of another kind, so the check below covers both a
    // missing parameter and one of the wrong type.
    const FObjectProperty* Actor = CastField<FObjectProperty>(Function->ChildProperties);
    ASSERT_NE(Actor, nullptr);
    EXPECT_EQ(Actor->GetFName(), FName("_actor"));
    EXPECT_EQ(Actor->GetPropertyFlags(), CPF_Parm | CPF_NativeAccessSpecifierPublic);
    EXPECT_FALSE(Actor->HasAnyPropertyFlags(CPF_OutParm | CPF_ReferenceParm | CPF_ReturnParm | CPF_ConstParm));
    EXPECT_EQ(Actor->PropertyClass, AActor::StaticClass());
    EXPECT_EQ(Actor->GetOffset_ForInternal(), 0);
    EXPECT_EQ(Actor->ArrayDim, 1);
    EXPECT_EQ(Actor->GetFlags(), static_cast<EObjectFlags>(0x45));
    // The end of the property chain confirms that there is no second parameter and no return
    // value.
    EXPECT_EQ(Actor->Next, nullptr);
}

TEST_F(ZunToolsReflection, PackageCarriesItsFlagsAndChecksums)
{
    UPackage* Package = FindPackage(TEXT("/Script/Pellork"));
    ASSERT_NE(Package, nullptr);
    EXPECT_EQ(Package->GetClass(), UPackage::StaticClass());
    EXPECT_EQ(Package->GetOuter(), nullptr);
    EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
    // Both checksums must equal the values registered with the package, so a change to those
    // registered values has to be repeated here.
    EXPECT_EQ(Package->BodyCRC, 0x340330D3u);
    EXPECT_EQ(Package->DeclarationsCRC, 0x04EF2373u);
}

TEST_F(ZunToolsReflection, DefaultObjectIsBuiltByTheBasesConstructionAlone)
{
    static_assert(sizeof(UZunTools) == sizeof(UBlueprintFunctionLibrary), "UZunTools adds no fields");
    // Passing false asks for the existing default object without creating one, so null would mean
    // that start-up hadn't built it.
    UObject* Default = Class()->GetDefaultObject(false);
    ASSERT_NE(Default, nullptr);
    EXPECT_EQ(Default->GetClass(), Class());
    EXPECT_EQ(Default->GetFName(), FName("Default__ZunTools"));
    EXPECT_EQ(Default->GetOuter(), Class()->GetOuter());
    EXPECT_TRUE(Default->HasAllFlags(RF_ClassDefaultObject | RF_ArchetypeObject));
    EXPECT_NE(UBlueprintFunctionLibrary::StaticClass()->GetDefaultObject(false), nullptr);

    // The construction callback does nothing when the initializer names no memory.
    FObjectInitializer Nothing(nullptr, Class(), FName(), nullptr, RF_NoFlags);
    Class()->ClassConstructor(Nothing);
    EXPECT_FALSE(Nothing.IsObjectConstructed());
}

TEST_F(ZunToolsReflection, ProcessEventReadsTheActorFromTheBlockAndChangesNothing)
{
    AActor* Actor = NewObject<AActor>();
    // The null pass shows that the function accepts a missing actor.
    for (AActor* Argument : {Actor, static_cast<AActor*>(nullptr)})
    {
        // Must match the reflected parameter block, one actor pointer at offset 0, because
        // ProcessEvent gets just the address of this struct.
        struct
        {
            AActor* _actor;
        } Parms{Argument};
        // The function is static, so the default object serves merely as something to call it on.
        Class()->GetDefaultObject()->ProcessEvent(Stupid(), &Parms);
        EXPECT_EQ(Parms._actor, Argument);

        // The same call on a frame of our own shows what the thunk read.
        FFrame Frame(Class()->GetDefaultObject(), Stupid(), &Parms, Stupid()->ChildProperties);
        UZunTools::execStupidFunction(Frame.Object, Frame, nullptr);
        // The frame has no script code, so the thunk takes its argument from the property chain.
        // After the one parameter the chain has moved on to null.
        EXPECT_EQ(Frame.Code, nullptr);
        EXPECT_EQ(Frame.PropertyChainForCompiledIn, nullptr);
        // The address lies inside Parms, so the actor was read from the caller's block.
        EXPECT_EQ(Frame.MostRecentPropertyAddress, reinterpret_cast<uint8*>(&Parms._actor));
    }
    EXPECT_EQ(Actor->GetClass(), AActor::StaticClass());
    StaticDestroyObject(Actor);
}

TEST_F(ZunToolsReflection, ScriptCallEvaluatesTheArgumentOnceAndContinues)
{
    // A native static "MakeActor" that counts its calls stands in for any
    // expression with an effect. It and the script function are transient
    // objects inside the class (outside its function map), gone at the end.
    static int32 MakeActorCalls = 0;
    static AActor* MadeActor = nullptr;
    // Reset on entry because statics keep their values if the test is repeated in one process.
    // They are static because the native function below is a lambda without captures, which can't
    // reach locals.
    MakeActorCalls = 0;
    MadeActor = NewObject<AActor>();

    UFunction* MakeActor = NewObject<UFunction>(Class(), FName("TestMakeActor"), RF_Transient);
    MakeActor->FunctionFlags = FUNC_Native | FUNC_Static;
    MakeActor->SetParmsSize(sizeof(AActor*));
    // The return value is a parameter flagged as the return one, at offset 0 of a block that is
    // one pointer wide.
    MakeActor->AddProperty(new FObjectProperty(MakeActor, FName("ReturnValue"), RF_Transient, 0,
                                               CPF_Parm | CPF_OutParm | CPF_ReturnParm, AActor::StaticClass()));
    MakeActor->Func = [](UObject*, FFrame& Stack, void* const Result) {
        // Steps over the end marker after the empty argument list. Without it the marker would be
        // left for the caller to run into.
        P_FINISH;
        ++MakeActorCalls;
        std::memcpy(Result, &MadeActor, sizeof(MadeActor));
    };
    MakeActor->StaticLink();

    // StupidFunction(MakeActor()); MakeActor(); return
    std::vector<uint8> Code;
    // Each call is an opcode, a function pointer, the arguments and an end marker. With 8-byte
    // pointers the code takes 9 + 9 + 2 bytes for the nested call, 10 for the second call and 1
    // for the return, 31 in all.
    Code.push_back(EX_CallMath);
    AppendPointer(Code, Stupid());
    Code.push_back(EX_CallMath);
    AppendPointer(Code, MakeActor);
    // The first marker closes MakeActor's empty argument list, the second closes StupidFunction's.
    Code.push_back(EX_EndFunctionParms);
    Code.push_back(EX_EndFunctionParms);
    Code.push_back(EX_CallMath);
    AppendPointer(Code, MakeActor);
    Code.push_back(EX_EndFunctionParms);
    Code.push_back(EX_Return);

    UFunction* Graph = NewObject<UFunction>(Class(), FName("TestGraph"), RF_Transient);
    // Without the native flag, Bind directs the call to the script interpreter, which then runs
    // the bytes in Script.
    Graph->FunctionFlags = FUNC_Static;
    Graph->Script = Code;
    Graph->Bind();
    Graph->StaticLink();
    // The graph declares no parameters, so there is no block to pass.
    Class()->GetDefaultObject()->ProcessEvent(Graph, nullptr);

    EXPECT_EQ(MakeActorCalls, 2); // once as StupidFunction's argument, once as the statement after it
    EXPECT_EQ(MadeActor->GetClass(), AActor::StaticClass());
    // The graph's code holds MakeActor's address, so the graph goes first.
    StaticDestroyObject(Graph);
    StaticDestroyObject(MakeActor);
    StaticDestroyObject(MadeActor);
}

TEST_F(ZunToolsReflection, DeleteExpressionReturnsAnObjectToTheEngineAllocator)
{
    UZunTools* Object = NewObject<UZunTools>(nullptr, FName("Deleted"));
    // The index and serial number are read while the object is alive. The slot may be reused
    // later, and the serial number tells the old occupant from a new one.
    const int32 Index = Object->GetUniqueID();
    const int32 Serial = FUObjectArray::Get().GetSerialNumber(Index);
    // A plain delete must take the object out of the engine's array and name lookup as well as
    // free its memory, which the two lookups below confirm.
    delete Object;
    EXPECT_EQ(FUObjectArray::Get().IndexToObject(Index, Serial), nullptr);
    EXPECT_EQ(StaticFindObjectFast(nullptr, nullptr, FName("Deleted")), nullptr);
}
