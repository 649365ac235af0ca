// Reflected properties: a named, typed member of a struct (an object's
// field, or a function's parameter or local) at a fixed offset.
//
// Properties belong to the struct that lists them and are destroyed with it.
// They are made by class and function construction from property records and
// are read-only afterwards.
//
// A value address holds the member as its owner declares it, which is often
// not the property's C++ type (a UObject* property of a UBoxComponent*
// member). The accessors therefore copy the value's bytes in and out rather
// than access the member through a pointer of the property's type: such an
// access is undefined, and an optimiser that relies on types not aliasing
// lets a read of the member after a write through the property see the old
// value.
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

#include <cstring>

class UClass;
class UObject;
class UStruct;

// A member of a struct described for reflection.
class FField
{
public:
    FField(UStruct* InOwner, FName InName, EObjectFlags InFlags) : Owner(InOwner), NamePrivate(InName), FlagsPrivate(InFlags) {}
    virtual ~FField() = default;
    FField(const FField&) = delete;
    FField& operator=(const FField&) = delete;

    FName GetFName() const { return NamePrivate; }
    std::string GetName() const { return NamePrivate.ToString(); }
    UStruct* GetOwnerStruct() const { return Owner; }
    EObjectFlags GetFlags() const { return FlagsPrivate; }

    // The next member of the owning struct, in declaration order.
    FField* Next = nullptr;

private:
    UStruct* Owner;
    FName NamePrivate;
    EObjectFlags FlagsPrivate;
};

class FProperty : public FField
{
public:
    FProperty(UStruct* InOwner, FName InName, EObjectFlags InFlags, int32 InOffset, EPropertyFlags InPropertyFlags,
              int32 InElementSize, int32 InArrayDim)
        : FField(InOwner, InName, InFlags), ArrayDim(InArrayDim), ElementSize(InElementSize),
          PropertyFlags(InPropertyFlags), Offset_Internal(InOffset)
    {
    }

    EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
    bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != CPF_None; }
    bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }

    int32 GetOffset_ForInternal() const { return Offset_Internal; }
    int32 GetSize() const { return ElementSize * ArrayDim; }

    template <class T = void>
    T* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
    {
        return reinterpret_cast<T*>(static_cast<uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
    }
    template <class T = void>
    const T* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
    {
        return reinterpret_cast<const T*>(static_cast<const uint8*>(Container) + Offset_Internal +
                                          ElementSize * ArrayIndex);
    }

    // Copies every element of the value at Src to Dest (the property's own
    // value storage, not its container). The kinds here are plain data.
    void CopyCompleteValue(void* Dest, const void* Src) const
    {
        std::memcpy(Dest, Src, static_cast<SIZE_T>(GetSize()));
    }
    void CopyCompleteValueToScriptVM(void* Dest, const void* Src) const { CopyCompleteValue(Dest, Src); }

protected:
    template <class T>
    static T LoadValue(const void* ValueAddress)
    {
        T Value;
        std::memcpy(&Value, ValueAddress, sizeof(T));
        return Value;
    }
    template <class T>
    static void StoreValue(void* ValueAddress, T Value)
    {
        std::memcpy(ValueAddress, &Value, sizeof(T));
    }

public:

    const int32 ArrayDim;
    const int32 ElementSize;
    // The next property of the struct and its bases (UStruct::PropertyLink).
    FProperty* PropertyLinkNext = nullptr;
    FName RepNotifyFunc;

private:
    EPropertyFlags PropertyFlags;
    int32 Offset_Internal;
};

// A signed 32-bit integer.
class FIntProperty : public FProperty
{
public:
    using TCppType = int32;

    FIntProperty(UStruct* InOwner, FName InName, EObjectFlags InFlags, int32 InOffset, EPropertyFlags InPropertyFlags,
                 int32 InArrayDim = 1)
        : FProperty(InOwner, InName, InFlags, InOffset, InPropertyFlags, sizeof(int32), InArrayDim)
    {
    }

    int32 GetPropertyValue(const void* ValueAddress) const { return LoadValue<int32>(ValueAddress); }
    void SetPropertyValue(void* ValueAddress, int32 Value) const { StoreValue(ValueAddress, Value); }
};

// A reference to an object of PropertyClass (or a class derived from it).
class FObjectPropertyBase : public FProperty
{
public:
    using TCppType = UObject*;

    FObjectPropertyBase(UStruct* InOwner, FName InName, EObjectFlags InFlags, int32 InOffset,
                        EPropertyFlags InPropertyFlags, UClass* InPropertyClass, int32 InArrayDim = 1)
        : FProperty(InOwner, InName, InFlags, InOffset, InPropertyFlags, sizeof(UObject*), InArrayDim),
          PropertyClass(InPropertyClass)
    {
    }

    // The member's pointer and a UObject* to the same object have one
    // representation: reflected classes derive from UObject alone, so it
    // sits at offset 0.
    UObject* GetObjectPropertyValue(const void* ValueAddress) const { return LoadValue<UObject*>(ValueAddress); }
    void SetObjectPropertyValue(void* ValueAddress, UObject* Value) const { StoreValue(ValueAddress, Value); }

    UClass* PropertyClass;
};

// A plain pointer to an object.
class FObjectProperty : public FObjectPropertyBase
{
public:
    using FObjectPropertyBase::FObjectPropertyBase;
};

// The property as a T when it is one, else null.
template <class T>
T* CastField(FField* Field)
{
    return dynamic_cast<T*>(Field);
}
template <class T>
const T* CastField(const FField* Field)
{
    return dynamic_cast<const T*>(Field);
}
