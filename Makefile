# The two commands of the README. Both install what is missing, configure and build.
BUILD     ?= build
JOBS      ?= $(shell nproc)
GEN       := $(BUILD)/build.ninja
SAN_BUILD ?= build-asan
SAN_GEN   := $(SAN_BUILD)/build.ninja

.PHONY: all deps build test sanitize run bench clean

all: build

deps:
	@./scripts/install-deps

$(GEN): CMakeLists.txt | deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: deps $(GEN)
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
$(SAN_GEN): CMakeLists.txt | deps
	@cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEV_SANITIZE=ON >/dev/null

sanitize: deps $(SAN_GEN)
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

run: build
	@./scripts/run-demo $(BUILD)

bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	@rm -rf $(BUILD) $(SAN_BUILD)
