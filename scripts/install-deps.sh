#!/usr/bin/env bash
# Installs the Debian packages the build and tests need. Idempotent and quiet
# when everything is already present; runs apt-get as root or through sudo.
set -euo pipefail

packages=(
  g++ cmake ninja-build make python3
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  wine64 fonts-wine fonts-dejavu-core xvfb xauth
  googletest libbenchmark-dev locales
  groff-base nlohmann-json3-dev
)
# Extra groups a target may ask for: "gui" for driving and photographing the window,
# "images" for regenerating the committed pictures in res/ (the build never needs it),
# "fuzz" for the libFuzzer programs of make fuzz (clang and its sanitizer runtimes),
# "dist" for the installer of make dist (wixl).
for group in "$@"; do
  case "$group" in
    gui) packages+=(xdotool x11-apps x11-utils imagemagick) ;;
    images) packages+=(python3-pil fonts-dejavu-core fonts-dejavu-extra) ;;
    fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    dist) packages+=(wixl msitools) ;;
    *) echo "install-deps: unknown group '$group'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed || missing+=("$p")
done

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; elif command -v sudo >/dev/null; then sudo "$@"; else
    echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; fi
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get -o DPkg::Lock::Timeout=600 update -qq
  as_root apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The Polish tests of the native build need the glibc locale.
if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$'; then
  echo "install-deps: generating pl_PL.UTF-8"
  if [ -f /etc/locale.gen ] && grep -q '^# *pl_PL.UTF-8' /etc/locale.gen; then
    as_root sed -i 's/^# *\(pl_PL.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^pl_PL.UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'pl_PL.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  fi
  as_root locale-gen >/dev/null
fi
