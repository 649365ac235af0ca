/*
 * Keeps a per-thread stack of the objects under construction and lets a constructor make its
 * default subobjects. FScopedObjectConstruction pushes an initializer while the class's
 * construction callback runs and pops it afterwards; Get and GetTop read the innermost one.
 * CreateDefaultSubobject goes back through StaticConstructObject_Internal, which pushes a further
 * initializer, so nested subobjects stack up by themselves.
 */
#include "UObject/ObjectInitializer.h"

#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// Innermost initializer of this thread; each links to the one below it.
thread_local const FObjectInitializer* GTopInitializer = nullptr;
} // namespace

FObjectInitializer::FObjectInitializer(void* InObj, UClass* InClass, FName InName, UObject* InOuter,
                                       EObjectFlags InFlags)
    : Obj(InObj), Class(InClass), Name(InName), Outer(InOuter), Flags(InFlags)
{
}

const FObjectInitializer& FObjectInitializer::Get()
{
    checkf(GTopInitializer, "No object is under construction on this thread: objects are made with NewObject "
                            "(or CreateDefaultSubobject), never with new or as locals");
    return *GTopInitializer;
}

const FObjectInitializer* FObjectInitializer::GetTop()
{
    return GTopInitializer;
}

FScopedObjectConstruction::FScopedObjectConstruction(FObjectInitializer& InInitializer)
    : Initializer(InInitializer)
{
    // Saved before the top is replaced; the other way round the initializer would link to itself
    // and the enclosing construction would be lost.
    Initializer.Previous = GTopInitializer;
    GTopInitializer = &Initializer;
}

FScopedObjectConstruction::~FScopedObjectConstruction()
{
    // Right only while scopes end in reverse order of their creation, which holds for scopes kept
    // as locals.
    GTopInitializer = Initializer.Previous;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, UClass* ReturnType,
                                                    UClass* ClassToCreateByDefault, bool bIsRequired,
                                                    bool bIsTransient) const
{
    (void)bIsRequired; // no class here replaces or drops a default subobject
    checkf(InOuter && InOuter == GetObj(),
           "CreateDefaultSubobject(%s): a default subobject is made inside the object under construction only",
           SubobjectName.ToString().c_str());
    checkf(!SubobjectName.IsNone(), "CreateDefaultSubobject on %s: the subobject needs a name",
           Name.ToString().c_str());
    checkf(ReturnType && ClassToCreateByDefault && ClassToCreateByDefault->IsChildOf(ReturnType),
           "CreateDefaultSubobject(%s) on %s: class %s is not a %s", SubobjectName.ToString().c_str(),
           Name.ToString().c_str(), ClassToCreateByDefault ? ClassToCreateByDefault->GetName().c_str() : "(none)",
           ReturnType ? ReturnType->GetName().c_str() : "(none)");

    constexpr EObjectFlags PropagateToSubObjects = RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient;
    EObjectFlags SubobjectFlags = (Flags & PropagateToSubObjects) | RF_DefaultSubObject;
    // Subobjects of a default object are archetypes too: RF_Public | RF_ClassDefaultObject on the
    // owner gives RF_Public | RF_DefaultSubObject | RF_ArchetypeObject here, the class default
    // flag itself not being passed on.
    if (Flags & RF_ClassDefaultObject)
        SubobjectFlags |= RF_ArchetypeObject;
    if (bIsTransient)
        SubobjectFlags |= RF_Transient;
    return StaticConstructObject_Internal(ClassToCreateByDefault, InOuter, SubobjectName, SubobjectFlags);
}
