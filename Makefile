# Two commands for a fresh Debian 12 machine: `make run` and `make test`.
# Both install what is missing, configure and build first.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: setup configure build run test bench clean

setup:
	@bash packaging/install-deps.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: setup $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

run: build
	./$(BUILD)/src/app/velmora

test: build
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j2

bench: build
	bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
