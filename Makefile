# make run: build and start Velbrin in this terminal (only what running needs).
# make test: install what is missing, build, and run every test.
# make install: build and install into PREFIX (default /usr/local; DESTDIR is honoured).
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
RUN_PACKAGES = cmake g++ make pkg-config libncurses-dev libvterm-dev nano bc
TEST_PACKAGES = $(RUN_PACKAGES) libgtest-dev python3 tmux time
# The fuzz targets: Debian's clang and its runtimes (libFuzzer, the sanitizers).
FUZZ_PACKAGES = $(RUN_PACKAGES) clang-14 libclang-rt-14-dev
FUZZ_SECONDS ?= 120
CMAKE_FLAGS ?=

.PHONY: all deps deps-run deps-fuzz build build-run run install test test-sanitize test-tsan fuzz bench clean

all: build

# Installs the missing packages of the list it is given (as root), or names them.
define install-packages
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else echo "missing packages:$$missing (run as root to install them)"; exit 1; fi; \
	fi
endef

deps:
	$(call install-packages,$(TEST_PACKAGES))

deps-run:
	$(call install-packages,$(RUN_PACKAGES))

deps-fuzz:
	$(call install-packages,$(FUZZ_PACKAGES))

build: deps
	cmake -S . -B $(BUILD) -DVL_TESTS=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The program, its libraries, driver and help file: no tests.
build-run: deps-run
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target torvel

run: build-run
	$(BUILD)/torvel

install: deps-run
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target torvel_installed manpage
	cmake --install $(BUILD) --prefix $(PREFIX)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS=-DVL_SANITIZE=ON

# The signal tests under ThreadSanitizer: a signal must touch nothing but a
# flag and a pipe, so any report fails them.
test-tsan: deps
	cmake -S . -B build-tsan -DVL_TSAN=ON >/dev/null
	cmake --build build-tsan -j $(JOBS) --target torvel
	cd build-tsan && ctest --output-on-failure -R '^signals\.'

# Every fuzz target (fuzz/) for FUZZ_SECONDS each, built with clang in
# build-fuzz; a finding fails it, its input kept in build-fuzz/findings/.
fuzz: deps-fuzz
	JOBS=$(JOBS) bash fuzz/run.sh $(FUZZ_SECONDS)

bench: build
	bash bench/run.sh $(BUILD)

clean:
	rm -rf build build-sanitize build-tsan build-fuzz
