/*
 * Turns a class name into its UClass. A name that starts with '/' is a full path, such as
 * "/Script/Engine.BlueprintFunctionLibrary", and is looked up in its package; any other name is a
 * short one, compared with all registered objects, and must match just one class. A failed lookup
 * returns a null class with a message.
 */
#include "Level/LevelClassLookup.h"

#include "Level/LevelError.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// A name that is not in the name table names no class, and looking it up
// adds nothing to the table.
FName FindExistingName(std::string_view Text)
{
    return Text.empty() ? FName() : FName(Text.data(), Text.size(), FNAME_Find);
}

// Takes only objects whose class is exactly UClass and whose outer is a top-level package. Other
// objects may share the short name, and the cast to UClass in FindLevelClass relies on this test.
bool IsScriptClass(const UObject* Object)
{
    return Object->GetClass() == UClass::StaticClass() && Object->GetOuter() != nullptr &&
           Object->GetOuter()->IsA<UPackage>() && Object->GetOuter()->GetOuter() == nullptr;
}
} // namespace

FLevelClassLookup FindLevelClass(std::string_view ClassName)
{
    const FLevelClassLookup Unknown{nullptr, "unknown class " + QuoteForMessage(ClassName)};

    if (ClassName.starts_with('/'))
    {
        // Splits at the last dot, so the text before it is the package and the text after it the
        // class.
        const SIZE_T Dot = ClassName.rfind('.');
        if (Dot == std::string_view::npos)
            return Unknown;
        const FName PackageName = FindExistingName(ClassName.substr(0, Dot));
        const FName ShortName = FindExistingName(ClassName.substr(Dot + 1));
        // An empty part counts as none as well, so "/Script/Engine." is an unknown class.
        if (PackageName.IsNone() || ShortName.IsNone())
            return Unknown;
        UObject* Package = StaticFindObjectFast(UPackage::StaticClass(), nullptr, PackageName, true);
        UObject* Found = Package ? StaticFindObjectFast(UClass::StaticClass(), Package, ShortName, true) : nullptr;
        return Found ? FLevelClassLookup{static_cast<UClass*>(Found), {}} : Unknown;
    }

    const FName ShortName = FindExistingName(ClassName);
    if (ShortName.IsNone())
        return Unknown;
    // Classes live in their script packages; a short name may be in any of
    // them, so look at every registered class (a few hundred objects).
    UClass* Found = nullptr;
    const FUObjectArray& Objects = FUObjectArray::Get();
    for (int32 Index = 0; Index < Objects.GetObjectArrayNum(); ++Index)
    {
        const FUObjectItem* Item = Objects.IndexToObject(Index);
        // Slots can be empty, so both the item and its object are tested before use.
        UObject* Object = Item ? Item->Object.load(std::memory_order_acquire) : nullptr;
        if (!Object || Object->GetFName() != ShortName || !IsScriptClass(Object))
            continue;
        UClass* Class = static_cast<UClass*>(Object);
        // The search goes on after the first match to find a second one; picking either would
        // depend on the order of the array.
        if (Found)
            return {nullptr, "ambiguous class name " + QuoteForMessage(ClassName) + ": " + GetClassPathName(Found) +
                                 " or " + GetClassPathName(Class)};
        Found = Class;
    }
    return Found ? FLevelClassLookup{Found, {}} : Unknown;
}

// Looks only one outer up, which is the package for the classes FindLevelClass accepts by short
// name. Class must not be null.
std::string GetClassPathName(const UClass* Class)
{
    const UObject* Outer = Class->GetOuter();
    return Outer ? Outer->GetName() + "." + Class->GetName() : Class->GetName();
}
