# The two commands a newcomer needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps deps-test bench package clean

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

test: deps-test build
	scripts/test-desktop -- ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

bench: deps-test build
	scripts/test-desktop -- $(BUILD)/bench/tollvik-bench
	scripts/test-desktop --tray none -- $(BUILD)/bench/language-bench
	TEST_SCREEN=3840x2160x24 scripts/test-desktop --tray none -- $(BUILD)/bench/tether-bench
	TEST_SCREEN=3840x2160x24 scripts/test-desktop --tray none --compositor -- $(BUILD)/bench/tether-bench

# The Debian package, in the build folder.
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD)
