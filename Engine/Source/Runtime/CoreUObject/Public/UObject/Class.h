// The reflected description of types: UField (a member of a struct: here,
// functions), UStruct (an ordered set of properties and functions with a base
// struct), UClass (a native or script class) and UFunction (a reflected
// function with its parameters as properties).
//
// Class objects are made by class registration (GetPrivateStaticClassBody)
// and completed by class construction (UECodeGen_Private::ConstructUClass);
// function objects by function construction. Their contents change only
// while the object system starts up or a class is being built; afterwards
// they are read-only and may be read from any thread.
#pragma once

#include "UObject/Object.h"
#include "UObject/Script.h"

#include <unordered_map>
#include <vector>

class FProperty;
class FField;

class UField : public UObject
{
    DECLARE_CLASS(UField, UObject)

public:
    using UObject::UObject;

    // The next function of the owning struct.
    UField* Next = nullptr;
};

class UStruct : public UField
{
    DECLARE_CLASS(UStruct, UField)

public:
    using UField::UField;
    ~UStruct() override;

    UStruct* GetSuperStruct() const { return SuperStruct; }
    void SetSuperStruct(UStruct* InSuperStruct) { SuperStruct = InSuperStruct; }
    bool IsChildOf(const UStruct* SomeBase) const;

    int32 GetPropertiesSize() const { return PropertiesSize; }
    int32 GetMinAlignment() const { return MinAlignment; }

    // Appends a property (taking ownership); properties keep their order.
    void AddProperty(FProperty* Property);
    // Appends a function; functions keep the order they were added in.
    void AddFunctionToChildren(UField* Function);

    // Computes the property chain (own properties, then the base's) and checks
    // that every property lies inside the struct. Called once the struct's
    // members are all there.
    virtual void Link();
    void StaticLink() { Link(); }

    // Own properties in declaration order (linked through FField::Next).
    FField* ChildProperties = nullptr;
    // Own functions (linked through UField::Next).
    UField* Children = nullptr;
    // Every property of the struct and its bases, own first.
    FProperty* PropertyLink = nullptr;
    // Script code of a script function (empty for native ones).
    std::vector<uint8> Script;

protected:
    UStruct* SuperStruct = nullptr;
    int32 PropertiesSize = 0;
    int32 MinAlignment = 1;

private:
    FField** LastChildProperty = &ChildProperties;
    UField** LastChild = &Children;
};

// One entry of a class's native function table.
struct FNativeFunctionLookup
{
    FName Name;
    FNativeFuncPtr Pointer = nullptr;
};

class UClass : public UStruct
{
    DECLARE_CLASS(UClass, UStruct)

public:
    using ClassConstructorType = void (*)(const FObjectInitializer&);
    using ClassVTableHelperCtorCallerType = UObject* (*)(FVTableHelper&);
    using StaticClassFunctionType = UClass* (*)();

    // A class default object's own construction (GetDefaultObject) and
    // a test double of a class both come through here.
    explicit UClass(const FObjectInitializer& ObjectInitializer);
    // Class registration's constructor: everything the engine must know to
    // make objects of the class before the class is constructed.
    UClass(EStaticConstructor, FName InName, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags,
           EClassCastFlags InClassCastFlags, const TCHAR* InConfigName, EObjectFlags InFlags,
           ClassConstructorType InClassConstructor,
           ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
           const FUObjectCppClassStaticFunctions& InCppClassStaticFunctions);

    UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
    UClass* GetClassWithin() const { return ClassWithin; }
    void SetClassWithin(UClass* InClassWithin) { ClassWithin = InClassWithin; }

    bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != CLASS_None; }
    bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }

    // The class default object, made on the first call (after the base's) when
    // bCreateIfNeeded. Made through the class's construction callback, named
    // "Default__" + the class name, in the class's package.
    UObject* GetDefaultObject(bool bCreateIfNeeded = true);
    template <class T>
    T* GetDefaultObject()
    {
        return static_cast<T*>(GetDefaultObject());
    }

    // The function of this class or a base with that name, or null.
    UFunction* FindFunctionByName(FName Name, bool bIncludeSuper = true) const;
    void AddFunctionToFunctionMap(UFunction* Function, FName Name);

    // The thunk registered under Name in this class's native function table.
    FNativeFuncPtr FindNativeFunction(FName Name) const;
    void AddNativeFunction(const char* NameUTF8, FNativeFuncPtr Pointer);

    EClassFlags ClassFlags = CLASS_None;
    EClassCastFlags ClassCastFlags = CASTCLASS_None;
    FName ClassConfigName;
    ClassConstructorType ClassConstructor = nullptr;
    ClassVTableHelperCtorCallerType ClassVTableHelperCtorCaller = nullptr;
    FUObjectCppClassStaticFunctions CppClassStaticFunctions;
    // Functions of this class by name (not those of its bases).
    std::unordered_map<FName, UFunction*, FNameHash> FuncMap;
    // Function name -> native thunk, filled by native function registration.
    std::vector<FNativeFunctionLookup> NativeFunctionLookupTable;
    // Last number used for a generated object name "<Class>_<N>".
    uint32 ClassUnique = 0;

private:
    friend struct FObjectSystemInternals;

    UClass* ClassWithin = nullptr;
    UObject* ClassDefaultObject = nullptr;
    bool bMakingDefaultObject = false;
};

class UFunction : public UStruct
{
    DECLARE_CLASS(UFunction, UStruct)

public:
    explicit UFunction(const FObjectInitializer& ObjectInitializer);

    // The class the function belongs to (its outer).
    UClass* GetOwnerClass() const;

    bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != FUNC_None; }
    bool HasAllFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) == Flags; }

    // Sets the parameter block size (and the struct's size: a native
    // function's locals are exactly its parameters).
    void SetParmsSize(int32 InSize);
    // Script functions keep locals after the parameters: the frame's size.
    void SetLocalsSize(int32 InSize);

    // Binds Func: a native function to the thunk its class's native table
    // holds under the function's name (which must be there), any other to
    // the script VM.
    void Bind();
    // Also counts the parameters and finds the return value.
    void Link() override;

    void Invoke(UObject* Object, FFrame& Stack, RESULT_DECL)
    {
        Func(Object, Stack, RESULT_PARAM);
    }

    // The return value's property, or null.
    FProperty* GetReturnProperty() const;

    EFunctionFlags FunctionFlags = FUNC_None;
    uint16 RPCId = 0;
    uint16 RPCResponseId = 0;
    uint8 NumParms = 0;
    uint16 ParmsSize = 0;
    uint16 ReturnValueOffset = 0xFFFF; // 0xFFFF: no return value
    FNativeFuncPtr Func = nullptr;
};
