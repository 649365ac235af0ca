/*
 * Turns the raw argument bytes into play settings, or into the first error met. Parse searches the
 * whole argument list once per switch, so different switches may come in any order and unknown
 * arguments are passed over. Duration is checked before trace, so when both are malformed only the
 * duration error is returned.
 */
#include "PlaySwitches.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace
{
// The names asked for are lower case; of the argument only ASCII letters fold.
bool IsSwitchName(std::string_view Text, std::string_view LowerName)
{
    return std::ranges::equal(Text, LowerName,
                              [](char A, char B) { return (A >= 'A' && A <= 'Z' ? A - 'A' + 'a' : A) == B; });
}

// The value of the first "-Name=..." argument, or of a bare "-Name" (as an
// empty optional inside a found one): { found, value }.
struct FSwitchValue
{
    bool bFound = false;
    std::optional<std::string> Value; // absent for a bare "-Name"
};

FSwitchValue FindSwitchValue(std::span<const std::string> Args, std::string_view Name)
{
    for (const std::string& Arg : Args)
    {
        // An empty argument fails the length test first, so Arg[0] is not read from it.
        if (Arg.size() < Name.size() + 1 || Arg[0] != '-')
            continue;
        const std::string_view Rest = std::string_view(Arg).substr(1);
        if (!IsSwitchName(Rest.substr(0, Name.size()), Name))
            continue;
        if (Rest.size() == Name.size())
            return {true, std::nullopt};
        // A longer name that merely starts the same, such as "-durations=5", has 's' here instead
        // of '=' and the search goes on.
        if (Rest[Name.size()] == '=')
            return {true, std::string(Rest.substr(Name.size() + 1))};
    }
    return {};
}

// The lengths must match exactly, so "-benchmark=1" does not count as the switch.
bool HasBareSwitch(std::span<const std::string> Args, std::string_view Name)
{
    for (const std::string& Arg : Args)
    {
        if (Arg.size() == Name.size() + 1 && Arg[0] == '-' && IsSwitchName(std::string_view(Arg).substr(1), Name))
            return true;
    }
    return false;
}

FLevelError SwitchError(const char* Switch, std::string Message)
{
    return FLevelError{CommandLineOrigin, 0, 0, Switch, std::move(Message)};
}
} // namespace

TLevelResult<FPlaySwitches> FPlaySwitches::Parse(std::span<const std::string> ArgBytes)
{
    FPlaySwitches Switches;
    Switches.bBenchmark = HasBareSwitch(ArgBytes, "benchmark");

    if (const FSwitchValue Duration = FindSwitchValue(ArgBytes, "duration"); Duration.bFound)
    {
        if (!Duration.Value)
            return SwitchError("-duration", "expected -duration=SECONDS");
        const std::string& Text = *Duration.Value;
        double Seconds = 0.0;
        const char* End = Text.data() + Text.size();
        const std::from_chars_result Result = std::from_chars(Text.data(), End, Seconds);
        // from_chars stops at the first character it cannot use, so "5s" parses as 5 but leaves
        // the pointer short of End and is refused. It also accepts "inf" and "nan", which the
        // isfinite test turns away.
        if (Text.empty() || Result.ec != std::errc() || Result.ptr != End || !std::isfinite(Seconds) || !(Seconds > 0.0))
            return SwitchError("-duration",
                               "expected a positive, finite number of seconds, got " + QuoteForMessage(Text));
        Switches.Duration = Seconds;
    }

    if (const FSwitchValue Trace = FindSwitchValue(ArgBytes, "trace"); Trace.bFound)
    {
        if (!Trace.Value || Trace.Value->empty())
            return SwitchError("-trace", "expected -trace=FILE (or -trace=- for stdout)");
        Switches.Trace = *Trace.Value;
    }
    return Switches;
}
