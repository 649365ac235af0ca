// Kept apart from Paths.cpp: this is the one Core object file that refers to
// the game module's GForeignEngineDir, and the linker pulls it only into
// executables that ask for the engine directory.
#include "Misc/Paths.h"
#include "Misc/ProjectIdentity.h"

const std::u16string& FPaths::EngineDir()
{
    static const std::u16string Dir = ChooseEngineDir(BaseDir(), GForeignEngineDir);
    return Dir;
}
