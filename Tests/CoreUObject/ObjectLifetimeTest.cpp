// Making and destroying objects: memory, identity, the object array's slots
// and serial numbers, default objects and default subobjects.
#include "TestClasses.h"

#include "HAL/EngineAllocator.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

TEST(ObjectLifetime, NewObjectMakesAnIdentifiedObjectInEngineMemory)
{
    UPackage* Outer = CreatePackage(TEXT("/Temp/ObjectLifetime"));
    UTestLibrary* Object = NewObject<UTestLibrary>(Outer, FName("Named"), RF_Transient);
    ASSERT_NE(Object, nullptr);
    EXPECT_TRUE(FMemory::IsAllocatorBlock(Object));
    EXPECT_EQ(Object->GetClass(), UTestLibrary::StaticClass());
    EXPECT_EQ(Object->GetFName(), FName("Named"));
    EXPECT_EQ(Object->GetOuter(), Outer);
    EXPECT_EQ(Object->GetPackage(), Outer);
    // Equality, not a test for one bit: the object carries the flag it was given and nothing else,
    // such as a default-object or subobject flag.
    EXPECT_EQ(Object->GetFlags(), RF_Transient);
    EXPECT_EQ(Object->Count, 7);
    EXPECT_EQ(Object->Ref, nullptr);
    EXPECT_TRUE(Object->IsA<UObject>());
    EXPECT_FALSE(Object->IsA<UClass>());
    EXPECT_EQ(FindObject<UTestLibrary>(Outer, TEXT("Named")), Object);
    // The unique ID doubles as the object's index in the object array.
    EXPECT_EQ(FUObjectArray::Get().IndexToObject(Object->GetUniqueID())->Object.load(), Object);

    // Without a name the object gets a fresh one of its class.
    UTestLibrary* First = NewObject<UTestLibrary>(Outer);
    UTestLibrary* Second = NewObject<UTestLibrary>(Outer);
    EXPECT_NE(First->GetFName(), Second->GetFName());
    // Generated names share the class name as their plain text and differ in the number part,
    // which is why the two names are unequal while this text is fixed.
    EXPECT_EQ(First->GetFName().GetPlainNameString(), "TestLibrary");
    StaticDestroyObject(First);
    StaticDestroyObject(Second);
    StaticDestroyObject(Object);
}

TEST(ObjectLifetime, DestroyingFreesTheSlotAndMovesItsSerialOn)
{
    FUObjectArray& Array = FUObjectArray::Get();
    UTestLibrary* Object = NewObject<UTestLibrary>(nullptr, FName("Doomed"));
    const int32 Index = Object->GetUniqueID();
    // Index and serial together identify one object for its lifetime. The serial has to be read
    // while the object is alive, because destruction moves it on.
    const int32 Serial = Array.GetSerialNumber(Index);
    const int32 Alive = Array.GetObjectArrayNumAlive();
    EXPECT_EQ(Array.IndexToObject(Index, Serial), Object);

    StaticDestroyObject(Object);
    // Compared with the count taken before, since classes, packages and default objects also live
    // in the array.
    EXPECT_EQ(Array.GetObjectArrayNumAlive(), Alive - 1);
    EXPECT_EQ(Array.IndexToObject(Index, Serial), nullptr);
    EXPECT_EQ(StaticFindObjectFast(nullptr, nullptr, FName("Doomed")), nullptr);

    // The slot is reused, and the old serial still finds nothing.
    UTestLibrary* Next = NewObject<UTestLibrary>(nullptr, FName("Doomed"));
    // No object is made between the destruction and this one, so the freed slot is the one handed
    // out. The same name can be used again because the first holder is gone.
    EXPECT_EQ(Next->GetUniqueID(), Index);
    EXPECT_EQ(Array.IndexToObject(Index, Serial), nullptr);
    EXPECT_EQ(Array.IndexToObject(Index, Array.GetSerialNumber(Index)), Next);
    StaticDestroyObject(Next);
}

TEST(ObjectLifetime, DefaultObjectIsMadeOnceAfterItsBasesOne)
{
    UClass* Class = UTestLibrary::StaticClass();
    UObject* Default = Class->GetDefaultObject();
    ASSERT_NE(Default, nullptr);
    // A second request must return the first object and not build another.
    EXPECT_EQ(Class->GetDefaultObject(), Default);
    EXPECT_EQ(Default->GetClass(), Class);
    EXPECT_EQ(Default->GetFName(), FName("Default__TestLibrary"));
    EXPECT_EQ(Default->GetOuter(), Class->GetOuter());
    EXPECT_TRUE(Default->HasAllFlags(RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject));
    // Passing false asks for the object without creating it, so a non-null answer shows that the
    // base's default object already exists by now.
    EXPECT_NE(UObject::StaticClass()->GetDefaultObject(false), nullptr);
}

TEST(ObjectLifetime, DefaultSubobjectIsMadeInsideItsOuterDuringConstruction)
{
    UTestWithSubobject::SeenInitializer = nullptr; // an earlier construction may have set it
    UTestWithSubobject* Object = NewObject<UTestWithSubobject>(nullptr, FName("WithSub"));
    ASSERT_NE(Object->Sub, nullptr);
    EXPECT_NE(UTestWithSubobject::SeenInitializer, nullptr); // the constructor without arguments found it
    EXPECT_EQ(Object->Sub->GetOuter(), Object);
    EXPECT_EQ(Object->Sub->GetFName(), FName("Sub"));
    EXPECT_EQ(Object->Sub->GetClass(), UTestLibrary::StaticClass());
    EXPECT_TRUE(Object->Sub->HasAnyFlags(RF_DefaultSubObject));
    // The archetype flag marks subobjects of a default object. This outer is an ordinary instance,
    // so its subobject must not have it, while the default object's subobject below must.
    EXPECT_FALSE(Object->Sub->HasAnyFlags(RF_ArchetypeObject));
    // The initializer is in place only while a constructor runs; once NewObject has returned, none
    // may be left on top.
    EXPECT_EQ(FObjectInitializer::GetTop(), nullptr);

    UObject* Default = UTestWithSubobject::StaticClass()->GetDefaultObject();
    UTestLibrary* DefaultSub = static_cast<UTestWithSubobject*>(Default)->Sub;
    ASSERT_NE(DefaultSub, nullptr);
    EXPECT_TRUE(DefaultSub->HasAllFlags(RF_DefaultSubObject | RF_ArchetypeObject | RF_Public));

    // Destroying an object leaves the objects inside it: the subobject goes first.
    StaticDestroyObject(Object->Sub);
    StaticDestroyObject(Object);
}

// Each statement runs in a child process that stops, so the objects named Late and Twice do not
// exist in the process that runs the other tests.
TEST(ObjectLifetimeDeathTest, MisusesStopWithTheFix)
{
    // Registered up front so that the statements below start with the class in place and reach the
    // misuse they are about.
    UTestLibrary::StaticClass();
    EXPECT_DEATH(FObjectInitializer::Get(), "No object is under construction on this thread");
    // NewObject has already returned here, so the constructor is over and the subobject request
    // comes too late.
    EXPECT_DEATH(
        {
            UTestLibrary* Object = NewObject<UTestLibrary>();
            Object->CreateDefaultSubobject<UTestLibrary>(FName("Late"));
        },
        "default subobjects are made only from their outer's constructor");
    // A name must be unique within its outer; both objects have the same null outer, so the second
    // one collides.
    EXPECT_DEATH(
        {
            NewObject<UTestLibrary>(nullptr, FName("Twice"));
            NewObject<UTestLibrary>(nullptr, FName("Twice"));
        },
        "An object named Twice already exists");
    EXPECT_DEATH(NewObject<UObject>(), "Class Object is abstract");
}
