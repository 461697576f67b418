#!/usr/bin/env bash
# Runs zembix-cli once for each line of a commands file and writes what each run
# gave (status, standard output and error, the files it wrote) to one transcript,
# so that a change to any output, however small, shows as a difference.
# Usage: run_transcript.sh ZEMBIX_CLI COMMANDS MACHINES_DIR TRANSCRIPT [EXPECTED]
# With EXPECTED, the transcript must equal it byte for byte (the differences are shown).
# A line is the arguments in shell quoting; "pl:" before them runs it under a
# Polish locale, else it runs under C.UTF-8. The machines files are in machines/.
# To take today's outputs as the expected ones, give expected.txt as TRANSCRIPT.
set -euo pipefail
cli=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
commands=$2
machines=$(cd "$3" && pwd)
transcript=$4
expected=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$transcript"
while IFS= read -r line; do
  locale=C.UTF-8 args=$line
  case "$line" in pl:*) locale=pl_PL.UTF-8 args=${line#pl:} ;; esac
  run=$work/run
  rm -rf "$run" && mkdir -p "$run/files" && ln -s "$machines" "$run/files/machines"
  status=0
  (cd "$run/files" && eval "LC_ALL=$locale \"$cli\" $args" >"$run/stdout" 2>"$run/stderr") || status=$?
  rm "$run/files/machines"
  {
    printf '$ %s\nstatus %d\nstdout:\n' "$line" "$status"
    cat "$run/stdout"
    printf 'stderr:\n'
    cat "$run/stderr"
    for file in "$run"/files/*; do
      [ -e "$file" ] || continue
      printf 'file %s:\n' "$(basename "$file")"
      cat "$file"
    done
  } >>"$transcript"
done <"$commands"
[ -z "$expected" ] && exit 0
cmp -s "$expected" "$transcript" && exit 0
echo "the outputs differ from $expected (< expected, > now):"
diff -a "$expected" "$transcript" | head -200
exit 1
