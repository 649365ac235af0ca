// The module's five static initialisers run in one fixed order:
//   1 compiled-in registration of UZunTools
//   2 compiled-in registration of ABumpCollider
//   3 deferred registration of the script package "/Script/Pellork"
//   4 build-target name
//   5 module registrant
// They live in different files, and the order of dynamic initialisation
// across files is otherwise unspecified, so each carries an explicit
// initialisation priority. Lower runs first, and all of them run before any
// initialiser without a priority; the engine state they touch is created on
// first use, so nothing they need depends on other initialisers.
//
// The steps' priorities are ten apart so that code watching the order (the
// start-up tests) can run an initialiser between two steps:
// PELLORK_STATIC_INIT_AFTER(N) runs after step N and before step N + 1
// (N = 0: before the first).
#pragma once

#define PELLORK_STATIC_INIT(Step) __attribute__((init_priority(1000 + 10 * (Step))))
#define PELLORK_STATIC_INIT_AFTER(Step) __attribute__((init_priority(1000 + 10 * (Step) + 5)))

#define PELLORK_INIT_STEP_ZUNTOOLS 1
#define PELLORK_INIT_STEP_BUMPCOLLIDER 2
#define PELLORK_INIT_STEP_SCRIPT_PACKAGE 3
#define PELLORK_INIT_STEP_BUILD_TARGET 4
#define PELLORK_INIT_STEP_MODULE_REGISTRANT 5
