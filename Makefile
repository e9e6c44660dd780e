# The two everyday commands are `make run` and `make test`. Both first install
# whatever Debian packages are missing, then configure (once) and build
# incrementally under build/.

BUILD_DIR ?= build
JOBS      ?= $(shell nproc)
PROGRAM   := $(BUILD_DIR)/app/quadratik

# Build tools and libraries, what the program needs at run time (platform
# plugins, fonts), and what the tests need (locales, a virtual X server,
# X utilities for driving the real program).
PACKAGES := cmake ninja-build g++ make pkg-config \
            qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev \
            libgtest-dev libgmock-dev libbenchmark-dev \
            fonts-liberation2 fonts-dejavu-core locales-all \
            xvfb xauth xdotool x11-utils

.PHONY: run test build deps

run: build
	$(PROGRAM)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j$(JOBS)

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $$(echo $$missing)"; \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  else \
	    echo "Missing Debian packages. Install them with:"; \
	    echo "  sudo apt-get install $$(echo $$missing)"; \
	    exit 1; \
	  fi; \
	fi
