/*
 * Defines the library's one callable function with an empty body.
 */
#include "ZunTools.h"

void UZunTools::StupidFunction(AActor* /*_actor*/) {}
