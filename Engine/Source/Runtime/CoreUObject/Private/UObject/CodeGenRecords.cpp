/*
 * Turns constant records into finished packages, classes, functions and properties. Each
 * constructor fills a cell owned by its caller and returns early once the work is done, so the
 * accessors that the records name can call one another freely. A class brings up its dependencies,
 * then its functions, then its properties, and links last; a function needs its class first, then
 * builds its own properties, binds and links. The cells and the CLASS_Constructed flag are set
 * before nested calls that could come back, and that order keeps the recursion finite.
 */
#include "UObject/CodeGenRecords.h"

#include "Containers/StringConv.h"
#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/PropertyTypes.h"

namespace UECodeGen_Private
{
namespace
{
FProperty* ConstructFProperty(UStruct* Owner, const FPropertyParamsBase& Params)
{
    const char* Name = Params.NameUTF8 ? Params.NameUTF8 : "(unnamed)";
    checkf(Params.NameUTF8 && *Params.NameUTF8, "A property of %s has no name", Owner->GetName().c_str());
    checkf(Params.ArrayDim >= 1, "Property %s of %s: array dimension %d", Name, Owner->GetName().c_str(),
           Params.ArrayDim);

    FProperty* Property = nullptr;
    // Flags says which derived record Params really is, and the casts below rely on it. The whole
    // value is compared, so a known code with any extra bit set ends in the default case.
    switch (Params.Flags)
    {
    case EPropertyGenFlags::Int:
    {
        const auto& Generic = static_cast<const FGenericPropertyParams&>(Params);
        checkf(!Generic.SetterFunc && !Generic.GetterFunc, "Property %s of %s: setters and getters are not supported",
               Name, Owner->GetName().c_str());
        Property = new FIntProperty(Owner, FName(Name), Params.ObjectFlags, Generic.Offset, Params.PropertyFlags,
                                    Params.ArrayDim);
        break;
    }
    case EPropertyGenFlags::Object:
    {
        const auto& Object = static_cast<const FObjectPropertyParams&>(Params);
        checkf(!Object.SetterFunc && !Object.GetterFunc, "Property %s of %s: setters and getters are not supported",
               Name, Owner->GetName().c_str());
        checkf(Object.ClassFunc, "Object property %s of %s names no class", Name, Owner->GetName().c_str());
        // ClassFunc is called while the property is being made, so it can bring in another class
        // in the middle of this one's construction.
        Property = new FObjectProperty(Owner, FName(Name), Params.ObjectFlags, Object.Offset, Params.PropertyFlags,
                                       Object.ClassFunc(), Params.ArrayDim);
        break;
    }
    default:
        checkf(false, "Property %s of %s has the unknown property kind code 0x%02x", Name, Owner->GetName().c_str(),
               unsigned(Params.Flags));
    }
    if (Params.RepNotifyFuncUTF8)
        Property->RepNotifyFunc = FName(Params.RepNotifyFuncUTF8);
    return Property;
}

// Properties are added in array order, which is then the order Link follows. With a count of zero
// the array may be null.
void ConstructFProperties(UStruct* Owner, const FPropertyParamsBase* const* PropertyArray, int32 NumProperties)
{
    checkf(NumProperties == 0 || PropertyArray, "%s: %d property records but no array", Owner->GetName().c_str(),
           NumProperties);
    for (int32 Index = 0; Index < NumProperties; ++Index)
        Owner->AddProperty(ConstructFProperty(Owner, *PropertyArray[Index]));
}
} // namespace

void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
{
    if (OutClass && OutClass->HasAnyClassFlags(CLASS_Constructed))
        return;

    // Dependencies come first because the steps below read the parent's class flags and its linked
    // property chain.
    for (int32 Index = 0; Index < Params.NumDependencySingletons; ++Index)
        Params.DependencySingletonFuncArray[Index]();

    UClass* NewClass = Params.ClassNoRegisterFunc();
    OutClass = NewClass;
    // A dependency may have constructed this same class on the way, so the flag is tested again on
    // the registered object before anything is added twice.
    if (NewClass->HasAnyClassFlags(CLASS_Constructed))
        return;

    // The parent's flags must already be complete here; just those in CLASS_Inherit pass down.
    if (UClass* SuperClass = NewClass->GetSuperClass())
        NewClass->ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;
    // CLASS_Constructed is set before the functions are made. Each function asks for its outer
    // class, which leads back into ConstructUClass, and the flag makes that inner call return at
    // once.
    NewClass->ClassFlags |= static_cast<EClassFlags>(Params.ClassFlags) | CLASS_Constructed;

    for (int32 Index = 0; Index < Params.NumFunctions; ++Index)
    {
        const FClassFunctionLinkInfo& Link = Params.FunctionLinkArray[Index];
        UFunction* Function = Link.CreateFuncPtr();
        checkf(Function && Function->GetOuter() == NewClass, "Function link %s of %s made no function of that class",
               Link.FuncNameUTF8, NewClass->GetName().c_str());
        NewClass->AddFunctionToChildren(Function);
        // The map key is the name in the link record, while the function object is named by its
        // own record.
        NewClass->AddFunctionToFunctionMap(Function, FName(Link.FuncNameUTF8));
    }

    ConstructFProperties(NewClass, Params.PropertyArray, Params.NumProperties);

    if (Params.ClassConfigNameUTF8)
        NewClass->ClassConfigName = FName(Params.ClassConfigNameUTF8);

    checkf(Params.NumImplementedInterfaces == 0, "Class %s implements interfaces, which this engine does not support",
           NewClass->GetName().c_str());

    // Linking waits until the properties are in the list, since it checks them against the class
    // size and chains them to the parent's.
    NewClass->StaticLink();
}

void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params)
{
    // The outer is asked for before the cell is tested, because constructing the class can build
    // this very function. If the function is requested first, its class is constructed, the class
    // calls back here and fills the cell, and the first call then finds it filled and makes no
    // second object.
    UObject* Outer = Params.OuterFunc ? Params.OuterFunc() : nullptr;
    if (OutFunction)
        return;

    UClass* OuterClass = Cast<UClass>(Outer);
    checkf(OuterClass, "Function %s: its outer must be a class", Params.NameUTF8);
    UFunction* SuperFunction = Params.SuperFunc ? Params.SuperFunc() : nullptr;

    UFunction* NewFunction = NewObject<UFunction>(OuterClass, FName(Params.NameUTF8), Params.ObjectFlags);
    OutFunction = NewFunction;

    NewFunction->SetSuperStruct(SuperFunction);
    NewFunction->FunctionFlags = Params.FunctionFlags;
    // The size has to be known before StaticLink, because parameters are checked against it.
    NewFunction->SetParmsSize(static_cast<int32>(Params.StructureSize));
    NewFunction->RPCId = Params.RPCId;
    NewFunction->RPCResponseId = Params.RPCResponseId;

    ConstructFProperties(NewFunction, Params.PropertyArray, Params.NumProperties);

    // Bind reads FunctionFlags, the name and the outer, so those are in place by now.
    NewFunction->Bind();
    NewFunction->StaticLink();
}

void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params)
{
    if (OutPackage)
        return;

    const std::u16string Name = Utf8ToWide(Params.NameUTF8);
    // The package is looked up, not made: GetPrivateStaticClassBody creates it when the first of
    // its classes registers.
    UPackage* Package = FindPackage(Name.c_str());
    checkf(Package,
           "Package %s does not exist yet: its classes make it when they register, so register them (call their "
           "class accessors) before constructing the package",
           Params.NameUTF8);
    // The cell is filled before the singletons run, since those may name this package as a
    // dependency and come back here.
    OutPackage = Package;

    Package->SetPackageFlags(static_cast<EPackageFlags>(Params.PackageFlags));
    Package->BodyCRC = Params.BodyCRC;
    Package->DeclarationsCRC = Params.DeclarationsCRC;

    for (int32 Index = 0; Index < Params.NumSingletons; ++Index)
        Params.SingletonFuncArray[Index]();
}
} // namespace UECodeGen_Private
