// The pre-initialisation steps that settle the project name and the project
// file, for an executable bound to its project (not game-agnostic). They
// work on the buffer and values they are given, so the engine loop passes the
// game module's GInternalProjectName and tests pass their own.
//
// Run in this order: SetFromCommandLine, DeriveProjectFile,
// CorrectFromProjectFile. An empty project file means none is recorded yet.
#pragma once

#include "CoreTypes.h"
#include "Misc/ProjectIdentity.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct FProjectNameSetup
{
    // Only this many leading arguments may name the project file.
    static constexpr int32 ProjectFileArgCount = 10;

    using FNameBuffer = TCHAR[ProjectNameCapacity];

    // Copies at most ProjectNameCapacity - 1 characters of Name and a
    // terminator into Buffer; the rest of Buffer is left as it was.
    static void CopyName(FNameBuffer& Buffer, std::u16string_view Name);

    // Looks among the first ProjectFileArgCount arguments for one that does
    // not begin with "-" and has the extension "uproject" (any letter case).
    // A file whose base name equals the buffer ignoring case is accepted: the
    // buffer takes the name as written there and the file becomes the
    // project file. Another name, or a buffer left empty or "None", is fatal:
    // the returned message says why and start-up must stop.
    [[nodiscard]] static std::optional<std::u16string> SetFromCommandLine(std::span<const std::u16string> Args,
        FNameBuffer& Name, std::u16string& InOutProjectFile);

    // With no project file recorded, records ProjectDir + "<Name>.uproject".
    static void DeriveProjectFile(const FNameBuffer& Name, std::u16string_view ProjectDir,
        std::u16string& InOutProjectFile);

    // When the project file's base name differs from the buffer (letter case
    // counted), the buffer takes it, but only when the buffer is empty or the
    // executable is game-agnostic; a bound executable keeps its name.
    static void CorrectFromProjectFile(FNameBuffer& Name, bool bGameAgnostic, std::u16string_view ProjectFile);
};
