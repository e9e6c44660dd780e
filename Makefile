# SPDX-License-Identifier: MIT
# The two everyday commands are `make run` and `make test`. Both first install
# whatever Debian packages are missing, then configure (once) and build
# incrementally under build/.

BUILD_DIR ?= build
JOBS      ?= $(shell nproc)
PROGRAM   := $(BUILD_DIR)/app/quadratik

# Build tools and libraries (libxcb for the start-up check of the X display,
# it and Xlib for the word on a broken X connection), what the program needs
# at run time (platform plugins, fonts), and what the tests need: locales, a
# virtual X server, a window manager and X utilities for driving the real
# program and taking its picture, the validators of the installed desktop
# files, an accessibility bus with its Python client, and a real screen
# reader (Orca) that speaks through speech-dispatcher, under a small window
# manager (openbox), and espeak-ng, whose words for the spoken result the
# Orca tests check. The Wayland test adds the toolkit's Wayland plugin, a
# compositor that runs headless (sway) and its screenshot tool (grim); the
# program itself needs neither. The list is the Debian package's
# Build-Depends (debian/control), the one home of what a build and its tests
# need, with the compiler and make, which a Debian build has as
# build-essential; debhelper only the package build needs.
PACKAGES := g++ make $(shell sed -n '/^Build-Depends:/,/^[A-Z][A-Za-z-]*:/{/^ /p}' debian/control \
                              | sed '/debhelper/d; s/<.*//; s/,//')

.PHONY: run test build deps

# apt-get as every target here calls it: without questions, and waiting for
# another apt (a check installing beside the background's packages).
APT_GET := DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900

run: build
	$(PROGRAM)

# The valgrind run of the program is a check of its own (check-valgrind),
# also where it is configured in this build folder.
test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS) -LE valgrind

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j$(JOBS)

# Compiler warnings fail the builds of continuous integration (CI=true,
# which .ci/run sets) and of every check-* target, never a user's `make run`
# or `make test`.
WERROR := -DQUADRATIK_WERROR=ON
CI_WERROR := $(if $(filter true,$(CI)),$(WERROR))

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CI_WERROR)

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $$(echo $$missing)"; \
	    $(APT_GET) update && $(APT_GET) install -y $$missing; \
	  else \
	    echo "Missing Debian packages. Install them with:"; \
	    echo "  sudo apt-get install $$(echo $$missing)"; \
	    exit 1; \
	  fi; \
	fi

# Checks beyond `make test`, each in its own build directory so that the
# everyday build/ stays untouched.
#   make check-asan      every test, built with AddressSanitizer and UBSan
#   make check-fuzz      the libFuzzer targets (clang), a short bounded run
#   make fuzz-long       the same targets for FUZZ_SECONDS each, by hand
#   make check-valgrind  the real program of the everyday build under
#                        valgrind and Xvfb
ASAN_DIR     ?= build-asan
FUZZ_DIR     ?= build-fuzz
FUZZ_SECONDS ?= 600

# UB must fail the test, not just print a line; frame pointers give the
# sanitizers' stack traces without unwinding tables.
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined \
                  -fno-omit-frame-pointer
# Leaks inside Qt and the libraries beneath it are theirs, not ours; the
# suppression file names each one and says why.
SANITIZER_ENV := \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ASAN_OPTIONS_COMMON := detect_leaks=1:detect_stack_use_after_return=1

# How each allocation's stack is taken. Debian's Qt keeps no frame pointers,
# so only a full unwind (ten times slower: 63 s instead of 6 s for the
# window's random walk) sees Qt's own frames, which the suppressions name.
# It is needed only where Qt keeps memory of its own at exit: the real
# program and the accessibility bridge (their D-Bus and Wayland
# connections) and the application's error path (an exception unwinding
# through Qt's event delivery). Everywhere else a leak can only be ours,
# and our code keeps frame pointers, so the fast unwind shows it with every
# frame of ours.
ASAN_FULL_STACK_TESTS := ^(program_|install|tst_application$$|tst_.*accessibility)

.PHONY: check-asan check-fuzz fuzz-long check-valgrind

# Left out under the sanitizers: the real-X clicks on an inactive window
# and the Orca runs, which depend on how fast the program answers X and the
# accessibility bus and do not hold up reliably at the sanitizers' speed
# (seen: the Orca run's key events time out on the bus, and Qt's AT-SPI
# bridge keeps the ones it could not deliver). The same code paths run under
# the sanitizers in the smoke and AT-SPI tests; they run in `make test`.
ASAN_TESTS_EXCLUDED := ^program_clicks_on_an_inactive_window|^program_orca

# Optimised as the sanitizers' authors advise (-O1), with line tables only
# (-g1), which is all their reports use: a quarter less compiling than -O2
# with full debugging information.
check-asan: deps-checks
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DQUADRATIK_BUILD_BENCHMARKS=OFF $(WERROR)
	cmake --build $(ASAN_DIR) -j$(JOBS)
	$(SANITIZER_ENV) ASAN_OPTIONS=$(ASAN_OPTIONS_COMMON):fast_unwind_on_malloc=0 \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure -j$(JOBS) \
	  -R '$(ASAN_FULL_STACK_TESTS)' -E '$(ASAN_TESTS_EXCLUDED)'
	$(SANITIZER_ENV) ASAN_OPTIONS=$(ASAN_OPTIONS_COMMON):fast_unwind_on_malloc=1 \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure -j$(JOBS) \
	  -E '$(ASAN_FULL_STACK_TESTS)|$(ASAN_TESTS_EXCLUDED)'

FUZZ_TARGETS := fuzz_formatfixed

# The whole fuzz build carries the fuzzer's coverage instrumentation, so the
# solver library is explored and not just called; only the fuzz targets and
# what they link are built.
$(FUZZ_DIR)/CMakeCache.txt: | deps-checks
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DQUADRATIK_BUILD_FUZZERS=ON -DQUADRATIK_BUILD_BENCHMARKS=OFF $(WERROR) \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"

check-fuzz: deps-checks $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j$(JOBS) --target $(FUZZ_TARGETS)
	ctest --test-dir $(FUZZ_DIR) -L fuzz --output-on-failure

# A longer search by hand: FUZZ_SECONDS per target, one after the other,
# adding what it finds to the build directory's corpus.
fuzz-long: deps-checks $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j$(JOBS) --target $(FUZZ_TARGETS)
	for target in $(FUZZ_TARGETS); do \
	  $(FUZZ_DIR)/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_DIR)/fuzz/$$target- \
	    $(FUZZ_DIR)/fuzz/corpus/$$target fuzz/corpus/$$target || exit 1; \
	done

# The checks' own tools, installed on demand by the same rule as PACKAGES.
CHECK_PACKAGES := clang libclang-rt-14-dev valgrind

.PHONY: deps-checks
deps-checks:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(CHECK_PACKAGES)"

# The benchmark programs, in Release and a build directory of their own;
# only they need Google Benchmark.
BENCH_DIR ?= build-bench
BENCH_PACKAGES := libbenchmark-dev

.PHONY: bench
bench:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(BENCH_PACKAGES)"
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADRATIK_BUILD_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) -j$(JOBS) --target bench_solver bench_bare_window
	$(BENCH_DIR)/bench/bench_solver

# The program of the everyday build (with its debugging information), with
# the valgrind test added to that folder's tests; only the program is
# built, the test needs nothing else.
check-valgrind: deps-checks $(BUILD_DIR)/CMakeCache.txt
	cmake -S . -B $(BUILD_DIR) -DQUADRATIK_VALGRIND_TESTS=ON > /dev/null
	cmake --build $(BUILD_DIR) -j$(JOBS) --target quadratik
	ctest --test-dir $(BUILD_DIR) -L valgrind --output-on-failure

# The same arithmetic on other processors and systems, each cross-built in a
# folder of its own and run under emulation. Both compare solver-table's
# output with the native build's, so they build that one first.
#   make check-arm64    the whole program for 64-bit ARM Linux, tests under
#                       qemu-user (its Debian package comes from `make deb`)
#   make check-windows  the whole program for 64-bit Windows against Qt
#                       built from Debian's source, its tests and the real
#                       program under Wine
ARM64_DIR   ?= build-arm64
WINDOWS_DIR ?= build-windows
NATIVE_TABLE := $(BUILD_DIR)/tools/solver-table
NATIVE_FORM  := $(BUILD_DIR)/tools/form-events

ARM64_PACKAGES := g++-aarch64-linux-gnu qemu-user \
                  qt6-base-dev:arm64 qt6-qpa-plugins:arm64 libgl-dev:arm64 \
                  libgtest-dev:arm64 libgmock-dev:arm64 libmpfr-dev:arm64 libxcb1-dev:arm64 libx11-dev:arm64 \
                  qt6-wayland:arm64
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix googletest wine wine64 dpkg-dev nsis unzip \
                    tesseract-ocr tesseract-ocr-eng tesseract-ocr-deu osslsigncode wixl msitools faketime python3-pefile

.PHONY: check-arm64 check-windows deps-arm64 deps-windows native-table native-form

# Multiarch has to know arm64 before apt can find the :arm64 packages.
.PHONY: arm64-architecture
arm64-architecture:
	@if ! dpkg --print-foreign-architectures | grep -qx arm64; then \
	  if [ "$$(id -u)" = 0 ]; then dpkg --add-architecture arm64 && $(APT_GET) update; \
	  else echo "Enable arm64 packages with: sudo dpkg --add-architecture arm64"; exit 1; fi; \
	fi

deps-arm64: arm64-architecture
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(ARM64_PACKAGES)"

deps-windows:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(WINDOWS_PACKAGES)"

native-table: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j$(JOBS) --target solver-table

# The form core's view after a sequence of events, natively, for the page's
# checks to compare with.
native-form: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j$(JOBS) --target form-events

# solver-table's output, plain and with the stored doubles' bits, must be
# the native table byte for byte: compared by SHA-256, since the table has a
# million lines. $(1) runs the cross-built program.
define same-table
	@for option in "" --bits; do \
	  native=$$($(NATIVE_TABLE) $$option | sha256sum | cut -d' ' -f1); \
	  cross=$$($(1) $$option | sha256sum | cut -d' ' -f1); \
	  if [ "$$native" != "$$cross" ]; then \
	    echo "solver-table $$option differs from the native table: $$cross, native $$native"; exit 1; \
	  fi; \
	  echo "solver-table $$option equals the native table ($$native)"; \
	done
endef

# Left out under qemu-user: the install checks, which start the installed
# program from its menu entry without the emulator, valgrind, and the test
# of the bound on the program's end, which starts itself again through
# QProcess, whose way of starting a process qemu-user refuses (EINVAL).
ARM64_TESTS_EXCLUDED := ^install|valgrind|^tst_exitdeadline$$

# Line tables only (-g1): enough for a backtrace under qemu, and far less to
# compile and link than full debugging information.
check-arm64: deps-arm64 native-table
	cmake -S . -B $(ARM64_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake \
	  -DQUADRATIK_BUILD_BENCHMARKS=OFF $(WERROR)
	cmake --build $(ARM64_DIR) -j$(JOBS)
	ctest --test-dir $(ARM64_DIR) --output-on-failure -j$(JOBS) --timeout 300 -E '$(ARM64_TESTS_EXCLUDED)'
	$(call same-table,qemu-aarch64 $(ARM64_DIR)/tools/solver-table)

# Qt for Windows is built once from Debian's qt6-base source package (half
# an hour or more on 2 cores) into a cache outside the work tree, named by the
# source's hash and the configure line; later runs find it there.
QT_WINDOWS_CACHE ?= $(HOME)/.cache/quadratik/qt-windows
# Builds Qt for Windows into the cache unless it is there (a second caller
# waits for the first), and prints its install prefix.
QT_WINDOWS := tools/build-qt-windows.sh "$(QT_WINDOWS_CACHE)" cmake/toolchains/x86_64-w64-mingw32.cmake

.PHONY: qt-windows
qt-windows: deps-windows
	@mkdir -p $(WINDOWS_DIR)
	$(QT_WINDOWS) > $(WINDOWS_DIR)/qt-prefix

# Wine runs headless in a prefix of its own inside the build folder: no
# display (the tests of the real program start their own Xvfb), no debug
# output, no Mono or Gecko installers.
WINE_ENV := env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX=$(CURDIR)/$(WINDOWS_DIR)/wineprefix \
            WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=

check-windows: qt-windows native-table
	cmake -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
	  -DQUADRATIK_QT_WINDOWS="$$(cat $(WINDOWS_DIR)/qt-prefix)" \
	  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
	  -DQUADRATIK_BUILD_BENCHMARKS=OFF -DQUADRATIK_GOOGLETEST_SOURCE_DIR=/usr/src/googletest $(WERROR)
	cmake --build $(WINDOWS_DIR) -j$(JOBS)
	$(WINE_ENV) tests/lib/prepare-wine-prefix.sh
	$(WINE_ENV) ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j$(JOBS)
	$(call same-table,$(WINE_ENV) wine $(WINDOWS_DIR)/bin/solver-table.exe)
	$(WINE_ENV) wineserver --kill
	@cd $(WINDOWS_DIR) && ls -l bin/quadratik.exe quadratik-*-setup.exe quadratik-*-x64.msi quadratik-*-portable.zip \
	  | awk '{print "size of " $$9 ": " $$5 " bytes"}'

# ---- The web edition ----------------------------------------------------
# `make web` puts the page with the solver in WebAssembly into one folder of
# static files, $(WEB_DIR)/site, to serve over http(s), and the whole page
# into one file that works opened from disk, $(WEB_DIR)/quadratik.html. The
# page's texts and places come from the window's form description, its
# start and constants from the form core (form-events, built for
# WebAssembly and run under Node). MPFR, on GMP's
# one-file mini-gmp, is built once for WebAssembly from Debian's source
# packages into a cache outside the work tree (tools/build-wasm-deps.sh),
# named by the sources' hashes and the configure line. `make check-web` compares solver-table
# under Node with the native table and drives the page in Debian's headless
# Chromium through puppeteer-core (npm, pinned by tests/web/package-lock.json;
# it downloads no browser).
WEB_DIR         ?= build-web
WASM_DEPS_CACHE ?= $(HOME)/.cache/quadratik/wasm-deps
# Debian's Node needs Debian's acorn for Emscripten; Emscripten 3.1.6 predates
# Node's own fetch.
WEB_ENV  := NODE_PATH=/usr/share/nodejs
WEB_NODE := $(WEB_ENV) node --no-experimental-fetch
# The page's checks run in all three engines: Chromium, Firefox ESR and
# WebKitGTK (its MiniBrowser, driven through WebKitWebDriver under Xvfb).
WEB_PACKAGES := emscripten binaryen nodejs chromium imagemagick python3 brotli firefox-esr webkit2gtk-driver

.PHONY: web check-web web-screenshots deps-web

# npm comes with Debian's nodejs as a package of its own, with other Node
# builds inside nodejs.
deps-web:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(WEB_PACKAGES) $$(command -v npm >/dev/null || echo npm)"

.PHONY: wasm-deps
wasm-deps: deps-web
	@mkdir -p $(WEB_DIR)
	$(WEB_ENV) tools/build-wasm-deps.sh "$(WASM_DEPS_CACHE)" > $(WEB_DIR)/deps-prefix

# A user's `make web` shows warnings; built for check-web (a prerequisite
# takes its target's variables) or under CI they are errors.
WEB_WERROR = $(CI_WERROR)
check-web: WEB_WERROR = $(WERROR)

web: wasm-deps
	deps=$$(cat $(WEB_DIR)/deps-prefix); \
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DQUADRATIK_WITH_WINDOW=OFF -DQUADRATIK_SOFT_EXTENDED=ON -DBUILD_TESTING=OFF \
	  -DMPFR_INCLUDE_DIR=$$deps/include -DMPFR_LIBRARY=$$deps/lib/libmpfr.a -DMPFR_MINI_GMP=ON \
	  -DQUADRATIK_WERROR=$(if $(WEB_WERROR),ON,OFF)
	$(WEB_ENV) cmake --build $(WEB_DIR) -j$(JOBS) --target solver-module solver-table form-events
	$(WEB_NODE) $(WEB_DIR)/tools/form-events.js > $(WEB_DIR)/web/core-start.lines
	$(WEB_NODE) $(WEB_DIR)/tools/form-events.js --constants > $(WEB_DIR)/web/core-constants.lines
	$(WEB_NODE) $(WEB_DIR)/tools/form-events.js --fields > $(WEB_DIR)/web/core-fields.lines
	web/build-site.sh $(WEB_DIR)/web $(WEB_DIR)/site $(WEB_DIR)/quadratik.html $(WEB_DIR)/hosting

$(WEB_DIR)/npm/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json | deps-web
	@mkdir -p $(WEB_DIR)/npm
	cp tests/web/package.json tests/web/package-lock.json $(WEB_DIR)/npm/
	cd $(WEB_DIR)/npm && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund

# Each part of check-web prints its time. $(1) names it, $(2) runs it.
define timed
	@start=$$(date +%s); status=0; $(2) || status=$$?; \
	echo "check-web: $(1) took $$(( $$(date +%s) - start )) s"; exit $$status
endef

# The browser suite in Chromium, Firefox ESR and WebKitGTK, the one-file
# page from disk in each; a random run in Chromium (SEED=N replays one);
# Orca listening to the page in Firefox ESR and in Chromium.
WEB_TESTS_ENV := NODE_PATH=$(CURDIR)/$(WEB_DIR)/npm/node_modules
# Orca's run hears the form core's texts, read through the native form-events
# (tests/lib/program_window.py).
WEB_ORCA_ENV := QUADRATIK_FORM_EVENTS=$(CURDIR)/$(NATIVE_FORM)

check-web: web native-table native-form $(WEB_DIR)/npm/node_modules/.package-lock.json
	@date +%s > $(WEB_DIR)/table.start
	$(call same-table,$(WEB_NODE) $(WEB_DIR)/tools/solver-table.js)
	@echo "check-web: the table under Node took $$(( $$(date +%s) - $$(cat $(WEB_DIR)/table.start) )) s"
	@start=$$(date +%s); node tests/web/wasm-table.js $(WEB_DIR)/web/solver.wasm $(WEB_DIR)/web/core-constants.lines > $(WEB_DIR)/linked-views & \
	site=$$(node tests/web/wasm-table.js $(WEB_DIR)/site/solver.wasm $(WEB_DIR)/web/core-constants.lines); wait $$!; linked=$$(cat $(WEB_DIR)/linked-views); \
	echo "check-web: the site's solver.wasm (wasm-opt -Os) answers every triple as the linked one: $$site" \
	     "$$( [ "$$site" = "$$linked" ] && echo same || echo "DIFFERS from $$linked")," \
	     "took $$(( $$(date +%s) - start )) s"; [ "$$site" = "$$linked" ]
	$(call timed,the browser suite in three engines,$(WEB_TESTS_ENV) node tests/web/check-web.js \
	  $(WEB_DIR)/site $(NATIVE_TABLE) window/form1.ui $(NATIVE_FORM) --single-file=$(WEB_DIR)/quadratik.html)
	$(call timed,random use in Chromium,$(WEB_TESTS_ENV) node tests/web/random-use.js \
	  $(WEB_DIR)/site $(NATIVE_TABLE) $(NATIVE_FORM) $(if $(SEED),--seed=$(SEED)))
	$(call timed,Orca with Firefox ESR,$(WEB_ORCA_ENV) tests/web/page-orca.sh firefox $(WEB_DIR)/site)
	$(call timed,Orca with Chromium,$(WEB_ORCA_ENV) tests/web/page-orca.sh chromium $(WEB_DIR)/site)

# The page on a phone in portrait, a tablet in landscape and a desktop,
# after a solve, and the message box, into docs/.
web-screenshots: web native-table native-form $(WEB_DIR)/npm/node_modules/.package-lock.json
	$(WEB_TESTS_ENV) node tests/web/check-web.js \
	  $(WEB_DIR)/site $(NATIVE_TABLE) window/form1.ui $(NATIVE_FORM) docs --engines=chromium

# How fast the page answers beside a plain page with the same pictures, and
# Lighthouse's scores (bench/web/run.js; puppeteer-core and Lighthouse from
# npm, pinned by bench/web/package-lock.json). It prints figures and judges
# nothing. BENCH_WEB_RUNS cold loads per page and condition, and
# BENCH_WEB_LIGHTHOUSE_RUNS Lighthouse runs per page, interleaved;
# AGAINST=OTHER_SITE_DIR measures another build of the site beside it.
BENCH_WEB_RUNS            ?= 21
BENCH_WEB_LIGHTHOUSE_RUNS ?= 9

.PHONY: bench-web
$(WEB_DIR)/bench-npm/node_modules/.package-lock.json: bench/web/package.json bench/web/package-lock.json | deps-web
	@mkdir -p $(WEB_DIR)/bench-npm
	cp bench/web/package.json bench/web/package-lock.json $(WEB_DIR)/bench-npm/
	cd $(WEB_DIR)/bench-npm && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund

bench-web: web $(WEB_DIR)/bench-npm/node_modules/.package-lock.json
	NODE_PATH=$(CURDIR)/$(WEB_DIR)/bench-npm/node_modules node bench/web/run.js \
	  $(WEB_DIR)/site $(BENCH_WEB_RUNS) $(BENCH_WEB_LIGHTHOUSE_RUNS) $(if $(AGAINST),--against=$(AGAINST))

# Two builds of the same commit, each from a fresh copy in a folder of its
# own, one after the other, must give the same bytes for every file handed
# out for Windows (program, setup, MSI, zip); it prints both SHA-256 sums
# of each and shows where files differ. Then Debian's reprotest builds the
# Debian package twice, the second time with the build's surroundings
# varied (tools/reprotest-deb.sh says which and why not the others), and
# the .deb files must be the same bit for bit.
REPRODUCIBLE_DIR ?= build-reproducible
REPROTEST_PACKAGES := reprotest disorderfs faketime diffoscope-minimal

# It asks for Qt's prefix itself rather than through build-windows/, so
# that it can run beside check-windows.
.PHONY: check-reproducible
check-reproducible: deps-windows deps-deb
	@$(MAKE) --no-print-directory deps PACKAGES="$(REPROTEST_PACKAGES)"
	qt=$$($(QT_WINDOWS)) && JOBS=$(JOBS) tools/check-reproducible.sh $(REPRODUCIBLE_DIR) "$$qt"
	JOBS=$(JOBS) tools/reprotest-deb.sh $(REPRODUCIBLE_DIR)/deb

# ---- The Debian packages ------------------------------------------------
# `make deb` builds the Debian packages of the checked-out commit from
# debian/ into $(DEB_DIR) (tools/build-deb.sh): the orig tarball made from
# git, the source package, the binary package of this machine with its
# .changes (dh_auto_test runs the tests) and, by Debian's cross building,
# the arm64 package with its own .changes. Their build dependencies are
# debian/control's Build-Depends, installed by `apt-get build-dep` for
# each architecture (and the cross and nocheck profiles) where
# dpkg-checkbuilddeps finds one missing; the tools that build and check
# packages are DEB_PACKAGES.
DEB_DIR          ?= build-deb
DEB_CROSS_ARCHES ?= arm64
DEB_PACKAGES     := dpkg-dev debhelper devscripts lintian git xz-utils autopkgtest appstream appstream-compose file

.PHONY: deb check-deb deps-deb

deps-deb: arm64-architecture
	@$(MAKE) --no-print-directory deps PACKAGES="$(DEB_PACKAGES)"
	@for arch in "" $(DEB_CROSS_ARCHES); do \
	  check=; build_dep=; \
	  if [ -n "$$arch" ]; then check="-a$$arch -Pcross,nocheck"; build_dep="-a $$arch -P cross,nocheck"; fi; \
	  dpkg-checkbuilddeps $$check debian/control 2>/dev/null && continue; \
	  if [ "$$(id -u)" != 0 ]; then dpkg-checkbuilddeps $$check debian/control; exit 1; fi; \
	  echo "Installing the build dependencies in debian/control$${arch:+ for $$arch}"; \
	  $(APT_GET) update && $(APT_GET) build-dep -y $$build_dep ./ || exit 1; \
	done

deb: deps-deb
	JOBS=$(JOBS) tools/build-deb.sh $(DEB_DIR) $(DEB_CROSS_ARCHES)

# The packages of `make deb` as a distribution checks them, each tool's
# verdict printed: lintian (pedantic, with its explanations) on every
# .changes, source and binaries, failing on any error, warning or pedantic
# tag; hardening-check on each package's program (PIE, stack protector,
# fortify, read-only relocations, immediate binding; not the control-flow
# protection of x86's CET, which Debian 12's build flags give no package,
# and stack clash protection it reports without failing); autopkgtest
# running debian/tests on the host (it installs the package, which is
# removed again afterwards unless it was installed before); and the
# AppStream data a software centre builds from the package
# (tools/check-appstream.sh). Its packages are built without their tests
# (DEB_BUILD_OPTIONS=nocheck, which builds none of them either): `make
# test` runs them on this machine, and check-deb-chroot runs them through
# dh_auto_test in a clean chroot, from the same source package; the
# program is the same either way (reprotest builds it so too).
check-deb: export DEB_BUILD_OPTIONS = nocheck
check-deb: deb
	lintian --pedantic --info --fail-on error,warning,pedantic $(DEB_DIR)/*.changes
	@echo "lintian: no error, warning or pedantic tag on $$(cd $(DEB_DIR) && echo *.changes)"
	@for deb in $(DEB_DIR)/quadratik_*.deb; do \
	  rm -rf $(DEB_DIR)/unpacked && dpkg-deb -x $$deb $(DEB_DIR)/unpacked && \
	  echo "$$(basename $$deb):" && hardening-check --nocfprotection $(DEB_DIR)/unpacked/usr/bin/quadratik || exit 1; \
	done
	@installed=$$(dpkg-query -W -f='$${Status}' quadratik 2>/dev/null | grep -c 'ok installed'); \
	status=0; autopkgtest $(DEB_DIR)/quadratik_*_$$(dpkg --print-architecture).deb \
	  $(DEB_DIR)/quadratik_*.dsc -- null || status=$$?; \
	[ "$$installed" != 0 ] || dpkg --purge quadratik > /dev/null; exit $$status
	tools/check-appstream.sh $(DEB_DIR)/quadratik_*_$$(dpkg --print-architecture).deb $(DEB_DIR)/appstream

# The source package built by sbuild in a clean Debian 12 chroot, with its
# tests (tools/build-deb-in-chroot.sh): a build dependency missing from
# debian/control fails it. The chroot is made once by debootstrap into a
# cache outside the work tree and registered with schroot.
DEB_CHROOT_DIR     ?= build-deb-chroot
DEB_CHROOT_CACHE   ?= $(HOME)/.cache/quadratik/sbuild-bookworm-$(shell dpkg --print-architecture)
DEB_CHROOT_PACKAGES := sbuild schroot debootstrap

.PHONY: check-deb-chroot
check-deb-chroot: deps-deb
	@$(MAKE) --no-print-directory deps PACKAGES="$(DEB_CHROOT_PACKAGES)"
	JOBS=$(JOBS) tools/build-deb-in-chroot.sh $(DEB_CHROOT_DIR) $(DEB_CHROOT_CACHE)

# ---- Formatting ----------------------------------------------------------
# The C++ sources follow .clang-format, written for Debian 12's clang-format
# (version 14): `make format` rewrites them in place, `make check-format`
# fails on the first file that differs and shows where.
FORMAT_PACKAGES := clang-format git
FORMATTED_SOURCES = $(shell git ls-files '*.cpp' '*.h')

.PHONY: format check-format deps-format
deps-format:
	@$(MAKE) --no-print-directory deps PACKAGES="$(FORMAT_PACKAGES)"

format: deps-format
	clang-format -i $(FORMATTED_SOURCES)

check-format: deps-format
	@clang-format --dry-run -Werror $(FORMATTED_SOURCES)
	@echo "check-format: $(words $(FORMATTED_SOURCES)) C++ files follow .clang-format"

# ---- Continuous integration ---------------------------------------------
# .ci/run runs `make test`, then every check-* target above; its list says
# in which order and which of them run in the background.
.PHONY: deps-all caches

# Every package any of the checks installs, in one apt transaction.
deps-all: arm64-architecture
	@$(MAKE) --no-print-directory deps \
	  PACKAGES="$(PACKAGES) $(CHECK_PACKAGES) $(FORMAT_PACKAGES) $(WINDOWS_PACKAGES) $(WEB_PACKAGES) $(ARM64_PACKAGES) \
	            $(DEB_PACKAGES) $(REPROTEST_PACKAGES) $(DEB_CHROOT_PACKAGES) $$(command -v npm >/dev/null || echo npm)"

# The two long builds of a fresh machine, each into its cache outside the
# work tree: MPFR for WebAssembly, then Qt for Windows. Their scripts lock
# the cache, so a check that needs one while it is still being built here
# waits for it and then uses it.
caches: deps-web deps-windows
	$(WEB_ENV) tools/build-wasm-deps.sh "$(WASM_DEPS_CACHE)" > /dev/null
	$(QT_WINDOWS) > /dev/null
