# Two commands for a fresh Debian 12 machine: `make run` and `make test`.
# Both install what is missing, configure and build first: `make run` only
# what building and running need, `make test` the test tools as well.
BUILD ?= build
CMAKE_FLAGS ?=
RUN_PACKAGES = packaging/build-run-packages.txt
TEST_PACKAGES = packaging/test-packages.txt
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

.PHONY: setup setup-run configure configure-app build build-app run test bench package clean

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

# A Debian package of the application: build/package/velmora_*.deb.
package: build-app
	cd $(BUILD) && cpack

bench: build
	bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
