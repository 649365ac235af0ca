// Levels played through the staged game with -benchmark -trace, checked by
// what the trace says happened: who is launched, when and how fast, and who
// is not.
#include "GameProcess.h"

#include <cmath>
#include <numbers>
#include <set>

using namespace PellorkGameTest;
using nlohmann::json;

namespace
{
struct FPlay
{
    FRunResult Run;
    std::vector<json> Events;
};

FPlay PlayMap(const std::string& Map, std::vector<std::string> Extra = {})
{
    FScratchDir Scratch;
    const std::filesystem::path Trace = Scratch.Path / "trace.jsonl";
    std::vector<std::string> Args = {Map, "-benchmark", "-trace=" + Trace.string()};
    Args.insert(Args.end(), Extra.begin(), Extra.end());
    FPlay Play;
    Play.Run = RunGame(Args);
    EXPECT_EQ(Play.Run.ExitStatus, 0) << Map << "\nstderr: " << Play.Run.Stderr;
    EXPECT_EQ(Play.Run.Stderr, "") << Map;
    Play.Events = ParseJsonLines(ReadFile(Trace));
    return Play;
}

std::vector<json> LaunchesOf(const FPlay& Play, const std::string& Actor)
{
    std::vector<json> Launches;
    for (const json& Event : EventsOf(Play.Events, "launched"))
    {
        if (Event["actor"] == Actor)
            Launches.push_back(Event);
    }
    return Launches;
}

const json& EndEvent(const FPlay& Play)
{
    static const json Missing;
    if (Play.Events.empty() || Play.Events.back().value("event", "") != "end")
    {
        ADD_FAILURE() << "the trace does not end with an end event";
        return Missing;
    }
    return Play.Events.back();
}

const json* EndActor(const FPlay& Play, const std::string& Name)
{
    for (const json& Actor : EndEvent(Play)["actors"])
    {
        if (Actor["name"] == Name)
            return &Actor;
    }
    return nullptr;
}

bool HasOverlap(const FPlay& Play, uint64_t Frame, const std::string& Actor, const std::string& Other)
{
    for (const json& Event : EventsOf(Play.Events, "begin_overlap"))
    {
        if (Event["frame"] == Frame && Event["actor"] == Actor && Event["other"] == Other)
            return true;
    }
    return false;
}

void ExpectUpLaunch(const json& Launch, double Power)
{
    EXPECT_EQ(Launch["velocity"], json::array({0.0, 0.0, Power})) << Launch.dump();
    EXPECT_EQ(Launch["xy_override"], true);
    EXPECT_EQ(Launch["z_override"], true);
}
} // namespace

// A character walking at 200 cm/s from x = -200 (capsule radius 34) touches
// the pad's face at x = -100 after 0.33 s: frame 20. Launched straight up, it
// leaves the box and falls back into it, and each re-entry launches it again.
TEST(Play, ReEntryLaunchesAgainEachTime)
{
    const FPlay Play = PlayMap("/Game/Maps/ReEntry");
    const std::vector<json> Launches = LaunchesOf(Play, "Enemy");
    ASSERT_EQ(Launches.size(), 3u) << Play.Run.Stdout;
    EXPECT_EQ(Launches[0]["frame"], 20);
    EXPECT_EQ(Launches[0]["time"], 20.0 / 60.0);
    for (const json& Launch : Launches)
    {
        ExpectUpLaunch(Launch, 1000.0);
        EXPECT_TRUE(HasOverlap(Play, Launch["frame"], "Pad", "Enemy")) << "launch without its overlap: " << Launch;
    }
    // The flight is the same each time, give or take the step in which the
    // character happens to cross the box's top.
    const int64_t FirstGap = Launches[1]["frame"].get<int64_t>() - Launches[0]["frame"].get<int64_t>();
    const int64_t SecondGap = Launches[2]["frame"].get<int64_t>() - Launches[1]["frame"].get<int64_t>();
    EXPECT_GT(FirstGap, 100);
    EXPECT_LE(std::abs(FirstGap - SecondGap), 1);

    const json& End = EndEvent(Play);
    EXPECT_EQ(End["frame"], 360);
    EXPECT_EQ(End["time"], 6.0);
    EXPECT_TRUE(Play.Run.Stdout.ends_with("Played 360 frames (6.000 s), 3 launches\n")) << Play.Run.Stdout;
}

// The pad lives 2 s (frame 120): the launch at frame 20 happens, the fall
// back through where the pad was launches nothing, and the character lands.
TEST(Play, DestroyedColliderLaunchesNoMore)
{
    const FPlay Play = PlayMap("/Game/Maps/DestroyedCollider");
    const std::vector<json> Launches = LaunchesOf(Play, "Enemy");
    ASSERT_EQ(Launches.size(), 1u);
    EXPECT_EQ(Launches[0]["frame"], 20);

    const std::vector<json> Destroyed = EventsOf(Play.Events, "destroyed");
    ASSERT_EQ(Destroyed.size(), 1u);
    EXPECT_EQ(Destroyed[0]["actor"], "Pad");
    EXPECT_EQ(Destroyed[0]["frame"], 120);

    EXPECT_EQ(EndActor(Play, "Pad"), nullptr) << "a destroyed actor is not live at the end";
    const json* Enemy = EndActor(Play, "Enemy");
    ASSERT_NE(Enemy, nullptr);
    EXPECT_EQ((*Enemy)["class"], "Character");
    EXPECT_EQ((*Enemy)["location"][2], 88.0) << "landed on the floor";
    EXPECT_EQ((*Enemy)["velocity"], json::array({0.0, 0.0, 0.0})) << "the launch replaced the walk";
}

// Rolled by -30 degrees, the pad's up axis leans 30 degrees off vertical: the
// launch throws the character sideways, out of the pad, for good.
TEST(Play, TiltedColliderThrowsSideways)
{
    const FPlay Play = PlayMap("/Game/Maps/Tilted");
    const std::vector<json> Launches = LaunchesOf(Play, "Enemy");
    ASSERT_EQ(Launches.size(), 1u);
    const json& Velocity = Launches[0]["velocity"];
    EXPECT_NEAR(Velocity[0].get<double>(), 0.0, 1e-9);
    EXPECT_NEAR(std::abs(Velocity[1].get<double>()), 500.0, 1e-9);
    EXPECT_NEAR(Velocity[2].get<double>(), 1000.0 * std::sqrt(3.0) / 2.0, 1e-9);

    const json* Enemy = EndActor(Play, "Enemy");
    ASSERT_NE(Enemy, nullptr);
    EXPECT_GT(std::abs((*Enemy)["location"][1].get<double>()), 500.0);
    EXPECT_NEAR((*Enemy)["location"][0].get<double>(), -200.0 + 200.0 * 20.0 / 60.0, 1e-9)
        << "the launch's X of 0 replaced the walk";
}

// Overlaps without launches: a character without the tag, and an actor with
// the tag that is no character (it overlaps the pad from the start).
TEST(Play, OnlyTaggedCharactersAreLaunched)
{
    const FPlay Play = PlayMap("/Game/Maps/NoTag");
    EXPECT_TRUE(EventsOf(Play.Events, "launched").empty()) << Play.Run.Stdout;
    EXPECT_TRUE(HasOverlap(Play, 0, "Pad", "TaggedCrate"));
    EXPECT_TRUE(HasOverlap(Play, 0, "TaggedCrate", "Pad"));
    EXPECT_TRUE(HasOverlap(Play, 20, "Pad", "Untagged"));
    EXPECT_TRUE(HasOverlap(Play, 20, "Untagged", "Pad"));
    const json* Untagged = EndActor(Play, "Untagged");
    ASSERT_NE(Untagged, nullptr);
    EXPECT_NEAR((*Untagged)["location"][0].get<double>(), 400.0, 1e-6) << "walked through untouched";
    EXPECT_EQ((*Untagged)["velocity"], json::array({200.0, 0.0, 0.0}));
}

TEST(Play, DemoLevelShowsEveryRule)
{
    const FPlay Play = PlayMap("/Game/Maps/Demo");
    const std::vector<json> Bouncer = LaunchesOf(Play, "Bouncer");
    ASSERT_GE(Bouncer.size(), 3u) << "the bump pad keeps bouncing its enemy";
    for (const json& Launch : Bouncer)
        ExpectUpLaunch(Launch, 1000.0);

    const std::vector<json> HighFlyer = LaunchesOf(Play, "HighFlyer");
    ASSERT_GE(HighFlyer.size(), 2u);
    for (const json& Launch : HighFlyer)
        ExpectUpLaunch(Launch, 1500.0);

    const std::vector<json> Thrown = LaunchesOf(Play, "Thrown");
    ASSERT_EQ(Thrown.size(), 1u);
    EXPECT_NEAR(std::abs(Thrown[0]["velocity"][1].get<double>()), 500.0, 1e-9);

    EXPECT_TRUE(LaunchesOf(Play, "Wanderer").empty());
    EXPECT_TRUE(LaunchesOf(Play, "Crate").empty());
    EXPECT_TRUE(HasOverlap(Play, 0, "BouncePad", "Crate"));

    const json& End = EndEvent(Play);
    EXPECT_EQ(End["frame"], 480);
    EXPECT_EQ(End["time"], 8.0);
    EXPECT_EQ(End["actors"].size(), 8u);

    // The lines for people: loaded, one per launch, the end.
    const size_t LaunchCount = EventsOf(Play.Events, "launched").size();
    std::vector<std::string> Lines;
    std::istringstream Stream(Play.Run.Stdout);
    for (std::string Line; std::getline(Stream, Line);)
        Lines.push_back(Line);
    ASSERT_EQ(Lines.size(), LaunchCount + 2) << Play.Run.Stdout;
    EXPECT_EQ(Lines.front(), "Loaded /Game/Maps/Demo (8 actors)");
    char FirstLaunch[64];
    std::snprintf(FirstLaunch, sizeof(FirstLaunch), "[%7.3fs] Launched %s with velocity (0, 0, ",
                  EventsOf(Play.Events, "launched")[0]["time"].get<double>(),
                  EventsOf(Play.Events, "launched")[0]["actor"].get<std::string>().c_str());
    EXPECT_TRUE(Lines[1].starts_with(FirstLaunch)) << Lines[1];
    EXPECT_EQ(Lines.back(), "Played 480 frames (8.000 s), " + std::to_string(LaunchCount) + " launches");
}

TEST(Play, TraceToStdoutReplacesTheLinesForPeople)
{
    const FRunResult Run = RunGame({"/Game/Maps/ReEntry", "-benchmark", "-trace=-", "-duration=1"});
    EXPECT_EQ(Run.ExitStatus, 0) << Run.Stderr;
    const std::vector<json> Events = ParseJsonLines(Run.Stdout);
    ASSERT_FALSE(Events.empty());
    EXPECT_EQ(Events.back()["event"], "end");
    EXPECT_EQ(Events.back()["frame"], 60);
    EXPECT_EQ(EventsOf(Events, "launched").size(), 1u);
}

TEST(Play, DurationSwitchOverridesTheLevels)
{
    const FPlay Play = PlayMap("/Game/Maps/ReEntry", {"-duration=0.5"});
    EXPECT_EQ(EndEvent(Play)["frame"], 30);
    EXPECT_TRUE(Play.Run.Stdout.ends_with("Played 30 frames (0.500 s), 1 launch\n")) << Play.Run.Stdout;
}

TEST(Play, LevelFileGivenByPath)
{
    FScratchDir Scratch;
    const std::filesystem::path Level = Scratch.Write("One.json", R"({"duration": 0.05, "actors": [
        {"class": "BumpCollider", "name": "Pad", "properties": {"BumpPower": -250}},
        {"class": "Character", "tags": ["Enemy"], "capsule": [34, 88], "location": [0, 0, 88]}]})");
    const FRunResult Run = RunGame({Level.string(), "-benchmark", "-trace=-"});
    EXPECT_EQ(Run.ExitStatus, 0) << Run.Stderr;
    const std::vector<json> Launches = EventsOf(ParseJsonLines(Run.Stdout), "launched");
    ASSERT_EQ(Launches.size(), 1u) << Run.Stdout;
    EXPECT_EQ(Launches[0]["frame"], 0) << "overlapping at the start of play";
    EXPECT_EQ(Launches[0]["actor"], "Character_0") << "default names count per class from 0";
    ExpectUpLaunch(Launches[0], -250.0);
}

// File names are bytes: a level and a trace whose names are not UTF-8 are
// the files opened, exactly.
TEST(Play, FileNamesAreTakenAsTheirBytes)
{
    FScratchDir Scratch;
    const std::filesystem::path Level = Scratch.Write("Caf\xE9\xFF.json", R"({"duration": 0.05, "actors": [
        {"class": "Character", "name": "Walker", "capsule": [34, 88], "location": [0, 0, 88]}]})");
    const std::filesystem::path Trace = Scratch.Path / "trace\xFF.jsonl";
    const FRunResult Run = RunGame({Level.string(), "-benchmark", "-trace=" + Trace.string()});
    EXPECT_EQ(Run.ExitStatus, 0) << Run.Stderr;
    EXPECT_EQ(Run.Stderr, "");
    const std::vector<json> Events = ParseJsonLines(ReadFile(Trace));
    ASSERT_FALSE(Events.empty()) << "no trace at the name given";
    EXPECT_EQ(Events.back()["event"], "end");
    size_t Files = 0;
    for ([[maybe_unused]] const auto& Entry : std::filesystem::directory_iterator(Scratch.Path))
        ++Files;
    EXPECT_EQ(Files, 2u) << "the level and the trace, nothing under another name";
}

// Without a duration play lasts until it is asked to stop; SIGINT, SIGTERM
// and SIGHUP (the terminal closed) end it through the engine's shutdown, so
// the trace is complete.
TEST(Play, InterruptEndsPlayCleanly)
{
    for (const int Signal : {SIGINT, SIGTERM, SIGHUP})
    {
        FScratchDir Scratch;
        const std::filesystem::path Level = Scratch.Write("Endless.json", R"({"actors": [
            {"class": "Character", "name": "Walker", "capsule": [34, 88], "location": [0, 0, 88],
             "velocity": [60, 0, 0]}]})");
        const std::filesystem::path Trace = Scratch.Path / "trace.jsonl";
        FGameProcess Game({Level.string(), "-trace=" + Trace.string()});
        // Paced to real time: by now it is playing.
        usleep(300 * 1000);
        Game.Signal(Signal);
        const FRunResult Run = Game.Wait();
        EXPECT_EQ(Run.ExitStatus, 0) << "signal " << Signal << "\n" << Run.Stderr;
        EXPECT_EQ(Run.Stderr, "");
        const std::vector<json> Events = ParseJsonLines(ReadFile(Trace));
        ASSERT_FALSE(Events.empty());
        const json& End = Events.back();
        EXPECT_EQ(End["event"], "end");
        const int64_t Frames = End["frame"].get<int64_t>();
        EXPECT_GT(Frames, 5) << "paced frames ran";
        EXPECT_LT(Frames, 60) << "paced to real time, not run flat out";
        EXPECT_EQ(End["actors"][0]["location"][0], static_cast<double>(Frames)) << "1 cm per frame";
        EXPECT_TRUE(Run.Stdout.ends_with(" 0 launches\n")) << Run.Stdout;
    }
}

// A crowd closing in on one spot passes the limit of overlapping pairs
// (counted by bounding boxes: these characters raise no overlap events) in
// its second frame. Play stops there with one line on stderr and status 1;
// the trace keeps what was played, a pad's bump elsewhere included, and ends.
TEST(Play, CrowdPastTheLimitOfOverlappingPairsStopsPlay)
{
    constexpr int CrowdSize = 3000; // 4,498,500 pairs at one spot; the limit is 4,194,304
    json Actors = json::array();
    Actors.push_back({{"class", "BumpCollider"}, {"name", "Pad"}, {"location", {5000, 0, 20}}});
    Actors.push_back({{"class", "Character"}, {"name", "Bouncer"}, {"tags", {"Enemy"}}, {"location", {5000, 0, 88}}});
    // On a ring of 2 m, each walking 1.8 m a frame towards its centre: at
    // 20 cm in frame 1 every bounding box meets every other.
    for (int Index = 0; Index < CrowdSize; ++Index)
    {
        const double Angle = 2.0 * std::numbers::pi * Index / CrowdSize;
        Actors.push_back({{"class", "Character"},
                          {"location", {200.0 * std::cos(Angle), 200.0 * std::sin(Angle), 88.0}},
                          {"velocity", {-10800.0 * std::cos(Angle), -10800.0 * std::sin(Angle), 0.0}},
                          {"generate_overlap_events", false}});
    }
    FScratchDir Scratch;
    const std::filesystem::path Level =
        Scratch.Write("Crowd.json", json{{"duration", 8}, {"actors", Actors}}.dump());
    const std::filesystem::path Trace = Scratch.Path / "trace.jsonl";
    const FRunResult Run = RunGame({Level.string(), "-benchmark", "-trace=" + Trace.string()});

    EXPECT_EQ(Run.ExitStatus, 1);
    EXPECT_EQ(Run.Stderr, Level.string() +
                              ": play stopped at frame 1: more than 4194304 overlapping pairs of shapes (the limit)\n");
    EXPECT_TRUE(Run.Stdout.ends_with("Played 1 frame (0.017 s), 1 launch\n")) << Run.Stdout;
    const std::vector<json> Events = ParseJsonLines(ReadFile(Trace));
    ASSERT_FALSE(Events.empty());
    EXPECT_EQ(EventsOf(Events, "begin_overlap").size(), 2u) << "the pad and its bouncer only";
    EXPECT_EQ(EventsOf(Events, "launched").size(), 1u);
    const json& End = Events.back();
    EXPECT_EQ(End["event"], "end");
    EXPECT_EQ(End["frame"], 1);
    EXPECT_EQ(End["actors"].size(), static_cast<size_t>(CrowdSize + 2));
}
