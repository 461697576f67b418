#!/usr/bin/env bash
# Checks that the search's compiled code computes ratios in plain SSE2 doubles:
# no x87 instruction (wider intermediates), no fused multiply-add (one rounding
# where two are due). Usage: check_float_codegen.sh OBJDUMP OBJECT...
set -euo pipefail
objdump=$1; shift
listing=$("$objdump" -d --no-show-raw-insn "$@")
grep -q -E '\s(divsd|mulsd)\s' <<<"$listing" || { echo "no SSE2 double arithmetic found"; exit 1; }
if bad=$(grep -E '\s(f(ld|st|stp|add|addp|sub|subp|mul|mulp|div|divp|ild|istp)\b|v?fn?m(add|sub)[0-9]{3})' <<<"$listing"); then
  echo "unexpected floating-point instructions:"; echo "$bad" | head -20; exit 1
fi
echo "plain SSE2 doubles: ok"
