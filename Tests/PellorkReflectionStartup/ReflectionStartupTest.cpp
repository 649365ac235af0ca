// What the module's static initialisers leave, and the engine's start-up over
// everything they handed over. Every case runs in a freshly started child
// (threadsafe death-test style re-executes this program), exits 0 when all
// its checks hold and otherwise names the first that failed.
#include "EngineObjectSystem.h"
#include "PellorkPackage.h"
#include "UObject/Class.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "BumpCollider.h"
#include "ZunTools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace
{
// Ends the child with status 1 at the first condition that fails, which the parent sees as a
// mismatch with ExitedWithCode(0). A gtest expectation inside the child would not do: its failure
// is only recorded, and the std::exit(0) at the end of the block would still report success. The
// do/while (0) makes the macro a single statement that needs its semicolon. A condition with a
// comma outside parentheses would be split into two macro arguments.
#define REQUIRE(Condition)                                                                                   \
    do                                                                                                       \
    {                                                                                                        \
        if (!(Condition))                                                                                    \
        {                                                                                                    \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #Condition, __LINE__);                       \
            std::exit(1);                                                                                    \
        }                                                                                                    \
    } while (0)

class ReflectionStartup : public testing::Test
{
protected:
    // The style has to be set before a case reaches its EXPECT_EXIT or EXPECT_DEATH, because gtest
    // reads the flag when it starts the child. Re-execution gives each child its own run of the
    // static initialisers, so no case sees cells or objects that another one filled.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Package, name and type must all match on the same entry. A class announced under the right name
// but only as ClassCDO therefore does not count as its Class announcement.
bool HasAnnouncement(const char16_t* Name, ENotifyRegistrationType Type)
{
    for (const FRegistrationAnnouncement& Announcement : GetRegistrationAnnouncements())
    {
        if (Announcement.PackageName == u"/Script/Pellork" && Announcement.Name == Name && Announcement.Type == Type)
            return true;
    }
    return false;
}

// Counts over the whole object array rather than one class's function map, so a duplicate that was
// created but never linked into a class still shows. The class is not compared: a function of the
// same name in another class would be counted too.
int32 CountFunctionsNamed(const char* Name)
{
    FUObjectArray& Array = FUObjectArray::Get();
    int32 Count = 0;
    for (int32 Index = 0; Index < Array.GetObjectArrayNum(); ++Index)
    {
        // A slot can be empty, so the loaded pointer is tested for null before IsA and GetName are
        // called on it.
        UObject* Object = Array.IndexToObject(Index)->Object.load();
        if (Object && Object->IsA<UFunction>() && Object->GetName() == Name)
            ++Count;
    }
    return Count;
}
} // namespace

TEST_F(ReflectionStartup, StaticInitialisersAnnounceTheClassAndTouchNoCell)
{
    // The block never calls the engine's start-up, so the checks see only what ran before main.
    // The pending count is a lower bound because classes from outside this module may be waiting
    // as well. The closing std::exit(0) is required: a statement that runs to its end without
    // exiting fails the death test.
    EXPECT_EXIT(
        {
            REQUIRE(Z_Registration_Info_UPackage__Script_Pellork.InnerSingleton == nullptr);
            REQUIRE(Z_Registration_Info_UPackage__Script_Pellork.OuterSingleton == nullptr);
            REQUIRE(Z_Registration_Info_UClass_UZunTools.InnerSingleton == nullptr);
            REQUIRE(Z_Registration_Info_UClass_UZunTools.OuterSingleton == nullptr);
            REQUIRE(Z_Registration_Info_UFunction_UZunTools_StupidFunction == nullptr);
            REQUIRE(Z_Registration_Info_UClass_ABumpCollider.InnerSingleton == nullptr);
            REQUIRE(Z_Registration_Info_UClass_ABumpCollider.OuterSingleton == nullptr);
            REQUIRE(Z_Registration_Info_UFunction_ABumpCollider_ActorBeginOverlap == nullptr);
            // Nothing was made: no object exists yet, packages included.
            REQUIRE(FUObjectArray::Get().GetObjectArrayNumAlive() == 0);
            REQUIRE(HasAnnouncement(u"ZunTools", ENotifyRegistrationType::Class));
            REQUIRE(HasAnnouncement(u"Default__ZunTools", ENotifyRegistrationType::ClassCDO));
            REQUIRE(HasAnnouncement(u"BumpCollider", ENotifyRegistrationType::Class));
            REQUIRE(HasAnnouncement(u"Default__BumpCollider", ENotifyRegistrationType::ClassCDO));
            REQUIRE(GetPendingCompiledInClassCount() >= 2);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// Registration fills a class's InnerSingleton and construction its OuterSingleton, so finding the
// same pointer in both shows that construction completed the registered object instead of making a
// second one. GetDefaultObject is called with false so that it does not create a missing default
// object; a non-null result must come from start-up itself.
TEST_F(ReflectionStartup, EngineStartupBuildsTheModulesClassesFindableByName)
{
    // The block is a macro argument, and braces do not protect commas as parentheses do. Declaring
    // two variables in one statement here, for example, would break the expansion.
    EXPECT_EXIT(
        {
            InitEngineObjectSystem();
            REQUIRE(GetPendingCompiledInClassCount() == 0);

            UClass* ZunTools = StaticFindClass(TEXT("/Script/Pellork"), TEXT("ZunTools"));
            REQUIRE(ZunTools != nullptr);
            REQUIRE(ZunTools == Z_Registration_Info_UClass_UZunTools.InnerSingleton);
            REQUIRE(ZunTools == Z_Registration_Info_UClass_UZunTools.OuterSingleton);
            REQUIRE(ZunTools->HasAnyClassFlags(CLASS_Constructed));
            REQUIRE(ZunTools->FindFunctionByName(FName("StupidFunction")) ==
                    Z_Registration_Info_UFunction_UZunTools_StupidFunction);
            REQUIRE(ZunTools->GetDefaultObject(false) != nullptr);

            UClass* Collider = StaticFindClass(TEXT("/Script/Pellork"), TEXT("BumpCollider"));
            REQUIRE(Collider != nullptr);
            REQUIRE(Collider == Z_Registration_Info_UClass_ABumpCollider.InnerSingleton);
            REQUIRE(Collider == Z_Registration_Info_UClass_ABumpCollider.OuterSingleton);
            REQUIRE(Collider->HasAnyClassFlags(CLASS_Constructed));
            REQUIRE(Collider->FindFunctionByName(FName("ActorBeginOverlap")) ==
                    Z_Registration_Info_UFunction_ABumpCollider_ActorBeginOverlap);
            // Start-up made the default object through the constructor.
            ABumpCollider* Default = static_cast<ABumpCollider*>(Collider->GetDefaultObject(false));
            REQUIRE(Default != nullptr && Default->BumpPower == 1000 && Default->BumperTrigger != nullptr);

            UPackage* Package = FindPackage(TEXT("/Script/Pellork"));
            REQUIRE(Package == Z_Registration_Info_UPackage__Script_Pellork.OuterSingleton);
            REQUIRE(Package->HasAnyPackageFlags(PKG_CompiledIn));
            REQUIRE(Package->BodyCRC == 0x340330D3u);

            // The engine's own classes came through the same start-up.
            REQUIRE(StaticFindClass(TEXT("/Script/Engine"), TEXT("Actor")) != nullptr);
            REQUIRE(StaticFindClass(TEXT("/Script/Engine"), TEXT("BlueprintFunctionLibrary"))
                        ->HasAnyClassFlags(CLASS_Constructed));
            REQUIRE(StaticFindClass(TEXT("/Script/CoreUObject"), TEXT("Object"))->GetDefaultObject(false) != nullptr);

            // A second start-up has nothing left to do and changes nothing.
            InitEngineObjectSystem();
            REQUIRE(StaticFindClass(TEXT("/Script/Pellork"), TEXT("ZunTools")) == ZunTools);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// The function needs its class as outer, and the class in turn links its functions, so either
// constructor can be entered first. Here only the function's constructor is called, yet the class
// must already be in OuterSingleton and marked CLASS_Constructed afterwards; the later call to the
// class constructor must return that same object. The two counts catch different errors:
// CountFunctionsNamed finds a second function object, FuncMap.size() an extra entry in the class.
TEST_F(ReflectionStartup, FunctionConstructorBeforeClassConstructorMakesOneOfEach)
{
    EXPECT_EXIT(
        {
            UZunTools::StaticClass(); // registration comes first, as in start-up
            UFunction* Function = Z_Construct_UFunction_UZunTools_StupidFunction();
            REQUIRE(Function != nullptr);
            UClass* Class = Z_Registration_Info_UClass_UZunTools.OuterSingleton;
            REQUIRE(Class != nullptr && Class->HasAnyClassFlags(CLASS_Constructed));
            REQUIRE(Z_Construct_UClass_UZunTools() == Class);
            REQUIRE(Class->FindFunctionByName(FName("StupidFunction")) == Function);
            REQUIRE(Function->GetOuter() == Class);
            REQUIRE(CountFunctionsNamed("StupidFunction") == 1);
            REQUIRE(Class->FuncMap.size() == 1);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(ReflectionStartup, ColliderFunctionConstructorBeforeClassConstructorMakesOneOfEach)
{
    // StaticClass is called twice before the lookup table is measured. A size of 1 after both
    // calls shows that the second returned the registered class without adding the native function
    // again. The function constructor then has to complete that registered class, which is why
    // OuterSingleton is compared with Registered and not merely with null.
    EXPECT_EXIT(
        {
            ABumpCollider::StaticClass();
            UClass* Registered = Z_Registration_Info_UClass_ABumpCollider.InnerSingleton;
            REQUIRE(Registered != nullptr && ABumpCollider::StaticClass() == Registered);
            // The native registration ran inside the registration, once.
            REQUIRE(Registered->NativeFunctionLookupTable.size() == 1);
            UFunction* Function = Z_Construct_UFunction_ABumpCollider_ActorBeginOverlap();
            REQUIRE(Function != nullptr);
            UClass* Class = Z_Registration_Info_UClass_ABumpCollider.OuterSingleton;
            REQUIRE(Class == Registered && Class->HasAnyClassFlags(CLASS_Constructed));
            REQUIRE(Z_Construct_UClass_ABumpCollider() == Class);
            REQUIRE(Class->FindFunctionByName(FName("ActorBeginOverlap")) == Function);
            REQUIRE(Function->GetOuter() == Class);
            REQUIRE(CountFunctionsNamed("ActorBeginOverlap") == 1);
            REQUIRE(Class->FuncMap.size() == 1);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(ReflectionStartup, PackageConstructorBeforeAnyClassRegisteredStopsNamingThePackage)
{
    // No StaticClass call comes first, so no class registration has created the package in this
    // child. Success is reversed compared with the other cases: the child must end with a non-zero
    // status or a signal, and its error output must contain the message. A normal return from the
    // constructor fails the test.
    EXPECT_DEATH(Z_Construct_UPackage__Script_Pellork(), "Package /Script/Pellork does not exist yet");
}
