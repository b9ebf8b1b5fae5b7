# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands a newcomer needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps deps-test bench package fuzz sanitize soak clean
# Seconds per fuzz target, and the soak's cycles (make test runs both briefly).
FUZZ_TIME ?= 60
SOAK_CYCLES ?= 1000

deps:
	@scripts/install-deps build

deps-test:
	@scripts/install-deps test

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS)

# Runs the program on this desktop; without a display it starts inside the
# private test desktop and writes a screenshot of the tray instead.
run: build
	@scripts/run-program $(BUILD)/tollvik-reminder

# A test that fails is run once more and counts as failed only then: a
# whole desktop started headless on two cores (MATE's, now and then) can
# miss a step once; the first failure stays in the output.
test: deps-test build
	scripts/test-desktop -- ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS) --repeat until-pass:2
	scripts/fuzz 3
	scripts/test-desktop -- tests/soak/soak.py $(BUILD)/tollvik-reminder 20

# Each fuzz target (fuzz/) for FUZZ_TIME seconds, built with clang, ASan and UBSan.
fuzz: deps-test
	scripts/fuzz $(FUZZ_TIME)

# The unit tests built with ASan and UBSan in a folder of their own.
sanitize: deps-test
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTOLLVIK_SANITIZE=ON
	cmake --build build-sanitize -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	scripts/test-desktop -- ctest --test-dir build-sanitize -L unit --output-on-failure -j$(JOBS)

# SOAK_CYCLES restarts of the program, each killed with SIGKILL at a random moment while it saves.
soak: deps-test build
	scripts/test-desktop -- tests/soak/soak.py $(BUILD)/tollvik-reminder $(SOAK_CYCLES)

bench: deps-test build
	scripts/test-desktop --tasks -- $(BUILD)/bench/tollvik-bench
	scripts/test-desktop --tray none -- $(BUILD)/bench/language-bench
	TEST_SCREEN=3840x2160x24 scripts/test-desktop --tray none -- $(BUILD)/bench/tether-bench
	TEST_SCREEN=3840x2160x24 scripts/test-desktop --tray none --compositor -- $(BUILD)/bench/tether-bench
	scripts/test-desktop --tray none --tasks -- $(BUILD)/bench/task-bench

# The Debian package, in the build folder.
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD)
