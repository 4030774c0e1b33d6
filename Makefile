# make run: build and start Velbrin in this terminal.
# make test: install what is missing, build, and run every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES = cmake g++ make pkg-config libncurses-dev libvterm-dev libgtest-dev python3 tmux bc time
CMAKE_FLAGS ?=

.PHONY: all deps build run test test-sanitize test-tsan bench clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else echo "missing packages:$$missing (run as root to install them)"; exit 1; fi; \
	fi

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/torvel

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

bench: build
	bash bench/run.sh $(BUILD)

clean:
	rm -rf build build-sanitize build-tsan
