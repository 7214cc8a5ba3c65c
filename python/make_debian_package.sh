#!/usr/bin/env bash
# Makes python3-brenno_VERSION_ARCH.deb in the build tree given as $1: the
# Python module installed for Debian's python3 (/usr/lib/python3/dist-packages),
# with the copyright file and the changelog Debian asks of every package.
set -euo pipefail
build=$1
version=$2
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

site=$(/usr/bin/python3 "$top/python/site_directory.py" /usr)
mkdir -p "$root/usr/$site/brenno"
install -m 0644 "$build"/python/brenno/__init__.py "$build"/python/brenno/__init__.pyi \
  "$build"/python/brenno/py.typed "$root/usr/$site/brenno/"
install -m 0644 "$build"/python/brenno/_brenno.*.so "$root/usr/$site/brenno/"
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$root/usr/$site"/brenno/_brenno.*.so
docs=$root/usr/share/doc/python3-brenno
mkdir -p "$docs"
install -m 0644 "$top/cmake/debian/copyright" "$docs/copyright"
gzip -9 -n -c "$top/cmake/debian/changelog" >"$docs/changelog.gz"
chmod 0644 "$docs/changelog.gz"

arch=$(dpkg --print-architecture)
mkdir -p "$work/debian" "$root/DEBIAN"
echo "Source: brenno" >"$work/debian/control"
(cd "$work" && dpkg-shlibdeps -O "$root/usr/$site"/brenno/_brenno.*.so) >"$work/shlibs"
libraries=$(sed -n 's/^shlibs:Depends=//p' "$work/shlibs")
python_version=$(/usr/bin/python3 -c 'import sys; print("%d.%d" % sys.version_info[:2])')
next_version=$(/usr/bin/python3 -c 'import sys; print("%d.%d" % (sys.version_info[0], sys.version_info[1] + 1))')
size=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
cat >"$root/DEBIAN/control" <<CONTROL
Package: python3-brenno
Source: brenno
Version: $version
Architecture: $arch
Maintainer: Brenno maintainers <maintainers@users.noreply.c-seed-94a656a2.example>
Installed-Size: $size
Depends: python3 (>= $python_version), python3 (<< $next_version), python3-numpy, $libraries
Section: python
Priority: optional
Description: Brenno's transfer-function engine for Python
 The module brenno compiles a Brenno program that defines a transfer
 function of the Laplace variable s and evaluates it exactly over numpy
 arrays, or runs Bode and FILT analyses with the numbers brenno-cli writes,
 with stability margins and step-response figures keyed as python-control
 keys them.
CONTROL
find "$root" -type d -exec chmod 0755 {} +
# What debsums checks an installed package against.
(cd "$root" && find usr -type f -exec md5sum {} + | sort -k 2) >"$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/md5sums"
deb="$build/python3-brenno_${version}_${arch}.deb"
dpkg-deb --root-owner-group --build "$root" "$deb" >/dev/null
echo "$deb"
