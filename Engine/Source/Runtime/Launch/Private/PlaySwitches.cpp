#include "PlaySwitches.h"

#include "Containers/StringConv.h"
#include "Misc/Parse.h"
#include "Misc/WideCompare.h"

#include <charconv>
#include <cmath>

namespace
{
// The value of the first "-Name=..." argument, or of a bare "-Name" (as an
// empty optional inside a found one): { found, value }.
struct FSwitchValue
{
    bool bFound = false;
    std::optional<std::u16string> Value; // absent for a bare "-Name"
};

FSwitchValue FindSwitchValue(std::span<const std::u16string> Args, std::u16string_view Name)
{
    for (const std::u16string& Arg : Args)
    {
        if (Arg.size() < Name.size() + 1 || Arg[0] != u'-')
            continue;
        const std::u16string_view Rest = std::u16string_view(Arg).substr(1);
        if (!EqualsIgnoreCase(Rest.substr(0, Name.size()), Name))
            continue;
        if (Rest.size() == Name.size())
            return {true, std::nullopt};
        if (Rest[Name.size()] == u'=')
            return {true, std::u16string(Rest.substr(Name.size() + 1))};
    }
    return {};
}

FLevelError SwitchError(const char* Switch, std::string Message)
{
    return FLevelError{CommandLineOrigin, 0, 0, Switch, std::move(Message)};
}
} // namespace

TLevelResult<FPlaySwitches> FPlaySwitches::Parse(std::span<const std::u16string> Args)
{
    FPlaySwitches Switches;
    Switches.bBenchmark = FParse::Param(Args, TEXT("benchmark"));

    if (const FSwitchValue Duration = FindSwitchValue(Args, u"duration"); Duration.bFound)
    {
        if (!Duration.Value)
            return SwitchError("-duration", "expected -duration=SECONDS");
        const std::string Text = WideToUtf8(*Duration.Value);
        double Seconds = 0.0;
        const char* End = Text.data() + Text.size();
        const std::from_chars_result Result = std::from_chars(Text.data(), End, Seconds);
        if (Text.empty() || Result.ec != std::errc() || Result.ptr != End || !std::isfinite(Seconds) || !(Seconds > 0.0))
            return SwitchError("-duration",
                               "expected a positive, finite number of seconds, got " + QuoteForMessage(Text));
        Switches.Duration = Seconds;
    }

    if (const FSwitchValue Trace = FindSwitchValue(Args, u"trace"); Trace.bFound)
    {
        if (!Trace.Value || Trace.Value->empty())
            return SwitchError("-trace", "expected -trace=FILE (or -trace=- for stdout)");
        Switches.Trace = WideToUtf8(*Trace.Value);
    }
    return Switches;
}
