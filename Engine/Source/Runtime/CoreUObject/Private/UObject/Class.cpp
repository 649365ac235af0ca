/*
 * Implements the run-time descriptions of types: structs that own a chain of properties, classes
 * that add functions, native thunks and a default object, and functions that describe a parameter
 * block. Members are appended to the tail of their lists and sizes are recorded first; Link then
 * checks each property against the size and threads the property chain on into the parent's.
 * Parents are found by walking SuperStruct upwards, so a parent has to be set and linked before
 * its child is linked. A native function gets its thunk from the table that its owning class
 * filled during registration.
 */
#include "UObject/Class.h"

#include "Containers/StringConv.h"
#include "Misc/AssertionMacros.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/PropertyTypes.h"

#include <limits>

// ---------------------------------------------------------------------------
// UStruct
// ---------------------------------------------------------------------------

UStruct::~UStruct()
{
    // Walks ChildProperties, the list this struct owns. PropertyLink would be the wrong chain to
    // delete from, since it runs on into the parent's properties.
    for (FField* Field = ChildProperties; Field;)
    {
        // Next is read before the delete, because the field's memory is gone afterwards.
        FField* NextField = Field->Next;
        delete Field;
        Field = NextField;
    }
}

// The walk starts at this struct, so a struct counts as a child of itself. A null SomeBase gives
// false, because the loop ends before a null is ever compared.
bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
    for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
    {
        if (Struct == SomeBase)
            return true;
    }
    return false;
}

void UStruct::AddProperty(FProperty* Property)
{
    // The new property becomes the tail, so its own Next must be null; otherwise whatever followed
    // it would be dragged into this list too.
    check(Property && !Property->Next);
    *LastChildProperty = Property;
    // LastChildProperty holds the address of the pointer that ends the list, so appending needs no
    // walk and keeps the order of the calls.
    LastChildProperty = &Property->Next;
}

void UStruct::AddFunctionToChildren(UField* Function)
{
    // Same tail scheme as AddProperty, on the separate list of functions; the function must not
    // already be followed by another field.
    check(Function && !Function->Next);
    *LastChild = Function;
    LastChild = &Function->Next;
}

// Builds the PropertyLink chain: this struct's own properties in order, then the parent's existing
// chain. With own properties A and B and a parent chain of C, the result is A, B, C. The parent's
// part is shared, not copied, so a parent linked later would leave this chain ending too early. A
// struct without properties simply starts at the parent's first one.
void UStruct::Link()
{
    FProperty** LastLink = &PropertyLink;
    for (FField* Field = ChildProperties; Field; Field = Field->Next)
    {
        FProperty* Property = static_cast<FProperty*>(Field);
        // Widened to 64 bits before the addition, so a huge offset cannot wrap and slip under the
        // limit. In a struct of 16 bytes, offset 12 with size 4 ends at 16 and passes; offset 13
        // ends at 17 and stops here.
        const int64 End = int64(Property->GetOffset_ForInternal()) + Property->GetSize();
        checkf(Property->GetOffset_ForInternal() >= 0 && End <= PropertiesSize,
               "Property %s of %s lies outside it (offset %d, size %d, %s is %d bytes)",
               Property->GetName().c_str(), GetName().c_str(), Property->GetOffset_ForInternal(),
               Property->GetSize(), GetName().c_str(), PropertiesSize);
        *LastLink = Property;
        LastLink = &Property->PropertyLinkNext;
    }
    *LastLink = SuperStruct ? SuperStruct->PropertyLink : nullptr;
}

// ---------------------------------------------------------------------------
// UClass
// ---------------------------------------------------------------------------

UClass::UClass(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer) {}

// Used while classes are still being registered: the base gets a null class and a null outer, and
// GetPrivateStaticClassBody fills in both afterwards.
UClass::UClass(EStaticConstructor, FName InName, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags,
               EClassCastFlags InClassCastFlags, const TCHAR* InConfigName, EObjectFlags InFlags,
               ClassConstructorType InClassConstructor,
               ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
               const FUObjectCppClassStaticFunctions& InCppClassStaticFunctions)
    : UStruct(EC_StaticConstructor, nullptr, InName, nullptr, InFlags), ClassFlags(InClassFlags),
      ClassCastFlags(InClassCastFlags), ClassConstructor(InClassConstructor),
      ClassVTableHelperCtorCaller(InClassVTableHelperCtorCaller), CppClassStaticFunctions(InCppClassStaticFunctions)
{
    // Size and alignment arrive unsigned but are stored as int32, so the range is checked before
    // the casts below.
    checkf(InSize <= uint32(std::numeric_limits<int32>::max()) && InAlignment >= 1 && InAlignment <= 4096,
           "Class %s: size %u or alignment %u out of range", InName.ToString().c_str(), InSize, InAlignment);
    PropertiesSize = static_cast<int32>(InSize);
    MinAlignment = static_cast<int32>(InAlignment);
    if (InConfigName && *InConfigName)
        ClassConfigName = FName(InConfigName);
}

// Makes the default object on first request and returns the stored one from then on. With
// bCreateIfNeeded false it only reports what exists, which may be null.
UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
    if (ClassDefaultObject || !bCreateIfNeeded)
        return ClassDefaultObject;
    // While the object's constructor runs, ClassDefaultObject is still null, so a nested request
    // would start a second construction. The flag turns that endless recursion into a message.
    checkf(!bMakingDefaultObject, "The default object of %s is asked for during its own construction",
           GetName().c_str());
    // The parent's default object is made first; the recursion ends at the class that has no
    // parent.
    if (UClass* SuperClass = GetSuperClass())
        SuperClass->GetDefaultObject();

    bMakingDefaultObject = true;
    const std::u16string Name = u"Default__" + Utf8ToWide(GetName());
    UObject* DefaultObject = StaticConstructObject_Internal(this, GetOuter(), FName(Name.c_str()),
                                                            RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
    bMakingDefaultObject = false;
    ClassDefaultObject = DefaultObject;
    return ClassDefaultObject;
}

// The nearest class wins, so a function declared again in a child hides the parent's one of the
// same name. With bIncludeSuper false only this class's own map is searched.
UFunction* UClass::FindFunctionByName(FName Name, bool bIncludeSuper) const
{
    for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
    {
        auto It = Class->FuncMap.find(Name);
        if (It != Class->FuncMap.end())
            return It->second;
        if (!bIncludeSuper)
            break;
    }
    return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName Name)
{
    // A second function under the same name replaces the first in the map.
    FuncMap[Name] = Function;
}

FNativeFuncPtr UClass::FindNativeFunction(FName Name) const
{
    // Looks only at this class's own table, not the parent's. If a name was added twice, the
    // earlier entry is found.
    for (const FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
    {
        if (Entry.Name == Name)
            return Entry.Pointer;
    }
    return nullptr;
}

void UClass::AddNativeFunction(const char* NameUTF8, FNativeFuncPtr Pointer)
{
    NativeFunctionLookupTable.push_back({FName(NameUTF8), Pointer});
}

// ---------------------------------------------------------------------------
// UFunction
// ---------------------------------------------------------------------------

UFunction::UFunction(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer) {}

UClass* UFunction::GetOwnerClass() const
{
    return Cast<UClass>(GetOuter());
}

void UFunction::SetParmsSize(int32 InSize)
{
    // The size must fit the 16-bit ParmsSize, and 0xFFFF is excluded because Link uses it as the
    // offset that means no return value. The largest accepted block is 65534 bytes.
    checkf(InSize >= 0 && InSize < 0xFFFF, "Function %s: parameter block of %d bytes is too large",
           GetName().c_str(), InSize);
    ParmsSize = static_cast<uint16>(InSize);
    PropertiesSize = InSize;
}

// InSize is the whole frame, parameters included: with 8 bytes of parameters, a value of 24 leaves
// 16 for locals. Call it after SetParmsSize, which resets PropertiesSize to the parameter block
// alone.
void UFunction::SetLocalsSize(int32 InSize)
{
    checkf(InSize >= ParmsSize, "Function %s: locals (%d bytes) smaller than its parameters (%d bytes)",
           GetName().c_str(), InSize, int32(ParmsSize));
    PropertiesSize = InSize;
}

void UFunction::Bind()
{
    if (HasAnyFunctionFlags(FUNC_Native))
    {
        UClass* OwnerClass = GetOwnerClass();
        checkf(OwnerClass, "Native function %s does not belong to a class", GetName().c_str());
        // The lookup uses the function's own name, so the owning class's native registration must
        // have run before Bind.
        Func = OwnerClass->FindNativeFunction(GetFName());
        checkf(Func,
               "Native function %s.%s has no thunk: its class's native registration must list it under that name",
               OwnerClass->GetName().c_str(), GetName().c_str());
    }
    else
    {
        // Functions without FUNC_Native all share this one entry point.
        Func = &UObject::ProcessInternal;
    }
}

void UFunction::Link()
{
    // The base check comes first: it proves that each property ends within PropertiesSize, so the
    // plain int32 addition below cannot overflow.
    UStruct::Link();
    // Both values are reset so that linking again does not count the parameters twice or keep an
    // old return offset.
    NumParms = 0;
    ReturnValueOffset = 0xFFFF;
    for (FField* Field = ChildProperties; Field; Field = Field->Next)
    {
        const FProperty* Property = static_cast<const FProperty*>(Field);
        if (!Property->HasAnyPropertyFlags(CPF_Parm))
            continue;
        // Parameters face a tighter limit than locals: a local may lie past ParmsSize as long as
        // it is inside PropertiesSize.
        checkf(Property->GetOffset_ForInternal() + Property->GetSize() <= ParmsSize,
               "Parameter %s of %s lies outside the parameter block (%d bytes)", Property->GetName().c_str(),
               GetName().c_str(), int32(ParmsSize));
        // A return value flagged as a parameter is counted here too, so NumParms is not the number
        // of inputs alone.
        ++NumParms;
        if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
            ReturnValueOffset = static_cast<uint16>(Property->GetOffset_ForInternal());
    }
}

FProperty* UFunction::GetReturnProperty() const
{
    for (FField* Field = ChildProperties; Field; Field = Field->Next)
    {
        FProperty* Property = static_cast<FProperty*>(Field);
        if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
            return Property;
    }
    return nullptr;
}
