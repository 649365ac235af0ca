// The order of the module's five static initialisers, read from what each
// leaves behind: this executable runs an observer of its own before the first
// and after each of them (PELLORK_STATIC_INIT_AFTER), and every observer
// records the state it finds. The package's deferred registration leaves
// nothing but its untouched cells, so its place shows as the one step that
// changes nothing; any two steps that trade places change some observer's
// record.
#include "BumpCollider.h"
#include "PellorkPackage.h"
#include "PellorkPendingEntry.h"
#include "PellorkStaticInit.h"
#include "ZunTools.h"

#include "Misc/BuildTarget.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/UObjectArray.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace
{
constexpr int32 NumSteps = 5;

// Plain data, constant-initialised: the observers fill it before any
// initialiser without a priority could reset it.
struct FObservedState
{
    bool bObserved;
    // The module's registration announcements so far, each name followed by a blank.
    char Announced[128];
    uint32 PendingClasses;
    bool bCellsUntouched; // the package's, the classes' and the functions' registration cells
    int32 ObjectsAlive;
    char BuildTarget[32];
    int32 ModuleEntries;
};
constinit FObservedState GObserved[NumSteps + 1] = {};

void CopyAscii(char* Dest, SIZE_T Capacity, std::u16string_view Text, SIZE_T& Used)
{
    for (const char16_t Char : Text)
    {
        if (Used + 1 < Capacity)
            Dest[Used++] = Char < 0x80 ? static_cast<char>(Char) : '?';
    }
    Dest[Used] = '\0';
}

void Observe(int32 AfterStep)
{
    FObservedState& State = GObserved[AfterStep];
    State.bObserved = true;
    SIZE_T Used = 0;
    for (const FRegistrationAnnouncement& Announcement : GetRegistrationAnnouncements())
    {
        if (Announcement.PackageName == u"/Script/Pellork")
        {
            CopyAscii(State.Announced, sizeof(State.Announced), Announcement.Name, Used);
            CopyAscii(State.Announced, sizeof(State.Announced), u" ", Used);
        }
    }
    State.PendingClasses = static_cast<uint32>(GetPendingCompiledInClassCount());
    State.bCellsUntouched = !Z_Registration_Info_UPackage__Script_Pellork.InnerSingleton &&
                            !Z_Registration_Info_UPackage__Script_Pellork.OuterSingleton &&
                            !Z_Registration_Info_UClass_UZunTools.InnerSingleton &&
                            !Z_Registration_Info_UClass_UZunTools.OuterSingleton &&
                            !Z_Registration_Info_UFunction_UZunTools_StupidFunction &&
                            !Z_Registration_Info_UClass_ABumpCollider.InnerSingleton &&
                            !Z_Registration_Info_UClass_ABumpCollider.OuterSingleton &&
                            !Z_Registration_Info_UFunction_ABumpCollider_ActorBeginOverlap;
    State.ObjectsAlive = FUObjectArray::Get().GetObjectArrayNumAlive();
    Used = 0;
    CopyAscii(State.BuildTarget, sizeof(State.BuildTarget), FBuildTarget::GetName(), Used);
    State.ModuleEntries = FindPellorkPendingEntries().Count;
}

template <int32 AfterStep>
struct FObserver
{
    FObserver() { Observe(AfterStep); }
};

// The step numbers are written out, not taken from the module's step macros:
// the observers stand at fixed places and the module's initialisers must fill
// them in the required order.
FObserver<0> GBeforeAll PELLORK_STATIC_INIT_AFTER(0);
FObserver<1> GAfterFirst PELLORK_STATIC_INIT_AFTER(1);
FObserver<2> GAfterSecond PELLORK_STATIC_INIT_AFTER(2);
FObserver<3> GAfterThird PELLORK_STATIC_INIT_AFTER(3);
FObserver<4> GAfterFourth PELLORK_STATIC_INIT_AFTER(4);
FObserver<5> GAfterFifth PELLORK_STATIC_INIT_AFTER(5);
} // namespace

TEST(StaticInitialiserOrderTest, EachInitialiserLeavesItsStateInTurn)
{
    struct FExpected
    {
        const char* Step; // what ran last
        const char* Announced;
        uint32 PendingClasses;
        const char* BuildTarget;
        int32 ModuleEntries;
    };
    const char* const Both = "ZunTools Default__ZunTools BumpCollider Default__BumpCollider ";
    const FExpected Expected[NumSteps + 1] = {
        {"nothing yet", "", 0, "UnrealGame", 0},
        {"UZunTools's compiled-in registration", "ZunTools Default__ZunTools ", 1, "UnrealGame", 0},
        {"ABumpCollider's compiled-in registration", Both, 2, "UnrealGame", 0},
        {"the package's deferred registration", Both, 2, "UnrealGame", 0},
        {"the build-target name", Both, 2, "Pellork", 0},
        {"the module registrant", Both, 2, "Pellork", 1},
    };
    for (int32 Step = 0; Step <= NumSteps; ++Step)
    {
        const FObservedState& State = GObserved[Step];
        const FExpected& Want = Expected[Step];
        SCOPED_TRACE(testing::Message() << "after step " << Step << ", " << Want.Step);
        ASSERT_TRUE(State.bObserved) << "the observer did not run during static initialisation";
        EXPECT_STREQ(State.Announced, Want.Announced);
        EXPECT_EQ(State.PendingClasses, Want.PendingClasses);
        EXPECT_STREQ(State.BuildTarget, Want.BuildTarget);
        EXPECT_EQ(State.ModuleEntries, Want.ModuleEntries);
        // No step makes an object or fills a cell: the package too is left to its constructor.
        EXPECT_TRUE(State.bCellsUntouched);
        EXPECT_EQ(State.ObjectsAlive, 0);
    }
}
