/*
 * Registers the test actor classes with the engine's reflection system and builds a native
 * function at run time that records its calls. Each class accessor goes through one shared
 * template, which fills a per-class registration record on first use and returns the stored class
 * afterwards. The listener adds its function to a class on construction and takes it out again on
 * destruction, while the recorded calls sit in one list shared by all listeners. The object system
 * has to be started before a listener is made, because its constructor creates an engine object.
 */
#include "EngineTestClasses.h"

#include "Components/BoxComponent.h"
#include "EngineObjectSystem.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/ClassRegistration.h"
#include "UObject/ScriptMacros.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/PropertyTypes.h"

namespace
{
template <class T, class TSuper>
UClass* RegisterTestClass(FClassRegistrationInfo& Info, const TCHAR* Name)
{
    // The stored class doubles as the "already registered" mark, so later calls return the same
    // pointer without registering again.
    if (!Info.InnerSingleton)
    {
        // The empty lambda stands where native functions would be registered; these classes have
        // none of their own. Size, alignment and constructor come from T, the parent class from
        // TSuper, so a wrong TSuper would break the inheritance chain.
        GetPrivateStaticClassBody(TEXT("/Script/EngineTests"), Name, Info.InnerSingleton, [] {}, sizeof(T),
                                  alignof(T), CLASS_Intrinsic | CLASS_Config, CASTCLASS_None, TEXT("Engine"),
                                  &InternalConstructor<T>, &InternalVTableHelperCtorCaller<T>,
                                  {&T::AddReferencedObjects}, &TSuper::StaticClass, &UObject::StaticClass);
    }
    return Info.InnerSingleton;
}

FClassRegistrationInfo GTestActorInfo;
FClassRegistrationInfo GTestCharacterInfo;
FClassRegistrationInfo GTestStillCharacterInfo;
FClassRegistrationInfo GTwoBoxActorInfo;
} // namespace

void ATestActor::StaticRegisterNativesATestActor() {}
UClass* ATestActor::GetPrivateStaticClass()
{
    return RegisterTestClass<ATestActor, AActor>(GTestActorInfo, TEXT("TestActor"));
}
ATwoBoxActor::ATwoBoxActor()
{
    BoxA = CreateDefaultSubobject<UBoxComponent>(FName("BoxA"));
    BoxB = CreateDefaultSubobject<UBoxComponent>(FName("BoxB"));
    BoxB->SetRelativeLocation(FVector(10, 0, 0));
    BoxB->SetupAttachment(BoxA);
}
void ATwoBoxActor::StaticRegisterNativesATwoBoxActor() {}
UClass* ATwoBoxActor::GetPrivateStaticClass()
{
    return RegisterTestClass<ATwoBoxActor, AActor>(GTwoBoxActorInfo, TEXT("TwoBoxActor"));
}
void ATestCharacter::StaticRegisterNativesATestCharacter() {}
UClass* ATestCharacter::GetPrivateStaticClass()
{
    return RegisterTestClass<ATestCharacter, ACharacter>(GTestCharacterInfo, TEXT("TestCharacter"));
}
void ATestStillCharacter::StaticRegisterNativesATestStillCharacter() {}
UClass* ATestStillCharacter::GetPrivateStaticClass()
{
    return RegisterTestClass<ATestStillCharacter, ATestCharacter>(GTestStillCharacterInfo, TEXT("TestStillCharacter"));
}

// The list is static because the recording lambda below captures nothing and has no listener
// object to write to.
std::vector<FRecordingListener::FCall>& FRecordingListener::Calls()
{
    static std::vector<FCall> Recorded;
    return Recorded;
}

FRecordingListener::FRecordingListener(UClass* InClass, const char* FunctionName)
    : Class(InClass), Name(FunctionName)
{
    // Starting a listener discards earlier calls, so counts begin at zero in each test that makes
    // one. A second listener made within a test would also wipe the first one's records.
    Calls().clear();
    Function = NewObject<UFunction>(Class, Name, RF_Transient);
    Function->FunctionFlags = FUNC_Native | FUNC_Public | FUNC_Final;
    // The parameter size and both property offsets are taken from the event's own parameter
    // struct, so the function reads the block that the event passes. A change to that struct's
    // members needs matching properties here.
    Function->SetParmsSize(sizeof(FActorBeginOverlapSignature::FParms));
    Function->AddProperty(new FObjectProperty(Function, FName("OverlappedActor"), RF_Transient,
                                              offsetof(FActorBeginOverlapSignature::FParms, OverlappedActor),
                                              CPF_Parm, AActor::StaticClass()));
    Function->AddProperty(new FObjectProperty(Function, FName("OtherActor"), RF_Transient,
                                              offsetof(FActorBeginOverlapSignature::FParms, OtherActor), CPF_Parm,
                                              AActor::StaticClass()));
    // The parameters have to be fetched in the order of the signature, and P_FINISH ends the
    // fetching before the body uses them.
    Function->Func = [](UObject* Context, FFrame& Stack, void* const)
    {
        P_GET_OBJECT(AActor, Overlapped);
        P_GET_OBJECT(AActor, Other);
        P_FINISH;
        Calls().push_back({Context, Overlapped, Other});
    };
    // Linking comes after both properties are added, and the function enters the class's map only
    // once it is complete.
    Function->StaticLink();
    Class->AddFunctionToFunctionMap(Function, Name);
}

FRecordingListener::~FRecordingListener()
{
    // The map entry goes before the function is destroyed, so the class never maps the name to a
    // dead object.
    Class->FuncMap.erase(Name);
    StaticDestroyObject(Function);
}

void EnsureEngineStarted()
{
    InitEngineObjectSystem();
}
