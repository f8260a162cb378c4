# Rennograf: `make run` and `make test` set everything up on a fresh Debian machine.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
PACKAGES = cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev poppler-utils \
           fonts-dejavu-core xvfb xauth \
           desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl man-db
PREFIX ?= /usr/local
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# localedef makes the Norwegian locale the print stamp's test runs under.
PACKAGES += locales
# PNG pictures are written row by row with libpng.
PACKAGES += libpng-dev
# ccache, when the machine has it, keeps rebuilds of unchanged files cheap.
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
QT_ENV = QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$${XDG_RUNTIME_DIR:-/tmp/rennograf-runtime-$$(id -u)}

.PHONY: deps deps-clang configure build test install docs run bench bench-peers sanitize fuzz clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installerer:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DRENNOGRAF_BUILD_TESTS=ON -DRENNOGRAF_BUILD_BENCH=ON $(LAUNCHER)

build: configure
	cmake --build $(BUILD)

test: build
	@mkdir -p /tmp/rennograf-runtime-$$(id -u) && chmod 700 /tmp/rennograf-runtime-$$(id -u)
	cd $(BUILD) && $(QT_ENV) ctest --output-on-failure --timeout 600

# Both programs, the menu entry, the MIME type of .tubx files, the icon and the
# manual pages below PREFIX.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The pictures under docs/, drawn again from the programs and the examples.
docs: build
	tools/make_docs.sh $(BUILD)

run: build
	@if [ -x $(BUILD)/rennograf ]; then \
	  $(BUILD)/rennograf examples/pumpestasjon.tubx; \
	else \
	  $(BUILD)/rennograf-render examples/pumpestasjon.tubx -o $(BUILD)/pumpestasjon.png && \
	  echo "Biletet er skrive til $(BUILD)/pumpestasjon.png"; \
	fi

bench: build
	@for b in $(BUILD)/bench/*_bench; do $(QT_ENV) $$b; done

# The same pipe run drawn by pikchr, Graphviz dot and rennograf-render, side
# by side, then rennograf-render's own budgets at 100 000 objects. The peers
# live beside the checkout; a peer that is missing is skipped.
PEERS ?= $(firstword $(wildcard ../shared/peers ../../shared/peers))
bench-peers: build
	@if [ -z "$(PEERS)" ]; then echo "bench-peers: no peers found (set PEERS=DIR); skipped"; else \
	  $(QT_ENV) python3 bench/peers.py $(PEERS) $(BUILD) && $(QT_ENV) python3 bench/render_budgets.py $(PEERS) $(BUILD); fi

# The whole test suite built with clang, AddressSanitizer and UndefinedBehaviorSanitizer.
deps-clang: deps
	@for p in clang libclang-rt-14-dev; do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then $(SUDO) apt-get update -qq && $(SUDO) apt-get install -y -qq $$missing; fi

sanitize: deps-clang
	CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DRENNOGRAF_SANITIZE=ON -DRENNOGRAF_BUILD_TESTS=ON -DRENNOGRAF_BUILD_BENCH=OFF
	cmake --build build-sanitize
	@mkdir -p /tmp/rennograf-runtime-$$(id -u) && chmod 700 /tmp/rennograf-runtime-$$(id -u)
	cd build-sanitize && $(QT_ENV) ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure --timeout 900

# libFuzzer programs, each run FUZZ_SECONDS (default 60).
fuzz: deps-clang
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRENNOGRAF_FUZZ=ON
	cmake --build build-fuzz
	tests/fuzz/run_fuzzers.sh build-fuzz

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz
