// ABumpCollider as the engine knows it after start-up: class, properties,
// function and parameters, and calls of ActorBeginOverlap by name, with a
// parameter block and through a script frame.
#include "BumpColliderTestSupport.h"
#include "Components/BoxComponent.h"
#include "EngineObjectSystem.h"
#include "PellorkPackage.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/PropertyTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace
{
// GoogleTest builds a new fixture for every test, so each test has its own World, while the object
// system and its classes are shared by the whole suite.
class BumpColliderReflection : public testing::Test
{
protected:
    // Runs once, before the first test; the lookups by name below depend on it.
    static void SetUpTestSuite() { InitEngineObjectSystem(); }

    // Finds the class by path and by name without the A prefix, not through the C++ accessors, so
    // comparing the two is a real check.
    UClass* Class() const { return StaticFindClass(TEXT("/Script/Pellork"), TEXT("BumpCollider")); }
    // Needs Class() to be non-null, which is why tests assert the class first where it is itself
    // in question.
    UFunction* Handler() const { return Class()->FindFunctionByName(FName("ActorBeginOverlap")); }
    // The tag matters: the test of calls by name relies on a character made here being launched
    // when it arrives as the other actor.
    ARecordingCharacter* SpawnEnemy()
    {
        auto* Character = static_cast<ARecordingCharacter*>(
            World.SpawnActor(ARecordingCharacter::StaticClass(), FName(), FTransform()));
        Character->Tags.Add(FName("Enemy"));
        return Character;
    }

    UWorld World;
};

// Adds the pointer's bytes in the machine's own order, as an operand in script code. It goes
// through memcpy and a byte array because the operand follows a one-byte opcode and so need not be
// aligned.
void AppendPointer(std::vector<uint8>& Code, const void* Pointer)
{
    uint8 Raw[sizeof(Pointer)];
    std::memcpy(Raw, &Pointer, sizeof(Pointer));
    Code.insert(Code.end(), Raw, Raw + sizeof(Raw));
}
} // namespace

TEST_F(BumpColliderReflection, AccessorsAndConstructorsAnswerOneClassAndOneFunction)
{
    UClass* Found = Class();
    ASSERT_NE(Found, nullptr);
    // Repeated to show that later calls return the stored objects instead of constructing new
    // ones.
    for (int32 Call = 0; Call < 3; ++Call)
    {
        EXPECT_EQ(ABumpCollider::StaticClass(), Found);
        EXPECT_EQ(Z_Construct_UClass_ABumpCollider(), Found);
        EXPECT_EQ(Z_Construct_UFunction_ABumpCollider_ActorBeginOverlap(), Handler());
    }
    // Both stages of registration must end in the same class object, so the inner and outer cells
    // are compared with the one found by name.
    EXPECT_EQ(Z_Registration_Info_UClass_ABumpCollider.InnerSingleton, Found);
    EXPECT_EQ(Z_Registration_Info_UClass_ABumpCollider.OuterSingleton, Found);
    EXPECT_EQ(Z_Registration_Info_UFunction_ABumpCollider_ActorBeginOverlap, Handler());
    ASSERT_EQ(Found->NativeFunctionLookupTable.size(), 1u);
    EXPECT_EQ(Found->NativeFunctionLookupTable[0].Name, FName("ActorBeginOverlap"));
    EXPECT_EQ(Found->NativeFunctionLookupTable[0].Pointer, &ABumpCollider::execActorBeginOverlap);
    ASSERT_EQ(Found->FuncMap.size(), 1u);
    EXPECT_EQ(Found->FuncMap.begin()->first, FName("ActorBeginOverlap"));
}

TEST_F(BumpColliderReflection, ClassIsAConfigurableActorInTheScriptPackage)
{
    UClass* Collider = Class();
    ASSERT_NE(Collider, nullptr);
    EXPECT_EQ(Collider->GetOuter(), Z_Construct_UPackage__Script_Pellork());
    EXPECT_EQ(Collider->GetSuperClass(), AActor::StaticClass());
    EXPECT_EQ(Collider->GetClassWithin(), UObject::StaticClass());
    EXPECT_EQ(Collider->ClassConfigName, FName("Engine"));
    EXPECT_EQ(Collider->GetPropertiesSize(), static_cast<int32>(sizeof(ABumpCollider)));
    EXPECT_EQ(Collider->GetMinAlignment(), static_cast<int32>(alignof(ABumpCollider)));
    // The three values combine to 0x309000a4. Only the presence of these bits is checked, and
    // others may be set as well, so CLASS_Abstract needs its own check below.
    EXPECT_TRUE(Collider->HasAllClassFlags(static_cast<EClassFlags>(0x10000004u | 0x009000a4u | 0x20000000u)))
        << std::hex << Collider->ClassFlags;
    EXPECT_FALSE(Collider->HasAnyClassFlags(CLASS_Abstract));
    // The collider brings no reference collector of its own; the one it uses is the actor's.
    EXPECT_EQ(Collider->CppClassStaticFunctions.AddReferencedObjects, &AActor::AddReferencedObjects);
}

TEST_F(BumpColliderReflection, PropertiesReadTheDeclaredMembers)
{
    // The properties form a linked list, so this also fixes their order: BumpPower first, then
    // BumperTrigger. CastField gives null for another property type, which makes the null checks
    // type checks too.
    const FIntProperty* Power = CastField<FIntProperty>(Class()->ChildProperties);
    ASSERT_NE(Power, nullptr);
    const FObjectProperty* Trigger = CastField<FObjectProperty>(Power->Next);
    ASSERT_NE(Trigger, nullptr);
    EXPECT_EQ(Trigger->Next, nullptr); // exactly two of its own
    EXPECT_EQ(Power->GetFName(), FName("BumpPower"));
    EXPECT_EQ(Power->GetPropertyFlags(), CPF_Edit | CPF_NativeAccessSpecifierPublic);
    EXPECT_EQ(Trigger->GetFName(), FName("BumperTrigger"));
    EXPECT_EQ(Trigger->GetPropertyFlags(),
              CPF_Edit | CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic);
    EXPECT_EQ(Trigger->PropertyClass, UBoxComponent::StaticClass());
    // The casts are needed because a braced list in a range-for must have a single element type.
    for (const FProperty* Property : {static_cast<const FProperty*>(Power), static_cast<const FProperty*>(Trigger)})
    {
        EXPECT_EQ(Property->GetFlags(), static_cast<EObjectFlags>(0x45));
        EXPECT_EQ(Property->ArrayDim, 1);
        EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Config |
                                                   CPF_Transient | CPF_DisableEditOnInstance | CPF_EditConst));
    }

    ABumpCollider* Collider = World.SpawnActor<ABumpCollider>(FName(), FTransform());
    // 1000 is the value a newly spawned collider has, read through the property and not the
    // member.
    EXPECT_EQ(Power->GetPropertyValue(Power->ContainerPtrToValuePtr<void>(Collider)), 1000);
    EXPECT_EQ(Trigger->GetObjectPropertyValue(Trigger->ContainerPtrToValuePtr<void>(Collider)),
              Collider->BumperTrigger);
    // Written through the property, read by the handler.
    Power->SetPropertyValue(Power->ContainerPtrToValuePtr<void>(Collider), -3);
    EXPECT_EQ(Collider->BumpPower, -3);
}

namespace
{
// Each reads the member, writes it through its property, then reads it again,
// all in one optimised body: an optimiser that may take the property's write
// for one that cannot reach the member hands back the first read.
[[gnu::noinline]] UBoxComponent* ReadTriggerAfterPropertyWrite(const FObjectPropertyBase* Property,
                                                               ABumpCollider* Collider, UObject* Value)
{
    // The comparison is the first read of the member. If the member already held a non-null Value,
    // the null returned here would fail the caller's comparison.
    if (Collider->BumperTrigger == Value)
        return nullptr;
    Property->SetObjectPropertyValue(Property->ContainerPtrToValuePtr<void>(Collider), Value);
    return Collider->BumperTrigger;
}

[[gnu::noinline]] int32 ReadPowerAfterPropertyWrite(const FIntProperty* Property, ABumpCollider* Collider, int32 Value)
{
    // Value + 1 can never match what the caller expects, so a write that would change nothing is
    // reported as a failure. The caller's sequence starts from 1000 and never repeats a value, so
    // this branch is not taken.
    if (Collider->BumpPower == Value)
        return Value + 1;
    Property->SetPropertyValue(Property->ContainerPtrToValuePtr<void>(Collider), Value);
    return Collider->BumpPower;
}
} // namespace

TEST_F(BumpColliderReflection, MembersReadRightAfterAWriteThroughTheirPropertyHoldTheNewValue)
{
    const FIntProperty* Power = CastField<FIntProperty>(Class()->ChildProperties);
    ASSERT_NE(Power, nullptr);
    const FObjectProperty* Trigger = CastField<FObjectProperty>(Power->Next);
    ASSERT_NE(Trigger, nullptr);
    ABumpCollider* Collider = World.SpawnActor<ABumpCollider>(FName(), FTransform());
    UBoxComponent* Own = Collider->BumperTrigger;
    ASSERT_NE(Own, nullptr);
    // Same class as the collider's own trigger, so the property's type allows it, but a different
    // object, so a stale read shows up as the wrong pointer.
    UBoxComponent* Other = NewObject<UBoxComponent>(Collider, FName("OtherTrigger"));

    // Every change the level writer makes: clear, set, replace.
    for (UBoxComponent* Value : {static_cast<UBoxComponent*>(nullptr), Own, Other, Own})
    {
        EXPECT_EQ(ReadTriggerAfterPropertyWrite(Trigger, Collider, Value), Value);
        EXPECT_EQ(Trigger->GetObjectPropertyValue(Trigger->ContainerPtrToValuePtr<void>(Collider)), Value);
    }
    // Covers both ends of the int32 range and finishes with 0, so a truncated or partial write
    // would show.
    for (int32 Value : {-3, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max(), 0})
    {
        EXPECT_EQ(ReadPowerAfterPropertyWrite(Power, Collider, Value), Value);
        EXPECT_EQ(Power->GetPropertyValue(Power->ContainerPtrToValuePtr<void>(Collider)), Value);
    }
}

TEST_F(BumpColliderReflection, HandlerIsANativeFunctionOfTwoActorsHiddenFromGraphs)
{
    UFunction* Function = Handler();
    ASSERT_NE(Function, nullptr);
    EXPECT_EQ(Function->GetOuter(), Class());
    // An exact comparison, unlike the class flags above: one extra flag on the function fails it.
    EXPECT_EQ(Function->FunctionFlags, static_cast<EFunctionFlags>(0x00020401u));
    EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintEvent | FUNC_Static));
    EXPECT_EQ(Function->GetFlags(), static_cast<EObjectFlags>(0x45));
    EXPECT_EQ(Function->Func, &ABumpCollider::execActorBeginOverlap);
    // The parameter block is exactly the struct the tests pass to ProcessEvent, two actor pointers
    // and nothing for a return value.
    EXPECT_EQ(Function->ParmsSize, sizeof(FActorBeginOverlapSignature::FParms));
    EXPECT_EQ(Function->NumParms, 2);
    EXPECT_EQ(Function->RPCId, 0);
    EXPECT_EQ(Function->GetReturnProperty(), nullptr);

    // The reflected names begin with an underscore and the struct's members do not. The offsets
    // come from the struct, so each name is tied to its place in the block.
    const char* Names[] = {"_OverlappedActor", "_OtherActor"};
    const SIZE_T Offsets[] = {offsetof(FActorBeginOverlapSignature::FParms, OverlappedActor),
                              offsetof(FActorBeginOverlapSignature::FParms, OtherActor)};
    int32 Index = 0;
    for (FField* Field = Function->ChildProperties; Field; Field = Field->Next, ++Index)
    {
        // Stops a third parameter before it indexes past the two-element arrays; the check after
        // the loop catches a missing one.
        ASSERT_LT(Index, 2);
        const FObjectProperty* Parameter = CastField<FObjectProperty>(Field);
        ASSERT_NE(Parameter, nullptr);
        EXPECT_EQ(Parameter->GetFName(), FName(Names[Index]));
        EXPECT_EQ(Parameter->GetPropertyFlags(), CPF_Parm | CPF_NativeAccessSpecifierPublic);
        EXPECT_EQ(Parameter->GetOffset_ForInternal(), static_cast<int32>(Offsets[Index]));
        EXPECT_EQ(Parameter->PropertyClass, AActor::StaticClass());
        EXPECT_EQ(Parameter->GetFlags(), static_cast<EObjectFlags>(0x45));
    }
    EXPECT_EQ(Index, 2);
}

TEST_F(BumpColliderReflection, CalledByNameTheArgumentsArriveInOrder)
{
    ABumpCollider* Collider = World.SpawnActor<ABumpCollider>(FName(), FTransform());
    ARecordingCharacter* Overlapped = SpawnEnemy();
    ARecordingCharacter* Other = SpawnEnemy();
    // Both are tagged characters: only the one that arrives as _OtherActor is
    // launched, so a swap shows.
    FActorBeginOverlapSignature::FParms Parms{Overlapped, Other};
    // Looks the function up through the object, so this covers finding it by name as well as
    // calling it with a raw parameter block.
    Collider->ProcessEvent(Collider->FindFunction(FName("ActorBeginOverlap")), &Parms);
    EXPECT_TRUE(Overlapped->LaunchCalls.empty());
    ASSERT_EQ(Other->LaunchCalls.size(), 1u);
    EXPECT_EQ(Parms.OverlappedActor, Overlapped); // the block is left as it was
    EXPECT_EQ(Parms.OtherActor, Other);

    // There is no check right after this call, but the later total of 2 launches on Other would be
    // off if it had launched her again.
    FActorBeginOverlapSignature::FParms Nulls{nullptr, nullptr};
    Collider->ProcessEvent(Handler(), &Nulls);

    // From script code: each argument an expression, then the end of the list.
    std::vector<uint8> Code;
    // Two argument lists stand one after the other. With 8-byte pointers the first takes 2 * (1 +
    // 8) + 1 = 19 bytes and the second 3, so the buffer holds 22.
    Code.push_back(EX_ObjectConst);
    AppendPointer(Code, Overlapped);
    Code.push_back(EX_ObjectConst);
    AppendPointer(Code, Other);
    Code.push_back(EX_EndFunctionParms);
    Code.push_back(EX_NoObject);
    Code.push_back(EX_NoObject);
    Code.push_back(EX_EndFunctionParms);
    FFrame Frame(Collider, Handler(), nullptr);
    // Points the frame at the handmade bytes. Code must not grow after this, since a reallocation
    // would leave both pointers dangling.
    Frame.Code = Code.data();
    Frame.CodeEnd = Code.data() + Code.size();
    ABumpCollider::execActorBeginOverlap(Collider, Frame, nullptr);
    // The call has to consume its arguments and the end marker exactly, 19 bytes with 8-byte
    // pointers. One byte more or less and the second call would start in the wrong place.
    EXPECT_EQ(Frame.Code, Code.data() + 2 * (1 + sizeof(void*)) + 1);
    EXPECT_TRUE(Overlapped->LaunchCalls.empty());
    // One launch came from ProcessEvent and one from this frame; the call with nulls in between
    // added none.
    EXPECT_EQ(Other->LaunchCalls.size(), 2u);
    ABumpCollider::execActorBeginOverlap(Collider, Frame, nullptr); // nulls: nothing
    // The remaining 3 bytes are used up, so null arguments are read in full even though nothing is
    // launched.
    EXPECT_EQ(Frame.Code, Frame.CodeEnd);
    EXPECT_EQ(Other->LaunchCalls.size(), 2u);
}
