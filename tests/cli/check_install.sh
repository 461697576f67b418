#!/usr/bin/env bash
# make install's rules: under DESTDIR and the prefix, exactly the program and its
# manual page, and the installed program runs.
set -euo pipefail
build=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
DESTDIR="$work/root" cmake --install "$build" --prefix /opt/zembix-test >/dev/null

installed=$(cd "$work/root" && find . -type f | sort)
expected=$'./opt/zembix-test/bin/zembix-cli\n./opt/zembix-test/share/man/man1/zembix-cli.1'
if [ "$installed" != "$expected" ]; then
  echo "installed files differ:"; echo "$installed"; exit 1
fi
[ -x "$work/root/opt/zembix-test/bin/zembix-cli" ] || { echo "zembix-cli is not executable"; exit 1; }
"$work/root/opt/zembix-test/bin/zembix-cli" --version | grep -q '^zembix-cli ' || { echo "the installed zembix-cli does not run"; exit 1; }
