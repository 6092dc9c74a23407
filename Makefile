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

.PHONY: all bootstrap configure build run test bench soak screenshots fuzz fuzz-build format package play-web clean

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

format: bootstrap
	@scripts/check-format --fix

# The browser build's own target (web) lands in build-web/play.
play-web: build web
	@scripts/play-web $(BUILD_DIR) build-web

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR)
