# The two commands of the README. Both install what is missing, configure and build.
BUILD     ?= build
JOBS      ?= $(shell nproc)
GEN       := $(BUILD)/build.ninja
SAN_BUILD ?= build-asan
SAN_GEN   := $(SAN_BUILD)/build.ninja
REL_BUILD ?= build-release
REL_GEN   := $(REL_BUILD)/build.ninja
CLANG_BUILD ?= build-clang
CLANG_GEN   := $(CLANG_BUILD)/build.ninja
# The four builds together fill more than the compiler cache's default 5 GB, and would evict
# each other's files.
export CCACHE_MAXSIZE ?= 12G

.PHONY: all deps build test sanitize release clang run bench clean

all: build

deps:
	@./scripts/install-deps

$(GEN): CMakeLists.txt Makefile | deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: deps $(GEN)
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
$(SAN_GEN): CMakeLists.txt Makefile | deps
	@cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEV_SANITIZE=ON -DZEV_BENCH=OFF >/dev/null

sanitize: deps $(SAN_GEN)
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# What packagers build: optimised, warnings as errors, its own tests.
$(REL_GEN): CMakeLists.txt Makefile | deps
	@cmake -S . -B $(REL_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEV_BENCH=OFF >/dev/null

release: deps $(REL_GEN)
	@cmake --build $(REL_BUILD) -j $(JOBS)
	@cd $(REL_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole tree with the other compiler, warnings as errors, every file compiled on its own (so
# none relies on what a unit-mate includes) and unoptimised, which the warnings do not need;
# skipped where clang is not installed. Nothing runs what it builds, so it carries no debug
# information, a tenth of each file's time, and links with LLVM's own linker. Its
# compile_commands.json names every source.
$(CLANG_GEN): CMakeLists.txt Makefile | deps
	@CXX=clang++ cmake -S . -B $(CLANG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
	  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DZEV_UNITY=OFF >/dev/null

clang: deps
	@if command -v clang++ >/dev/null; then \
	  $(MAKE) --no-print-directory $(CLANG_GEN) && cmake --build $(CLANG_BUILD) -j $(JOBS); \
	else echo "clang: clang++ no está instalado; no se compila con él"; fi

run: build
	@./scripts/run-demo $(BUILD)

# Only the programs: a benchmark keeps its installed family and the family's lock beside itself.
bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -f $$b ] && [ -x $$b ] || continue; $$b || exit 1; done

clean:
	@rm -rf $(BUILD) $(SAN_BUILD) $(REL_BUILD) $(CLANG_BUILD)
