"""Prints where the brenno package goes for an installation prefix (argv[1]),
relative to it: the interpreter's site directory for compiled modules."""
import os
import sys
import sysconfig

prefix = os.path.normpath(sys.argv[1])
schemes = sysconfig.get_scheme_names()
if prefix == "/usr" and "deb_system" in schemes:
    # Debian's packages put modules in the folder every python3 version reads.
    path = sysconfig.get_path("platlib", "deb_system", {"base": prefix, "platbase": prefix})
elif prefix == "/usr/local":
    # The interpreter's own folder for modules installed locally.
    path = sysconfig.get_path("platlib")
else:
    path = sysconfig.get_path("platlib", "posix_prefix", {"base": prefix, "platbase": prefix})
print(os.path.relpath(path, prefix))
