#!/usr/bin/env bash
# The native tests under the sanitizers, as make test runs them:
#   asan  AddressSanitizer + UndefinedBehaviorSanitizer, no recovery: every native
#         test, the zembix-cli runs and the fuzz corpora, replayed;
#   tsan  ThreadSanitizer: the tests of the event, the slot, the worker and
#         cancellation, and the stress cycles.
# Any report fails the run. No suppression file is used.
#   scripts/sanitizer-tests.sh [asan] [tsan]      default: both
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
kinds=("$@")
[ ${#kinds[@]} -gt 0 ] || kinds=(asan tsan)
for kind in "${kinds[@]}"; do
  case "$kind" in
    asan|tsan) ;;
    *) echo "sanitizer-tests: unknown kind '$kind'" >&2; exit 2 ;;
  esac
  echo "== $kind"
  cmake --preset "$kind" >/dev/null
  # The build presets name what each needs: all of it for asan, the threaded tests for tsan.
  cmake --build --preset "$kind"
  ctest --preset "$kind"
done
