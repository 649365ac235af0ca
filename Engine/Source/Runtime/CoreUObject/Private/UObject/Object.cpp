/*
 * Covers the life of an object from entry in the global object array to removal, and the queries
 * it answers through its class and outer. An ordinary object takes its identity from the
 * initializer on top of the stack and goes into the name lookup at once. A class object made
 * during registration only gets its array index, and its class, outer and lookup entry follow
 * later. Destruction takes the object out of the same places again.
 */
#include "UObject/Object.h"

#include "Misc/AssertionMacros.h"
#include "ObjectSystemInternals.h"
#include "UObject/Class.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/Package.h"
#include "UObject/SparseDelegate.h"
#include "UObject/UObjectArray.h"

UObject::UObject(const FObjectInitializer& ObjectInitializer)
    : ClassPrivate(ObjectInitializer.GetClass()), NamePrivate(ObjectInitializer.GetName()),
      OuterPrivate(ObjectInitializer.GetOuter()), ObjectFlags(ObjectInitializer.GetFlags())
{
    checkf(ObjectInitializer.GetObj() == this,
           "Object %s is constructed with the initializer of another object: objects are made with NewObject, "
           "and a constructor passes its own initializer on to its base",
           NamePrivate.ToString().c_str());
    ObjectInitializer.bObjectConstructed = true;
    Register();
    HashObject(this);
}

UObject::UObject() : UObject(FObjectInitializer::Get()) {}

UObject::UObject(EStaticConstructor, UClass* InClass, FName InName, UObject* InOuter, EObjectFlags InFlags)
    : ClassPrivate(InClass), NamePrivate(InName), OuterPrivate(InOuter), ObjectFlags(InFlags)
{
    // Placed in the name lookup once class registration knows its package.
    Register();
}

UObject::~UObject()
{
    // The class is told first, so that it does not keep a pointer to a destroyed default object.
    if (HasAnyFlags(RF_ClassDefaultObject) && ClassPrivate)
        FObjectSystemInternals::ForgetDefaultObject(ClassPrivate, this);
    UnhashObject(this);
    FSparseDelegateStorage::OnObjectDestroyed(this);
    // The index is given back last, after the other records of this object have been dropped.
    FUObjectArray::Get().FreeIndex(InternalIndex);
}

void UObject::Register()
{
    InternalIndex = FUObjectArray::Get().AllocateIndex(this);
}

UPackage* UObject::GetPackage() const
{
    // Follows the outers to the outermost object. A package without an outer yields itself; if the
    // outermost object is not a package, the result is null.
    const UObject* Top = this;
    while (Top->GetOuter())
        Top = Top->GetOuter();
    return const_cast<UPackage*>(Cast<UPackage>(Top));
}

bool UObject::IsA(const UClass* SomeBase) const
{
    // ClassPrivate can be null while the first classes are being registered, and the answer is
    // then false.
    return ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

UFunction* UObject::FindFunction(FName Name) const
{
    return ClassPrivate ? ClassPrivate->FindFunctionByName(Name) : nullptr;
}

UObject* UObject::CreateDefaultSubobject(FName Name, UClass* ReturnType, UClass* ClassToCreateByDefault,
                                         bool bIsRequired, bool bIsTransient)
{
    // The initializer on top belongs to the object now being constructed. Comparing it with this
    // object rejects calls made after the constructor has ended or on behalf of another object.
    const FObjectInitializer* Current = FObjectInitializer::GetTop();
    checkf(Current && Current->GetObj() == this,
           "CreateDefaultSubobject(%s) on %s: default subobjects are made only from their outer's constructor",
           Name.ToString().c_str(), GetName().c_str());
    return Current->CreateDefaultSubobject(this, Name, ReturnType, ClassToCreateByDefault, bIsRequired,
                                           bIsTransient);
}

void UObject::AddReferencedObjects(UObject*, FReferenceCollector&) {}
