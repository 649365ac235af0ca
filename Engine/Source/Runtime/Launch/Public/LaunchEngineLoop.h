// The engine's entry: parses the engine switches, runs pre-initialisation,
// initialisation, one tick per frame until exit is requested, then exit.
// Returns the process exit status.
#pragma once

int GuardedMain(int ArgC, char** ArgV);
