/*
 * Creates the class objects for the two test characters the first time they are asked for. Both
 * accessors go through one template, which keeps the result in a static record for each class and
 * returns it on later calls.
 */
#include "BumpColliderTestSupport.h"

#include "UObject/ClassRegistration.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/UObjectGlobals.h"

namespace
{
template <class T, class TSuper>
UClass* RegisterTestClass(FClassRegistrationInfo& Info, const TCHAR* Name)
{
    if (!Info.InnerSingleton)
    {
        // Fills InnerSingleton through the reference, so this runs once per class. The empty
        // lambda registers no native functions, and the superclass is passed as an accessor to be
        // called when needed.
        GetPrivateStaticClassBody(TEXT("/Script/PellorkTests"), Name, Info.InnerSingleton, [] {}, sizeof(T),
                                  alignof(T), CLASS_Intrinsic | CLASS_Config, CASTCLASS_None, TEXT("Engine"),
                                  &InternalConstructor<T>, &InternalVTableHelperCtorCaller<T>,
                                  {&T::AddReferencedObjects}, &TSuper::StaticClass, &UObject::StaticClass);
    }
    return Info.InnerSingleton;
}
FClassRegistrationInfo GRecordingCharacterInfo;
FClassRegistrationInfo GStillCharacterInfo;
} // namespace

void ARecordingCharacter::StaticRegisterNativesARecordingCharacter() {}
UClass* ARecordingCharacter::GetPrivateStaticClass()
{
    return RegisterTestClass<ARecordingCharacter, ACharacter>(GRecordingCharacterInfo, TEXT("RecordingCharacter"));
}
void AStillCharacter::StaticRegisterNativesAStillCharacter() {}
UClass* AStillCharacter::GetPrivateStaticClass()
{
    return RegisterTestClass<AStillCharacter, ARecordingCharacter>(GStillCharacterInfo, TEXT("StillCharacter"));
}
