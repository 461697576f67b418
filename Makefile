# Wraps the CMake presets for the commands of the README:
#   make run      installs what is missing, builds and starts Zembix
#   make test     installs what is missing, builds both builds and runs every test
#   make dist     the Windows packages in dist/: a portable zip and an installer
#   make install  zembix-cli and its manual page under $(DESTDIR)$(PREFIX)
.PHONY: run test setup native windows test-native test-windows test-sanitizers test-dist dist install fuzz bench bench-window screenshot screenshot-docs
FUZZ_SECONDS ?= 600
PREFIX ?= /usr/local

run: windows
	scripts/run-zembix.sh

test: native windows test-native test-windows test-sanitizers test-dist

setup:
	@scripts/install-deps.sh

native: setup
	@cmake --preset native >/dev/null
	cmake --build --preset native

windows: setup
	@cmake --preset windows >/dev/null
	cmake --build --preset windows

test-native: native
	ctest --preset native

test-windows: windows
	scripts/ctest-windows.sh

test-sanitizers: setup
	scripts/sanitizer-tests.sh

dist: windows
	@scripts/install-deps.sh dist
	cmake --build --preset windows --target dist

test-dist: dist
	cmake --build --preset windows --target test-dist

install: native
	DESTDIR="$(DESTDIR)" cmake --install build/native --prefix "$(PREFIX)"

fuzz: setup
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh

bench: native
	build/native/bench/zembix_bench

bench-window: windows
	scripts/window-flood.sh build/windows

screenshot: windows
	@scripts/install-deps.sh gui
	scripts/screenshot.sh

screenshot-docs: windows
	@scripts/install-deps.sh gui
	scripts/screenshot.sh --finished-search build/windows/src/app/Zembix.exe docs/screenshot.png
	scripts/screenshot.sh --finished-search --dpi 192 build/windows/src/app/Zembix.exe docs/screenshot-200.png
	scripts/screenshot.sh --sorted build/windows/src/app/Zembix.exe docs/table-sorted.png
	scripts/screenshot.sh --english --sorted build/windows/src/app/Zembix.exe docs/table-sorted-en.png
	scripts/screenshot.sh --finished-search --chart build/windows/src/app/Zembix.exe docs/chart.png
	scripts/screenshot.sh --english --finished-search --chart build/windows/src/app/Zembix.exe docs/chart-en.png
	scripts/screenshot.sh --finished-search --chart --dpi 192 build/windows/src/app/Zembix.exe docs/chart-200.png
	scripts/screenshot.sh --english --finished-search --chart --dpi 192 build/windows/src/app/Zembix.exe docs/chart-en-200.png
	scripts/screenshot.sh --finished-search --trains build/windows/src/app/Zembix.exe docs/trains.png
	scripts/screenshot.sh --english --finished-search --trains build/windows/src/app/Zembix.exe docs/trains-en.png
	scripts/screenshot.sh --finished-search --trains --dpi 192 build/windows/src/app/Zembix.exe docs/trains-200.png
	scripts/screenshot.sh --english --finished-search --trains --dpi 192 build/windows/src/app/Zembix.exe docs/trains-en-200.png
	scripts/screenshot.sh --machines build/windows/src/app/Zembix.exe docs/machines.png
	scripts/screenshot.sh --english --machines build/windows/src/app/Zembix.exe docs/machines-en.png
	scripts/screenshot.sh --machines --dpi 192 build/windows/src/app/Zembix.exe docs/machines-200.png
	scripts/screenshot.sh --english --machines --dpi 192 build/windows/src/app/Zembix.exe docs/machines-en-200.png
