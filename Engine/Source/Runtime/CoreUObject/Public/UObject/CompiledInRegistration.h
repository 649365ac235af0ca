// Compiled-in registration and the object system's start-up.
//
// The static initialisers of game code hand their class records to the
// engine before the engine starts (RegisterCompiledInInfo, through a static
// FRegisterCompiledInInfo); the engine's own layers hand theirs over
// explicitly before start-up, since static initialisers inside engine
// libraries may be dropped at link time. ProcessNewlyLoadedUObjects then
// registers, constructs and makes the default object of every class handed
// over.
//
// Thread rules: everything here runs on the main thread: the hand-overs
// during static initialisation or before start-up, the start-up itself after.
// The list is created on first use, so the very first static initialiser may
// use it.
#pragma once

#include "CoreTypes.h"

#include <string>
#include <vector>

class UClass;
class UPackage;

// A class's pair of registration cells: the class accessor's, then the class
// constructor's.
struct FClassRegistrationInfo
{
    UClass* InnerSingleton = nullptr;
    UClass* OuterSingleton = nullptr;
};

// A package's pair of cells; the second is its registration cell, the first
// stays null in this configuration.
struct FPackageRegistrationInfo
{
    UPackage* InnerSingleton = nullptr;
    UPackage* OuterSingleton = nullptr;
};

// Hot-reload version information: empty in this configuration.
struct FClassReloadVersionInfo
{
};
struct FPackageReloadVersionInfo
{
};
struct FStructRegisterCompiledInInfo;
struct FEnumRegisterCompiledInInfo;

// The compiled-in record of one class.
struct FClassRegisterCompiledInInfo
{
    UClass* (*OuterRegister)(); // the class constructor
    UClass* (*InnerRegister)(); // the class accessor
    const TCHAR* Name;          // the class name with its one prefix letter ("UZunTools")
    FClassRegistrationInfo* Info;
    FClassReloadVersionInfo VersionInfo;
};

// Keeps each class record with its package name for start-up, and announces
// each class under its record name less the prefix letter, and its default
// object under "Default__" + that name. Copies what it keeps; the records may
// be temporaries.
void RegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo,
                            SIZE_T NumClassInfo, const FStructRegisterCompiledInInfo* StructInfo,
                            SIZE_T NumStructInfo, const FEnumRegisterCompiledInInfo* EnumInfo,
                            SIZE_T NumEnumInfo);

// Deferred package registration: has nothing to do in this configuration
// (the package is completed on demand by its constructor) and keeps nothing.
void RegisterCompiledInInfo(UPackage* (*InOuterRegister)(), const TCHAR* InPackageName,
                            FPackageRegistrationInfo& InInfo, const FPackageReloadVersionInfo& InVersionInfo);

// The static object whose construction is a compiled-in registration.
struct FRegisterCompiledInInfo
{
    template <class... Args>
    explicit FRegisterCompiledInInfo(Args&&... In)
    {
        RegisterCompiledInInfo(static_cast<Args&&>(In)...);
    }
};

enum class ENotifyRegistrationType : uint8
{
    Class,    // a class, announced by compiled-in registration
    ClassCDO, // the default object of a class
};

struct FRegistrationAnnouncement
{
    std::u16string PackageName;
    std::u16string Name;
    ENotifyRegistrationType Type;
};

// Every announcement so far, in order.
std::vector<FRegistrationAnnouncement> GetRegistrationAnnouncements();

// The object system's start-up (the engine's initialisation calls it; calling
// it again processes only classes handed over since). Hands over the object
// system's own classes the first time, then: calls the class accessor of
// every class handed over, in the order handed over; then their class
// constructors, in the same order; then makes their class default objects.
void ProcessNewlyLoadedUObjects();

// Classes handed over but not yet processed by start-up.
SIZE_T GetPendingCompiledInClassCount();
