#!/usr/bin/env bash
# Builds the Debian package from the build tree given as $1, checks that it
# holds the manual pages, the files Debian asks of every package and the
# description software centres read, and starts the programs it installs: the
# application stays up, brenno-cli runs a program and draws its graph.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
status=0
fail() {
  echo "$*"
  status=1
}

make_and_unpack() {
  cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" || { cat "$work/cpack.log"; exit 1; }
  dpkg-deb -x "$work"/brenno_*.deb "$root"
}

check_contents() {
  local contents file
  contents=$(dpkg-deb -c "$work"/brenno_*.deb | awk '{print $6}')
  for file in ./usr/share/man/man1/brenno.1.gz ./usr/share/man/man1/brenno-cli.1.gz \
              ./usr/share/man/man7/brenno-language.7.gz ./usr/share/doc/brenno/examples/delay-loop.bn3 \
              ./usr/share/doc/brenno/copyright ./usr/share/doc/brenno/changelog.gz \
              ./usr/share/metainfo/drux.brenno.apptype003.metainfo.xml \
              ./usr/bin/brenno ./usr/bin/brenno-cli; do
    grep -qxF "$file" <<<"$contents" || fail "missing from the package: $file"
  done
}

# The pages are pages: man reads them without a warning.
check_pages() {
  local page warnings
  for page in "$root"/usr/share/man/man1/*.1.gz "$root"/usr/share/man/man7/*.7.gz; do
    warnings=$(zcat "$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null)
    [[ -z "$warnings" ]] || fail "$(basename "$page"): $warnings"
  done
}

# Qt binds its own data inside its libraries: a program holding a copy of
# some of it (a copy relocation) crashes as it starts.
check_no_copies_of_qt_data() {
  local file copies
  while IFS= read -r file; do
    copies=$(readelf -rW "$file" | grep R_X86_64_COPY | grep '@Qt_' || true)
    [[ -z "$copies" ]] || fail "${file#"$root"} copies Qt's data:"$'\n'"$copies"
  done < <(find "$root" -type f \( -path '*/bin/*' -o -name '*.so' \))
}

# Settings, the single-instance lock and temporary files stay in the work folder.
run_isolated() {
  mkdir -p "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen "$@"
}

check_application_starts() {
  local pid code
  # exec: the pid is the program's own, so the kill below ends it rather than
  # the subshell, which left the program running once the test had ended.
  run_isolated exec "$root/usr/bin/brenno" >"$work/brenno.log" 2>&1 &
  pid=$!
  sleep 3
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" || true
  else
    wait "$pid" && code=0 || code=$?
    fail "the packaged brenno did not stay up for 3 s (status $code):"
    cat "$work/brenno.log"
  fi
}

check_cli_runs() {
  local code
  printf 'H(s) = 1/(s*s + 0.5*s + 1);\nFREQ 0.1, 10, 20, GEO;\nPROBE H(s);\n' >"$work/second_order.bn3"
  run_isolated "$root/usr/bin/brenno-cli" bode --from-program "$work/second_order.bn3" \
    --csv "$work/bode.csv" --image "$work/bode.png" >"$work/cli.log" 2>&1 && code=0 || code=$?
  if ((code != 0)); then
    fail "the packaged brenno-cli failed (status $code):"
    cat "$work/cli.log"
    return
  fi
  [[ $(wc -l <"$work/bode.csv") -gt 20 ]] || fail "the packaged brenno-cli wrote no CSV of 20 points"
  [[ $(head -c 4 "$work/bode.png" | tail -c 3) == PNG ]] || fail "the packaged brenno-cli drew no PNG image"
}

make_and_unpack
check_contents
check_pages
check_no_copies_of_qt_data
check_application_starts
check_cli_runs
exit $status
