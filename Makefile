# Thin front door over CMake presets. Every target installs missing Debian
# packages first.
PRESET ?= release
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DPELLORK_WERROR=ON
endif

BUILD := build/$(PRESET)
GAME  := $(BUILD)/Stage/Pellork/Binaries/Linux/Pellork

.PHONY: deps configure build run test bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(GAME) $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

bench: build
	$(BUILD)/bin/PellorkBenchmarks $(BENCH_ARGS)

clean:
	rm -rf build
