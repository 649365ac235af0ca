// Registration and construction of classes and functions through their
// records: one class object and one function object whatever the order and
// however often the accessors and constructors run.
#include "TestClasses.h"

#include "UObject/CodeGenRecords.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/PropertyTypes.h"

#include <gtest/gtest.h>

namespace
{
// Live objects of class Class named Name inside Outer, by a full scan of the
// object array (independent of the name lookup).
int32 CountObjects(UClass* Class, UObject* Outer, const char* Name)
{
    // Walks the slots themselves, so a duplicate that a name lookup would hide behind its first
    // match still raises the count.
    FUObjectArray& Array = FUObjectArray::Get();
    int32 Count = 0;
    for (int32 Index = 0; Index < Array.GetObjectArrayNum(); ++Index)
    {
        // A slot can hold null, as it does once its object is destroyed, so the test for null has
        // to stay first in the condition: the other tests go through the pointer.
        UObject* Object = Array.IndexToObject(Index)->Object.load();
        if (Object && Object->GetClass() == Class && Object->GetOuter() == Outer && Object->GetName() == Name)
            ++Count;
    }
    return Count;
}
} // namespace

TEST(ClassRegistration, AccessorRegistersOnceAndNativeRegistrationSeesTheClassUnderRegistration)
{
    UClass* First = UTestOrderClassFirst::StaticClass();
    for (int32 Call = 0; Call < 5; ++Call)
        EXPECT_EQ(UTestOrderClassFirst::StaticClass(), First);

    const FTestRegistrationCounters& Counters = GOrderClassFirstCounters;
    // The accessor raises this counter just before it enters the engine, which it does while its
    // cell is null. The six calls above and the one made from inside the native registration
    // therefore leave it at 1, even if another test registered the class earlier in the same
    // process.
    EXPECT_EQ(Counters.AccessorEngineCalls, 1);
    EXPECT_EQ(Counters.NativeRegistrations, 1);
    // The cell was set before the native registration ran, and its accessor
    // call returned the class under registration.
    EXPECT_EQ(Counters.CellSeenByNativeRegistration, First);
    // StaticRegisterNatives calls the accessor again while the first call is still running. That
    // nested call returns because the cell is already filled; with an empty cell it would enter
    // the engine a second time and recurse.
    EXPECT_EQ(Counters.ClassSeenByNativeRegistration, First);
    EXPECT_EQ(Z_Registration_Info_UClass_UTestOrderClassFirst.InnerSingleton, First);
    // An assertion that ends the test, because the next two lines index element 0.
    ASSERT_EQ(First->NativeFunctionLookupTable.size(), 1u);
    EXPECT_EQ(First->NativeFunctionLookupTable[0].Name, FName("Ping"));
    EXPECT_EQ(First->NativeFunctionLookupTable[0].Pointer, &UTestOrderClassFirst::execPing);

    EXPECT_EQ(First->GetFName(), FName("TestOrderClassFirst"));
    EXPECT_EQ(First->GetClass(), UClass::StaticClass());
    EXPECT_EQ(First->GetSuperClass(), UObject::StaticClass());
    EXPECT_EQ(First->GetClassWithin(), UObject::StaticClass());
    EXPECT_TRUE(First->HasAllClassFlags(CLASS_Intrinsic | CLASS_Native));
    // The counters belong to the process, not to the test, so a test that constructs the class may
    // have run before this one. The flag is therefore checked only while the construction count is
    // still 0.
    if (Counters.ClassConstructions == 0) // registration alone constructs nothing
    {
        EXPECT_FALSE(First->HasAnyClassFlags(CLASS_Constructed));
    }
    EXPECT_EQ(First->GetPropertiesSize(), static_cast<int32>(sizeof(UTestOrderClassFirst)));

    // Nothing in this test calls the package constructor, so the package found here comes from a
    // class registration.
    UPackage* Package = FindPackage(TestPackageName);
    ASSERT_NE(Package, nullptr);
    EXPECT_EQ(First->GetOuter(), Package);
    EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
    EXPECT_EQ(StaticFindClass(TestPackageName, TEXT("TestOrderClassFirst")), First);
}

// The path under test is a loop: the class constructor enters ConstructUClass, which calls Ping's
// constructor from the function table, which enters ConstructUFunction, which calls the class
// constructor again as its outer. The loop ends there because the class cell is already set.
TEST(ClassRegistration, ClassFirstConstructionReentersItsConstructorFromTheFunctionConstruction)
{
    UTestOrderClassFirst::StaticClass();
    UClass* Class = Z_Construct_UClass_UTestOrderClassFirst();
    EXPECT_EQ(Z_Construct_UClass_UTestOrderClassFirst(), Class);

    const FTestRegistrationCounters& Counters = GOrderClassFirstCounters;
    EXPECT_EQ(Counters.ClassConstructions, 1);
    // The function's outer constructor re-entered the class constructor while
    // the class was under construction, and found the cell set.
    EXPECT_TRUE(Counters.bClassCellSetDuringFunctionConstruction);
    // One construction here against two in the function-first test below: with the class started
    // first, Ping's constructor is entered a single time with an empty cell.
    EXPECT_EQ(Counters.FunctionConstructions, 1);
    // Registration fills InnerSingleton and construction fills OuterSingleton. Both must name one
    // object, since construction completes the registered class instead of making another.
    EXPECT_EQ(Z_Registration_Info_UClass_UTestOrderClassFirst.OuterSingleton, Class);
    EXPECT_EQ(Z_Registration_Info_UClass_UTestOrderClassFirst.InnerSingleton, Class);

    EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Constructed));
    UFunction* Ping = Class->FindFunctionByName(FName("Ping"));
    ASSERT_NE(Ping, nullptr);
    EXPECT_EQ(Ping, Z_Construct_UFunction_UTestOrderClassFirst_Ping());
    EXPECT_EQ(Ping->GetOuter(), Class);
    EXPECT_EQ(Ping->Func, &UTestOrderClassFirst::execPing);
    // The pointer comparisons above would still hold if a second, unreferenced object had been
    // made, so the object array is counted as well.
    EXPECT_EQ(CountObjects(UFunction::StaticClass(), Class, "Ping"), 1);
    EXPECT_EQ(CountObjects(UClass::StaticClass(), Class->GetOuter(), "TestOrderClassFirst"), 1);
}

TEST(ClassRegistration, FunctionConstructorCalledFirstStillMakesOneClassAndOneFunction)
{
    UTestOrderFunctionFirst::StaticClass(); // start-up registers before it constructs
    // Ping's cell is null, so this enters ConstructUFunction (count 1), whose outer constructor
    // builds the class, whose function table calls Ping's constructor again with the cell still
    // null (count 2). That nested call finds the class cell set, so the recursion stops there.
    UFunction* Ping = Z_Construct_UFunction_UTestOrderFunctionFirst_Ping();
    ASSERT_NE(Ping, nullptr);

    // Read from the cell, not through the class constructor: calling the constructor here would
    // build a missing class and hide that the function's constructor had not done so.
    UClass* Class = Z_Registration_Info_UClass_UTestOrderFunctionFirst.OuterSingleton;
    ASSERT_NE(Class, nullptr);
    EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Constructed));
    EXPECT_EQ(Z_Construct_UClass_UTestOrderFunctionFirst(), Class);
    EXPECT_EQ(Class->FindFunctionByName(FName("Ping")), Ping);
    EXPECT_EQ(Z_Construct_UFunction_UTestOrderFunctionFirst_Ping(), Ping);

    const FTestRegistrationCounters& Counters = GOrderFunctionFirstCounters;
    EXPECT_EQ(Counters.ClassConstructions, 1);
    // The outer call and the one from the class's function link both entered
    // the engine; only one of them made the function.
    EXPECT_EQ(Counters.FunctionConstructions, 2);
    EXPECT_EQ(CountObjects(UFunction::StaticClass(), Class, "Ping"), 1);
    // Both entries into the engine name the same function, so the class must still map a single
    // one.
    EXPECT_EQ(Class->FuncMap.size(), 1u);
}

TEST(ClassRegistration, ClassConstructionBuildsFunctionsAndPropertiesFromTheRecords)
{
    UTestLibrary::StaticClass();
    UClass* Class = Z_Construct_UClass_UTestLibrary();
    ASSERT_NE(Class, nullptr);

    for (const char* Name : {"TakeObject", "MakeEffect", "TakeInt"})
    {
        UFunction* Function = Class->FindFunctionByName(FName(Name));
        ASSERT_NE(Function, nullptr) << Name;
        EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_Native | FUNC_Static)) << Name;
        // Compared for equality, so a flag added to or lost from those in the record also fails
        // the test.
        EXPECT_EQ(Function->GetFlags(), RF_Public | RF_Transient | RF_MarkAsNative) << Name;
        EXPECT_NE(Function->Func, nullptr) << Name;
    }
    EXPECT_EQ(Class->FindFunctionByName(FName("Missing")), nullptr);

    // Properties in record order, at the members' offsets.
    FIntProperty* Count = CastField<FIntProperty>(Class->ChildProperties);
    // CastField gives null both for a missing property and for one of another type, so this one
    // check covers both before Count is used.
    ASSERT_NE(Count, nullptr);
    EXPECT_EQ(Count->GetFName(), FName("Count"));
    FObjectProperty* Ref = CastField<FObjectProperty>(Count->Next);
    ASSERT_NE(Ref, nullptr);
    EXPECT_EQ(Ref->GetFName(), FName("Ref"));
    // The record holds the accessor's address, not a class pointer; this shows that it was
    // resolved to the registered class.
    EXPECT_EQ(Ref->PropertyClass, UTestLibrary::StaticClass());
    EXPECT_EQ(Ref->Next, nullptr);
    EXPECT_EQ(Class->PropertyLink, Count);

    UTestLibrary* Object = NewObject<UTestLibrary>();
    Object->Ref = Object;
    // 7 is the value a new UTestLibrary has in Count, so reading it through the property proves
    // the recorded offset.
    EXPECT_EQ(Count->GetPropertyValue(Count->ContainerPtrToValuePtr<void>(Object)), 7);
    EXPECT_EQ(Ref->GetObjectPropertyValue(Ref->ContainerPtrToValuePtr<void>(Object)), Object);
    StaticDestroyObject(Object);

    // A function's return value is found by Link.
    UFunction* MakeEffect = Class->FindFunctionByName(FName("MakeEffect"));
    // The return value counts as a parameter: MakeEffect takes no arguments, yet NumParms is 1,
    // and its block begins with ReturnValue, hence offset 0.
    EXPECT_EQ(MakeEffect->NumParms, 1);
    EXPECT_EQ(MakeEffect->ReturnValueOffset, 0);
}

TEST(ClassRegistrationDeathTest, UnknownPropertyKindNamesTheProperty)
{
    // The statement runs in a child process, so the half-built class never reaches the other
    // tests. The owner appears as TestWithSubobject because the record's accessor leads to that
    // class.
    EXPECT_DEATH(ConstructClassWithUnknownPropertyKind(), "Property BadProp of TestWithSubobject has the unknown "
                                                          "property kind code 0x05");
}

TEST(ClassRegistrationDeathTest, PackageConstructionBeforeAnyClassMadeThePackageNamesIt)
{
    // No test class registers under this package name, so no registration can have created the
    // package beforehand.
    static constexpr UECodeGen_Private::FPackageParams Params = {"/Script/NeverRegistered", nullptr, 0, PKG_CompiledIn,
                                                                 0, 0};
    UPackage* Cell = nullptr;
    EXPECT_DEATH(UECodeGen_Private::ConstructUPackage(Cell, Params), "Package /Script/NeverRegistered does not exist yet");
}
