# Two commands for a fresh Debian 12 machine: `make run` and `make test`.
# Both install what is missing, configure and build first: `make run` only
# what building and running need, `make test` the test tools as well.
BUILD ?= build
CMAKE_FLAGS ?=
RUN_PACKAGES = packaging/build-run-packages.txt
TEST_PACKAGES = packaging/test-packages.txt
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)
# The sanitizer and fuzzing builds (clang) keep their own trees.
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
SECONDS ?= 60

.PHONY: setup setup-run configure configure-app build build-app run test test-sanitize fuzz bench package clean

setup-run:
	@bash packaging/install-deps.sh $(RUN_PACKAGES)

setup:
	@bash packaging/install-deps.sh $(RUN_PACKAGES) $(TEST_PACKAGES)

# A tree first configured by `make run` builds the application alone; `make
# test` switches the tests and benchmarks on in the same tree.
configure-app: setup-run
	@test -f $(BUILD)/build.ninja || $(CONFIGURE) -DVELMORA_TESTS=OFF -DVELMORA_BENCHMARKS=OFF

configure: setup
	@test -f $(BUILD)/build.ninja \
	  && grep -qs '^VELMORA_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt \
	  && grep -qs '^VELMORA_BENCHMARKS:BOOL=ON' $(BUILD)/CMakeCache.txt \
	  || $(CONFIGURE) -DVELMORA_TESTS=ON -DVELMORA_BENCHMARKS=ON

build-app: configure-app
	cmake --build $(BUILD) --target velmora

build: configure
	cmake --build $(BUILD)

run: build-app
	./$(BUILD)/src/app/velmora

test: build
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j2

# The whole suite again, built with clang under ASan and UBSan; the first
# finding stops the test that hit it.
test-sanitize: setup
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
	  -DVELMORA_SANITIZE=ON -DVELMORA_TESTS=ON -DVELMORA_BENCHMARKS=OFF $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD)
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure --no-tests=error -j2

# Each libFuzzer target of fuzz/ for SECONDS seconds from its seed corpus.
fuzz: setup
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
	  -DVELMORA_FUZZ=ON -DVELMORA_GUI=OFF -DVELMORA_TESTS=OFF -DVELMORA_BENCHMARKS=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) --target normalization_fuzzer codepoint_fuzzer regex_fuzzer prefs_fuzzer
	bash fuzz/run.sh $(FUZZ_BUILD) $(SECONDS)

# A Debian package of the application: build/package/velmora_*.deb.
package: build-app
	cd $(BUILD) && cpack

bench: build
	bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
