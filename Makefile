# make run    builds and plays the game (with the embedded game service)
# make test   builds and runs every test
# make bench  builds and prints the benchmark figures; BASELINE=<build folder>
#             (another commit built there) runs its programs in turn with
#             these, for the figures that are given as ratios to it
# make soak   holds a mixed load of every service call for SOAK_SECONDS
#             (default 60) on both back ends, then checks the ledger (not in CI)
# make screenshots  renders and checks the screenshot set, and makes the README's contact sheet
# make fuzz   builds the fuzz targets with clang (in build-fuzz/) and runs
#             each for FUZZ_SECONDS (default 10) on its corpus
# make package builds the Debian packages brisko and brisko-service (in build/)
# make web    builds the game for a phone's browser (WebAssembly, emscripten) in
#             build-web/: the page, its .js, .wasm and packaged assets (docs/web.md)
# make play-web builds the game and the browser build, and serves the game for a
#             phone on this network (prints the address to open and the PINs sent)
# make format lays out every C++ source as .clang-format says (scripts/check-format checks it)
# Each target installs what is missing (scripts/bootstrap), configures and builds in build/.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 10
BASELINE ?=
WEB_DIR ?= build-web

.PHONY: all bootstrap configure build run test bench soak screenshots fuzz fuzz-build format package web play-web clean

all: build

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run-game $(BUILD_DIR)

test: build
	@scripts/run-tests $(BUILD_DIR)

bench: build
	@BRISKO_BASELINE_BUILD=$(BASELINE) scripts/run-bench $(BUILD_DIR)

soak: build
	@scripts/run-soak $(BUILD_DIR)

screenshots: build
	@scripts/make-screenshots $(BUILD_DIR)

fuzz-build: bootstrap
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRISKO_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)

fuzz: fuzz-build
	@scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_SECONDS)

# The packages install under /usr, so the service reads /etc/brisko.
package: bootstrap
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	@cd $(BUILD_DIR) && cpack -G DEB

# The build-time helpers (the legacy text converter, the font atlas baker,
# the fonts and the shared picture) are native, made first in a folder of their own.
web: bootstrap
	@cmake -S . -B $(WEB_DIR)/host -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRISKO_EMBEDDED_SERVICE=OFF >/dev/null
	@cmake --build $(WEB_DIR)/host -j $(JOBS) --target brisko-legacy-text brisko-font-atlas sinhala_font share_picture
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DBRISKO_EMBEDDED_SERVICE=OFF -DBRISKO_HOST_DIR=$(abspath $(WEB_DIR)/host) >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_DIR) -j $(JOBS)

format: bootstrap
	@scripts/check-format --fix

play-web: build web
	@scripts/play-web $(BUILD_DIR) $(WEB_DIR)

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR) $(WEB_DIR)
