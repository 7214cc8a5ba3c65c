#!/usr/bin/env bash
# Makes the Debian package python3-brenno from the build tree given as $1
# (version $2), checks it with lintian, unpacks it into a temporary root and
# imports the module from there with Debian's python3: a program compiles,
# evaluates and runs, and the stub lies beside the module.
set -euo pipefail
build=$1
version=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "$*"
  status=1
}

deb=$("$top/python/make_debian_package.sh" "$build" "$version" | tail -n 1)

# Warnings fail the check as errors do; the overrides the package carries say why.
check_lintian() {
  local report
  report=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1) || fail "lintian: $report"
}

check_imports_from_the_package() {
  local site output
  dpkg-deb -x "$deb" "$work/root"
  site=$(/usr/bin/python3 "$top/python/site_directory.py" /usr)
  for file in __init__.py __init__.pyi py.typed; do
    [[ -f "$work/root/usr/$site/brenno/$file" ]] || fail "missing from the package: $site/brenno/$file"
  done
  output=$(cd "$work" && PYTHONPATH="$work/root/usr/$site" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -c '
import brenno
program = brenno.Program("H(s) = 1/(s+1); PROBE H(s);")
assert brenno.__file__.startswith("'"$work/root"'"), brenno.__file__
print(program.evaluate(1j), len(program.bode(0.1, 10, 20)[0]))
' 2>&1) || { fail "the packaged module failed:"$'\n'"$output"; return; }
  [[ "$output" == "(0.5-0.5j) 20" ]] || fail "the packaged module gave $output, not (0.5-0.5j) 20"
}

check_lintian
check_imports_from_the_package
exit $status
