# The two commands of the README. Both install what is missing, configure and build.
BUILD   ?= build
JOBS    ?= $(shell nproc)
GEN     := $(BUILD)/build.ninja

.PHONY: all deps build test run bench clean

all: build

deps:
	@./scripts/install-deps

$(GEN): CMakeLists.txt | deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: deps $(GEN)
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	@./scripts/run-demo $(BUILD)

bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	@rm -rf $(BUILD)
