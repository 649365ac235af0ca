// Nothing in this executable makes a name before the test body: its threads
// race to be the table's first user.
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{
TEST(NameTableFirstUse, ConcurrentFirstUsesAgree)
{
    constexpr int NumThreads = 8;
    struct FSeen
    {
        FName Added;
        FName Found;
        FName NoneByText;
        std::string NoneText;
    };
    std::vector<FSeen> Seen(NumThreads);
    std::atomic<int> Ready{0};
    std::vector<std::thread> Threads;
    for (int T = 0; T < NumThreads; ++T)
    {
        Threads.emplace_back([&, T] {
            Ready.fetch_add(1);
            while (Ready.load() < NumThreads)
            {
            }
            // Each thread starts with a different kind of first use.
            switch (T % 4)
            {
            case 0: Seen[T].NoneText = FName().ToString(); break;
            case 1: Seen[T].Found = FName("FirstUseName", FNAME_Find); break;
            case 2: Seen[T].NoneByText = FName(u"NONE"); break;
            default: break;
            }
            Seen[T].Added = (T % 2) ? FName(u"firstusename_3") : FName("FirstUseName_3");
        });
    }
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    for (int T = 0; T < NumThreads; ++T)
    {
        EXPECT_EQ(Seen[T].Added, Seen[0].Added);
        EXPECT_TRUE(Seen[T].NoneByText.IsNone());
        EXPECT_TRUE(Seen[T].NoneText.empty() || Seen[T].NoneText == "None") << Seen[T].NoneText;
        // A find racing the first add either misses or finds the entry, never another.
        EXPECT_TRUE(Seen[T].Found.IsNone() || Seen[T].Found.GetComparisonIndex() == Seen[0].Added.GetComparisonIndex());
    }
    EXPECT_EQ(Seen[0].NoneText, "None");
    EXPECT_FALSE(Seen[0].Added.GetComparisonIndex().IsNone());
    EXPECT_EQ(Seen[0].Added.GetNumber(), 4u);
    EXPECT_EQ(FName("FIRSTUSENAME", FNAME_Find).GetComparisonIndex(), Seen[0].Added.GetComparisonIndex());
}
} // namespace
