# make run: build and start Velbrin in this terminal (only what running needs).
# make test: install what is missing, build, and run every test.
# make install: build and install into PREFIX (default /usr/local; DESTDIR is honoured).
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
# The X client libraries build the X bridge; torvel runs without them.
X_PACKAGES = libxcb1-dev libxcb-ewmh-dev libxcb-xtest0-dev
RUN_PACKAGES = cmake g++ make pkg-config libncurses-dev ncurses-term libvterm-dev nano bc libcairo2-dev libcups2-dev fonts-dejavu-core $(X_PACKAGES)
# A virtual X server, a window manager and X clients for the bridge's tests.
X_TEST_PACKAGES = xvfb openbox x11-apps xterm x11-utils xclip xsel
# poppler-utils reads the printed PDFs back; cups and cups-pdf make the test's own print server.
TEST_PACKAGES = $(RUN_PACKAGES) libgtest-dev python3 tmux time poppler-utils cups printer-driver-cups-pdf $(X_TEST_PACKAGES)
# The peers the benchmarks race: enscript and ghostscript's ps2pdf for printing.
BENCH_PACKAGES = $(TEST_PACKAGES) enscript ghostscript
# The fuzz targets: Debian's clang and its runtimes (libFuzzer, the sanitizers).
FUZZ_PACKAGES = $(RUN_PACKAGES) clang-14 libclang-rt-14-dev
FUZZ_SECONDS ?= 120
CMAKE_FLAGS ?=

.PHONY: all deps deps-run deps-bench deps-fuzz build build-run run install test test-sanitize test-direct test-tsan fuzz bench clean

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

deps-bench:
	$(call install-packages,$(BENCH_PACKAGES))

deps-fuzz:
	$(call install-packages,$(FUZZ_PACKAGES))

build: deps
	cmake -S . -B $(BUILD) -DVL_TESTS=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The program, its libraries, driver and help file: no tests.
# Quiet unless it fails: the log is shown only then, so the screen that
# follows starts clean.
build-run: deps-run
	@echo "building…"
	@log=$$(mktemp) && trap 'rm -f "$$log"' EXIT && \
	if cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >"$$log" 2>&1 && \
	   cmake --build $(BUILD) -j $(JOBS) --target torvel >>"$$log" 2>&1; then :; \
	else cat "$$log"; exit 1; fi

run: build-run
	@$(BUILD)/torvel

install: deps-run
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target torvel_installed manpage
	cmake --install $(BUILD) --prefix $(PREFIX)

# A terminal test that passed only at its second try is named after the run.
test: build
	@rm -f $(BUILD)/tty-retries.log
	cd $(BUILD) && status=0; ctest --output-on-failure -j $(JOBS) || status=$$?; \
	if [ -s tty-retries.log ]; then echo "Terminal tests that needed a second try:"; cat tty-retries.log; fi; \
	exit $$status

test-sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS=-DVL_SANITIZE=ON

# Every test again with DOS drives that keep no memo of the host tree.
test-direct:
	$(MAKE) test BUILD=build-direct CMAKE_FLAGS=-DVL_DIRECT_HOST_TREE=ON

# The signal tests under ThreadSanitizer: a signal must touch nothing but a
# flag and a pipe, so any report fails them.
test-tsan: deps
	cmake -S . -B build-tsan -DVL_TSAN=ON >/dev/null
	cmake --build build-tsan -j $(JOBS) --target torvel termprog
	cd build-tsan && ctest --output-on-failure -R '^signals\.'

# Every fuzz target (fuzz/) for FUZZ_SECONDS each, built with clang in
# build-fuzz; a finding fails it, its input kept in build-fuzz/findings/.
fuzz: deps-fuzz
	JOBS=$(JOBS) bash fuzz/run.sh $(FUZZ_SECONDS)

bench: build deps-bench
	bash bench/run.sh $(BUILD)

clean:
	rm -rf build build-sanitize build-direct build-tsan build-fuzz
