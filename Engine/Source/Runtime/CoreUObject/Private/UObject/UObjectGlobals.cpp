/*
 * Makes, destroys and finds objects by class, outer and name. StaticConstructObject_Internal
 * checks the request, settles the name, allocates cleared memory and lets the class's construction
 * callback build the object in it, with an FObjectInitializer on the thread's stack meanwhile;
 * StaticDestroyObject ends the object and frees that memory. Packages are looked up without an
 * outer and classes inside their package, so finding either is a name lookup.
 */
#include "UObject/UObjectGlobals.h"

#include "Containers/StringConv.h"
#include "HAL/EngineAllocator.h"
#include "Misc/AssertionMacros.h"
#include "ObjectSystemInternals.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

#include <cstring>

namespace
{
std::string OuterNameForMessage(const UObject* Outer)
{
    return Outer ? Outer->GetName() : std::string("(top level)");
}
} // namespace

UObject* StaticConstructObject_Internal(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
    checkf(Class, "StaticConstructObject_Internal: no class given for object %s", Name.ToString().c_str());
    checkf(!Class->HasAnyClassFlags(CLASS_Abstract) || (Flags & RF_ClassDefaultObject),
           "Class %s is abstract: it has a default object but no other instances", Class->GetName().c_str());
    checkf(Class->ClassConstructor, "Class %s has no construction callback", Class->GetName().c_str());
    checkf(Class->GetPropertiesSize() >= static_cast<int32>(sizeof(UObject)),
           "Class %s is %d bytes, smaller than an object", Class->GetName().c_str(), Class->GetPropertiesSize());

    // A missing name is generated; a given one must be free under this outer whatever the class,
    // hence the null class in the search.
    if (Name.IsNone())
        Name = MakeUniqueObjectName(Outer, Class);
    else
        checkf(!FindObjectInHash(nullptr, Outer, Name, false), "An object named %s already exists in %s",
               Name.ToString().c_str(), OuterNameForMessage(Outer).c_str());

    const SIZE_T Size = static_cast<SIZE_T>(Class->GetPropertiesSize());
    void* Memory = FMemory::Malloc(Size, static_cast<uint32>(Class->GetMinAlignment()));
    // Cleared before the callback, as clearing later would wipe what the constructors wrote.
    std::memset(Memory, 0, Size);

    FObjectInitializer Initializer(Memory, Class, Name, Outer, Flags);
    {
        // Pushed just around the callback, where FObjectInitializer::Get and default subobjects
        // need it.
        FScopedObjectConstruction Scope(Initializer);
        Class->ClassConstructor(Initializer);
    }
    checkf(Initializer.IsObjectConstructed(), "The construction callback of class %s constructed no object",
           Class->GetName().c_str());
    return Initializer.GetObj();
}

void StaticDestroyObject(UObject* Object)
{
    if (!Object)
        return;
    // The object's own memory: UObject is the first base of every object
    // class, so the UObject part starts where the allocation does.
    void* Memory = Object;
    // Set before the destructor runs, so that weak pointers already give null while it does.
    Object->SetFlags(RF_BeginDestroyed);
    Object->~UObject();
    FMemory::Free(Memory);
}

UObject* StaticFindObjectFast(UClass* Class, UObject* Outer, FName Name, bool bExactClass)
{
    if (Name.IsNone())
        return nullptr;
    return FindObjectInHash(Class, Outer, Name, bExactClass);
}

UPackage* FindPackage(const TCHAR* PackageName)
{
    // FNAME_Find adds no new name: text that was never made a name gives none, and the search ends
    // with null.
    const FName Name(PackageName, FNAME_Find);
    return static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), nullptr, Name, true));
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
    // The class first: registering UPackage itself makes a package, which
    // might be this one.
    UClass* PackageClass = UPackage::StaticClass();
    if (UPackage* Existing = FindPackage(PackageName))
        return Existing;
    return NewObject<UPackage>(nullptr, PackageClass, FName(PackageName), RF_Public);
}

UClass* StaticFindClass(const TCHAR* PackageName, const TCHAR* ClassName)
{
    UPackage* Package = FindPackage(PackageName);
    if (!Package)
        return nullptr;
    return static_cast<UClass*>(
        StaticFindObjectFast(UClass::StaticClass(), Package, FName(ClassName, FNAME_Find), true));
}

// Counts up the class's ClassUnique until the name is free under Outer. The counter starts at 0,
// so the first candidate gets number 1; if that is taken, 2 follows.
FName MakeUniqueObjectName(UObject* Outer, UClass* Class)
{
    const FName Base(Class->GetFName().GetComparisonIndex(), NAME_NO_NUMBER_INTERNAL);
    for (;;)
    {
        const FName Candidate(Base.GetComparisonIndex(), ++Class->ClassUnique);
        if (!FindObjectInHash(nullptr, Outer, Candidate, false))
            return Candidate;
    }
}
