/*
 * Drives a module manager with mock modules through registration, lookup, loading and shutdown. A
 * test registers a name bound to a factory; the first load makes the manager call that factory,
 * which builds a mock, applies the test's expectations and remembers the pointer before the
 * manager starts the module. The tests then read the factories' lists to see how many objects were
 * made and to reach the mocks. Other tests cover failed loads, loading from within a start-up, the
 * list of pending registrations and wildcard search.
 */
#include "Modules/ModuleManager.h"

#include "AllocationRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::InSequence;
using ::testing::NiceMock;
using ::testing::Return;

namespace
{
// Stands in for a real module, so that calls made by the manager can be counted and ordered.
class FMockModule : public IModuleInterface
{
public:
    MOCK_METHOD(void, StartupModule, (), (override));
    MOCK_METHOD(void, PreUnloadCallback, (), (override));
    MOCK_METHOD(void, ShutdownModule, (), (override));
    MOCK_METHOD(bool, SupportsAutomaticShutdown, (), (override));
    MOCK_METHOD(bool, IsGameModule, (), (const, override));
    // Not part of the module interface. The destructor calls it, which turns the object's
    // destruction into an event a test can expect and place in a sequence.
    MOCK_METHOD(void, Die, ());
    ~FMockModule() override { Die(); }
};

// The initialiser of one registered module: makes a mock, lets the test set
// its expectations before the manager starts it up, and remembers it.
class FMockModuleFactory
{
public:
    // Without a configure function the member stays empty, and Create skips it.
    explicit FMockModuleFactory(std::function<void(FMockModule&)> InConfigure = {})
        : Configure(std::move(InConfigure))
    {
    }

    IModuleInterface* Create()
    {
        // NiceMock keeps calls without an expectation from printing warnings, so a test states
        // only what it cares about.
        auto* Module = new NiceMock<FMockModule>();
        // Set before Configure runs, because the latest ON_CALL wins: a test can still switch
        // automatic shutdown off.
        ON_CALL(*Module, SupportsAutomaticShutdown()).WillByDefault(Return(true));
        if (Configure)
        {
            Configure(*Module);
        }
        // Keeps a plain pointer without owning the object. Once the manager has shut a module down
        // and destroyed it, the entry still counts but must not be followed.
        Created.push_back(Module);
        return Module;
    }

    // Plays the part of an initialiser that fails to make its module.
    IModuleInterface* CreateNothing() { return nullptr; }

    std::function<void(FMockModule&)> Configure;
    std::vector<FMockModule*> Created;
};

// GoogleTest builds a new fixture for each test, so every test starts with its own manager.
class ModuleManagerTest : public ::testing::Test
{
protected:
    // The binding holds a bare pointer to Factory, so the factory must live as long as a load may
    // still call it. Factories are locals of the test body, so no first load may happen after the
    // body ends.
    void Register(const TCHAR* Name, FMockModuleFactory& Factory)
    {
        Manager.RegisterStaticallyLinkedModule(
            FLazyName(Name),
            FModuleManager::FInitializeStaticallyLinkedModule::CreateRaw(&Factory, &FMockModuleFactory::Create));
    }

    FModuleManager Manager;
};
} // namespace

TEST_F(ModuleManagerTest, LoadCreatesAndStartsTheModuleOnce)
{
    // Runs inside Create, before the manager can call StartupModule. One expected call means that
    // loading again must not start the module again.
    FMockModuleFactory Factory([](FMockModule& Module) {
        EXPECT_CALL(Module, StartupModule()).Times(1);
        ON_CALL(Module, IsGameModule()).WillByDefault(Return(true));
    });
    Register(TEXT("Alpha"), Factory);

    FModuleStatus Status;
    ASSERT_TRUE(Manager.QueryModule(FName(TEXT("Alpha")), Status));
    EXPECT_EQ(Status.Name, FName(TEXT("Alpha")));
    EXPECT_FALSE(Status.bIsLoaded);
    // The mock would answer true, but no object exists yet to be asked, so the status stays false
    // until the load.
    EXPECT_FALSE(Status.bIsGameModule);
    EXPECT_TRUE(Factory.Created.empty()) << "a query creates nothing";

    IModuleInterface* Module = Manager.LoadModule(FName(TEXT("alpha")));
    ASSERT_NE(Module, nullptr) << "names compare ignoring case";
    EXPECT_EQ(Manager.LoadModule(FName(TEXT("Alpha"))), Module);
    // Stops the test if nothing was created, so that the element access below is valid.
    ASSERT_EQ(Factory.Created.size(), 1u);
    EXPECT_EQ(Module, Factory.Created[0]);
    EXPECT_TRUE(Manager.IsModuleLoaded(FName(TEXT("Alpha"))));

    ASSERT_TRUE(Manager.QueryModule(FName(TEXT("Alpha")), Status));
    EXPECT_TRUE(Status.bIsLoaded);
    EXPECT_TRUE(Status.bIsGameModule);
}

TEST_F(ModuleManagerTest, FailedLoadsNameTheModule)
{
    FMockModuleFactory Factory;
    // Registered by hand because the fixture's Register always binds Create, and this module needs
    // the initialiser that returns null.
    Manager.RegisterStaticallyLinkedModule(
        FLazyName(TEXT("Hollow")),
        FModuleManager::FInitializeStaticallyLinkedModule::CreateRaw(&Factory, &FMockModuleFactory::CreateNothing));

    // The two cases fail at different stages: one name was never registered, the other is
    // registered but yields no object.
    struct FCase
    {
        const TCHAR* Name;
        const char* Reason;
    };
    const FCase Cases[] = {
        {TEXT("Nowhere"), "Module 'Nowhere' is not registered"},
        {TEXT("Hollow"), "Module 'Hollow' could not create its module object"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Reason);
        std::string Reason;
        EXPECT_EQ(Manager.LoadModuleWithFailureReason(FName(Case.Name), Reason), nullptr);
        EXPECT_EQ(Reason, Case.Reason);
        // Asks a second time by the other entry point: an earlier failure must not leave the name
        // looking loaded.
        EXPECT_EQ(Manager.LoadModule(FName(Case.Name)), nullptr);
        EXPECT_FALSE(Manager.IsModuleLoaded(FName(Case.Name)));
    }
    FModuleStatus Status;
    // A failed load must not add the unknown name to the manager's table either.
    EXPECT_FALSE(Manager.QueryModule(FName(TEXT("Nowhere")), Status));
}

TEST_F(ModuleManagerTest, ShutdownAtExitUnloadsLatestFirstAfterEveryPreUnload)
{
    FMockModuleFactory A;
    FMockModuleFactory B;
    FMockModuleFactory C;
    FMockModuleFactory Stays([](FMockModule& Module) {
        ON_CALL(Module, SupportsAutomaticShutdown()).WillByDefault(Return(false));
    });
    Register(TEXT("A"), A);
    Register(TEXT("B"), B);
    Register(TEXT("C"), C);
    Register(TEXT("Stays"), Stays);
    // Loaded in the order A, C, Stays, B, unlike the registration order A, B, C, Stays. The
    // expected shutdown order B, C, A can therefore only come from the order of loading.
    for (const TCHAR* Name : {TEXT("A"), TEXT("C"), TEXT("Stays"), TEXT("B")})
    {
        ASSERT_NE(Manager.LoadModule(FName(Name)), nullptr);
    }
    // References are taken while the objects live. Those to A, B and C must not be used after the
    // shutdown, which destroys these modules.
    FMockModule& ModuleA = *A.Created[0];
    FMockModule& ModuleB = *B.Created[0];
    FMockModule& ModuleC = *C.Created[0];
    FMockModule& ModuleStays = *Stays.Created[0];
    {
        // The calls must come in exactly this order: all the pre-unload callbacks first, while the
        // other modules still exist, and then shutdown and destruction one module at a time.
        InSequence Order;
        EXPECT_CALL(ModuleB, PreUnloadCallback());
        EXPECT_CALL(ModuleC, PreUnloadCallback());
        EXPECT_CALL(ModuleA, PreUnloadCallback());
        EXPECT_CALL(ModuleB, ShutdownModule());
        EXPECT_CALL(ModuleB, Die());
        EXPECT_CALL(ModuleC, ShutdownModule());
        EXPECT_CALL(ModuleC, Die());
        EXPECT_CALL(ModuleA, ShutdownModule());
        EXPECT_CALL(ModuleA, Die());
    }
    EXPECT_CALL(ModuleStays, PreUnloadCallback()).Times(0);
    EXPECT_CALL(ModuleStays, ShutdownModule()).Times(0);

    Manager.ShutdownModulesAtExit();

    EXPECT_FALSE(Manager.IsModuleLoaded(FName(TEXT("A"))));
    EXPECT_FALSE(Manager.IsModuleLoaded(FName(TEXT("B"))));
    // Stays is still alive, so its mock can be verified next. That also clears its expectations,
    // which then cover only the shutdown at exit and not what happens to the module later.
    EXPECT_TRUE(Manager.IsModuleLoaded(FName(TEXT("Stays"))));
    ::testing::Mock::VerifyAndClearExpectations(&ModuleStays);

    // A module unloaded at exit can be loaded again: a new object.
    EXPECT_NE(Manager.LoadModule(FName(TEXT("A"))), nullptr);
    // The list keeps the first, destroyed object's pointer as well, so a reload brings it to two.
    EXPECT_EQ(A.Created.size(), 2u);
}

TEST_F(ModuleManagerTest, StartupMayRegisterAndLoadFurtherModules)
{
    FMockModuleFactory Dependency;
    FMockModuleFactory Late;
    FMockModuleFactory Dependent([&](FMockModule& Module) {
        // The nested loads and registrations run inside the outer LoadModule, so the manager must
        // not rely on a reference into its table across the start-up call.
        EXPECT_CALL(Module, StartupModule()).WillOnce([&] {
            EXPECT_NE(Manager.LoadModule(FName(TEXT("Dependency"))), nullptr);
            // Enough new modules to move the manager's table while the
            // outer load is still running.
            for (const TCHAR* Name : {TEXT("Late1"), TEXT("Late2"), TEXT("Late3"), TEXT("Late4")})
            {
                Register(Name, Late);
            }
            EXPECT_NE(Manager.LoadModule(FName(TEXT("Late4"))), nullptr);
        });
    });
    Register(TEXT("Dependent"), Dependent);
    Register(TEXT("Dependency"), Dependency);

    IModuleInterface* Module = Manager.LoadModule(FName(TEXT("Dependent")));
    ASSERT_NE(Module, nullptr);
    EXPECT_EQ(Manager.LoadModule(FName(TEXT("Dependent"))), Module);
    ASSERT_EQ(Dependency.Created.size(), 1u);
    // Late serves four names, but only Late4 is loaded, so one object is made.
    ASSERT_EQ(Late.Created.size(), 1u);

    // A module counts as loaded once its start-up has returned, so the
    // modules it loaded are shut down after it.
    InSequence Order;
    // Dependency finished loading first, then Late4, then Dependent. Shutdown goes the other way
    // round.
    EXPECT_CALL(*Dependent.Created[0], ShutdownModule());
    EXPECT_CALL(*Late.Created[0], ShutdownModule());
    EXPECT_CALL(*Dependency.Created[0], ShutdownModule());
    Manager.ShutdownModulesAtExit();
}

TEST_F(ModuleManagerTest, FirstLookUpResolvesThePendingList)
{
    FMockModuleFactory Factory;
    Register(TEXT("Alpha"), Factory);
    Register(TEXT("Beta"), Factory);
    Register(TEXT("Alphabet"), Factory);

    // A reference to the manager's own list, not a copy, so it shows the list becoming empty after
    // the lookup.
    const TArray<FModuleManager::FPendingStaticModule>& Pending = Manager.GetPendingStaticallyLinkedModules();
    ASSERT_EQ(Pending.Num(), 3);
    EXPECT_NE(Pending[0].Name.GetEither() & FLazyName::LiteralBit, 0u) << "registration leaves names unresolved";
    std::vector<void*> PendingStorage;
    for (const FModuleManager::FPendingStaticModule& Entry : Pending)
    {
        EXPECT_EQ(Entry.Initializer.GetAllocatedUnits(), 3);
        // Addresses are noted now because the entries are gone after the lookup. They are only
        // compared with recorded events, never read through.
        PendingStorage.push_back(Entry.Initializer.GetStorage());
    }

    TArray<FName> Found;
    {
        FAllocationRecorder Recorder;
        // The search resolves all pending entries, including Beta, which the pattern does not
        // match.
        Manager.FindModules(TEXT("al*"), Found);
        // Stopped before the checks, so that the events examined come from the search alone.
        Recorder.Stop();
        EXPECT_EQ(Pending.Num(), 0);
        // Each entry's binding was copied into fresh storage and its own
        // storage released.
        int32 Copies = 0;
        for (const FAllocationEvent& Event : Recorder)
        {
            // A Realloc from null is a fresh allocation; the size picks out the copies of the
            // bindings from the other requests.
            if (Event.Kind == FAllocationEvent::EKind::Realloc && Event.Original == nullptr && Event.Count == 48)
            {
                ++Copies;
            }
        }
        EXPECT_EQ(Copies, 3);
        for (void* Storage : PendingStorage)
        {
            bool bReleased = false;
            for (const FAllocationEvent& Event : Recorder)
            {
                // A Realloc to 0 bytes is a release. One matching event anywhere in the recording
                // is enough for this address.
                bReleased |= Event.Kind == FAllocationEvent::EKind::Realloc && Event.Original == Storage &&
                             Event.Count == 0;
            }
            EXPECT_TRUE(bReleased);
        }
    }
    ASSERT_EQ(Found.Num(), 2);
    EXPECT_EQ(Found[0], FName(TEXT("Alpha")));
    EXPECT_EQ(Found[1], FName(TEXT("Alphabet")));
    // The original binding's storage has been released by now, so a successful load shows that the
    // copy stands on its own.
    EXPECT_NE(Manager.LoadModule(FName(TEXT("Beta"))), nullptr) << "the copied initialiser still works";
}

TEST_F(ModuleManagerTest, WildcardsMatchWholeNamesIgnoringCase)
{
    FMockModuleFactory Factory;
    // One factory can serve all four names, because this test only searches and loads nothing.
    for (const TCHAR* Name : {TEXT("Core"), TEXT("CoreUObject"), TEXT("Engine"), TEXT("Pellork")})
    {
        Register(Name, Factory);
    }
    struct FCase
    {
        const TCHAR* Wildcard;
        std::vector<const TCHAR*> Expected;
    };
    // For "*o*e*" an e must come somewhere after an o: Core and CoreUObject have that, Engine has
    // no o, and Pellork has its only e before the o. "Pell" finds nothing, because a pattern
    // without a star must cover the whole name.
    const FCase Cases[] = {
        {TEXT("*"), {TEXT("Core"), TEXT("CoreUObject"), TEXT("Engine"), TEXT("Pellork")}},
        {TEXT("core"), {TEXT("Core")}},
        {TEXT("Core*"), {TEXT("Core"), TEXT("CoreUObject")}},
        {TEXT("*o*e*"), {TEXT("Core"), TEXT("CoreUObject")}},
        {TEXT("?ngin?"), {TEXT("Engine")}},
        {TEXT("*k"), {TEXT("Pellork")}},
        {TEXT("Pell"), {}},
        {TEXT(""), {}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "wildcard index " << (&Case - Cases));
        TArray<FName> Found;
        Manager.FindModules(Case.Wildcard, Found);
        // Stops on a wrong count, so the loop below cannot index past the end of Expected.
        ASSERT_EQ(Found.Num(), int32(Case.Expected.size()));
        for (int32 Index = 0; Index < Found.Num(); ++Index)
        {
            // Compared position by position, so matches must also come in the order of
            // registration.
            EXPECT_EQ(Found[Index], FName(Case.Expected[SIZE_T(Index)])) << Found[Index].ToString();
        }
    }
}
