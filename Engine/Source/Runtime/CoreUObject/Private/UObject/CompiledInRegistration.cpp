/*
 * Queues the classes that are handed over, often before start-up proper, and later brings them up
 * in three passes: register, construct, make the default object. The object system's own classes
 * join the queue the first time it is processed. Classes queued meanwhile are taken in a further
 * round, until none is left. The announcements are kept apart from the queue and stay after it is
 * drained.
 */
#include "UObject/CompiledInRegistration.h"

#include "Containers/StringConv.h"
#include "Misc/AssertionMacros.h"
#include "ObjectSystemInternals.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

namespace
{
struct FPendingClass
{
    std::u16string PackageName;
    FClassRegisterCompiledInInfo Info;
};

struct FCompiledInRegistry
{
    std::vector<FPendingClass> PendingClasses;
    std::vector<FRegistrationAnnouncement> Announcements;
    bool bCoreUObjectHandedOver = false;
};

// Made by the first static initialiser that registers a class; never
// destroyed, since what it describes lives to the end of the process.
FCompiledInRegistry& GetRegistry()
{
    static FCompiledInRegistry* Registry = new FCompiledInRegistry;
    return *Registry;
}
} // namespace

void RegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo,
                            SIZE_T NumClassInfo, const FStructRegisterCompiledInInfo*, SIZE_T NumStructInfo,
                            const FEnumRegisterCompiledInInfo*, SIZE_T NumEnumInfo)
{
    check(NumStructInfo == 0 && NumEnumInfo == 0); // no reflected structs or enums in this engine
    FCompiledInRegistry& Registry = GetRegistry();
    for (SIZE_T Index = 0; Index < NumClassInfo; ++Index)
    {
        const FClassRegisterCompiledInInfo& Info = ClassInfo[Index];
        check(Info.Name && Info.Name[0] && Info.Name[1]); // a prefix letter and a name
        Registry.PendingClasses.push_back({PackageName, Info});
        // Drops the prefix letter: "UField" is announced as "Field", and its default object as
        // "Default__Field".
        const std::u16string Name(Info.Name + 1);
        Registry.Announcements.push_back({PackageName, Name, ENotifyRegistrationType::Class});
        Registry.Announcements.push_back({PackageName, u"Default__" + Name, ENotifyRegistrationType::ClassCDO});
    }
}

void RegisterCompiledInInfo(UPackage* (*)(), const TCHAR*, FPackageRegistrationInfo&,
                            const FPackageReloadVersionInfo&)
{
}

// Returns a copy, so a caller's list does not change when more classes are registered.
std::vector<FRegistrationAnnouncement> GetRegistrationAnnouncements()
{
    return GetRegistry().Announcements;
}

SIZE_T GetPendingCompiledInClassCount()
{
    return GetRegistry().PendingClasses.size();
}

void ProcessNewlyLoadedUObjects()
{
    FCompiledInRegistry& Registry = GetRegistry();
    if (!Registry.bCoreUObjectHandedOver)
    {
        // Set before the call, so that a nested run does not hand the same classes over again.
        Registry.bCoreUObjectHandedOver = true;
        RegisterCoreUObjectCompiledInClasses();
    }

    while (!Registry.PendingClasses.empty())
    {
        // The queue is moved out because the calls below may register more classes, and appending
        // to a vector while it is walked would invalidate the loop. Newcomers wait for the next
        // round.
        const std::vector<FPendingClass> Batch = std::move(Registry.PendingClasses);
        Registry.PendingClasses.clear();

        // Each pass covers the whole batch before the next begins. Packages are created during
        // this one, and constructing a class looks its package up, so no class may be constructed
        // before its package has a registered class.
        for (const FPendingClass& Pending : Batch)
        {
            UClass* Class = Pending.Info.InnerRegister();
            const UPackage* Package = Class->GetPackage();
            // The queued name still has its prefix letter and the class name has none, hence the +
            // 1: "UStruct" must have registered as "Struct".
            checkf(Package && Utf8ToWide(Package->GetName()) == Pending.PackageName &&
                       Utf8ToWide(Class->GetName()) == Pending.Info.Name + 1,
                   "Class %s was handed over under package %s but registered as %s in %s",
                   WideToUtf8(Pending.Info.Name).c_str(), WideToUtf8(Pending.PackageName).c_str(),
                   Class->GetName().c_str(), Package ? Package->GetName().c_str() : "no package");
        }
        for (const FPendingClass& Pending : Batch)
            Pending.Info.OuterRegister();
        // OuterRegister returns the class already constructed in the pass above. Default objects
        // come last because their constructors may use other classes of the batch.
        for (const FPendingClass& Pending : Batch)
            Pending.Info.OuterRegister()->GetDefaultObject();
    }
}
