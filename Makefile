# The two commands of the README: `make run` and `make test`. Both set up what they need.
JOBS ?= $(shell nproc)
# Seconds of fuzzing in all, shared by the fuzz targets (10 each).
FUZZ_SECONDS ?= 30

.PHONY: run test build deps test-deps configure bench tidy package clean

deps:
	@scripts/ensure-deps.sh build

test-deps:
	@scripts/ensure-deps.sh test

# The default preset configures the tests, benchmarks and packaging checks too, so it needs
# the test packages as well.
configure: test-deps
	@test -f build/build.ninja || cmake --preset default

build: configure
	cmake --build --preset default -j $(JOBS)

run: build
	./build/app/sorvane

test: build
	scripts/check-format.sh
	ctest --preset default
	scripts/run-tidy.sh build $(JOBS)
	@test -f build-asan/build.ninja || cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan
	@test -f build-fuzz/build.ninja || cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

bench: build
	./build/bench/sorvane_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# The checks of .clang-tidy over the product's sources; `make test`
# runs them too, and any warning fails.
tidy: build
	scripts/run-tidy.sh build $(JOBS)

package: build
	cd build && cpack -G DEB

clean:
	rm -rf build build-asan build-fuzz
