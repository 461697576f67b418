#!/usr/bin/env bash
# The manual page formats without a warning, names the version the program prints
# and documents every option the program's own help lists.
set -euo pipefail
page=$1 cli=$2
status=0

warnings=$(groff -man -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then echo "groff warns about $page:"; echo "$warnings"; status=1; fi

version=$("$cli" --version | awk '{print $2}')
grep -q "^\.TH ZEMBIX-CLI 1 .*\"Zembix $version\"" "$page" || { echo "the page's title does not carry version $version"; status=1; }

# Options as the help shows them (-L, --numerator, ...) and as roff writes them (\-L, \-\-numerator).
for option in $("$cli" --help | grep -oE -- '(^|[ ,\[(])--?[A-Za-z][a-z]*' | grep -oE -- '--?[A-Za-z][a-z]*' | sort -u); do
  escaped=${option//-/\\\\-}
  grep -qE -- "(^|[^a-z\\\\-])$escaped([^a-z]|$)" "$page" || { echo "the page does not document $option"; status=1; }
done
exit $status
