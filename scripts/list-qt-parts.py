#!/usr/bin/env python3
"""Lists the third-party parts compiled into each shipped Qt library of a finished Qt build, for
the notice that ships with the program.

Usage: list-qt-parts.py QTBASE_SOURCE BUILD_FOLDER OUTPUT

Every file that the compiler read for an object ("ninja -t deps": the source and each header or
source it included) counts for the library that the object goes into: the object's target
folder names it, and build.ninja tells which bundled static libraries each shared library links.
A part is a qt_attribution.json entry in the folder of such a file or above it; an entry that
lists its files counts only when one of them was read."""

import json
import os
import re
import subprocess
import sys

SHIPPED = {
    "Core": "Qt6Core.dll",
    "Gui": "Qt6Gui.dll",
    "Widgets": "Qt6Widgets.dll",
    "QWindowsIntegrationPlugin": "platforms\\qwindows.dll",
    "QWindowsVistaStylePlugin": "styles\\qwindowsvistastyle.dll",
}


def bundled_links(build):
    """Target of a shipped library -> the static Bundled* targets that its link step takes in."""
    links = {}
    with open(os.path.join(build, "build.ninja"), encoding="utf-8") as ninja:
        for line in ninja:
            if not line.startswith("build "):
                continue
            head = line.split(":", 1)[0]
            for target, dll in SHIPPED.items():
                name = os.path.basename(dll.replace("\\", "/"))
                if re.search(r"(^|[ /])" + re.escape(name) + r"( |$)", head):
                    for lib in re.findall(r"lib(?:Qt6)?(Bundled\w+)\.a", line):
                        links.setdefault(target, set()).add(lib)
    return links


def read_deps(build):
    """Object -> the files the compiler read for it."""
    text = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True,
                          text=True).stdout
    deps = {}
    current = None
    for line in text.splitlines():
        if line.startswith("    "):
            if current is not None:
                deps[current].append(os.path.realpath(os.path.join(build, line.strip())))
        elif line:
            current = line.split(":", 1)[0]
            deps[current] = []
    return deps


ATTRIBUTIONS = {}


def attributions(folder):
    if folder not in ATTRIBUTIONS:
        path = os.path.join(folder, "qt_attribution.json")
        data = []
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as f:
                data = json.loads(f.read(), strict=False)  # some hold tabs inside texts
        ATTRIBUTIONS[folder] = data if isinstance(data, list) else [data]
    return ATTRIBUTIONS[folder]


def covers(part, folder, compiled, read):
    """Whether the part went into a library that compiled these sources and read these files."""
    listed = part.get("Files") or part.get("Path")
    if not listed:
        # The whole folder: one of its sources (or, in src/3rdparty, any file) was used.
        return any(f.startswith(folder + os.sep) for f in compiled)
    names = listed.split() if isinstance(listed, str) else listed
    for name in names:
        path = os.path.normpath(os.path.join(folder, name))
        if any(f == path or f.startswith(path + os.sep) for f in read):
            return True
    return False


def main():
    source, build, output = (os.path.realpath(p) for p in sys.argv[1:4])
    owner = {}
    for target, dll in SHIPPED.items():
        owner[target] = dll
        for lib in bundled_links(build).get(target, ()):
            owner.setdefault(lib, dll)
    third_party = os.path.join(source, "src", "3rdparty") + os.sep
    read_by = {dll: set() for dll in SHIPPED.values()}
    compiled_by = {dll: set() for dll in SHIPPED.values()}
    for obj, files in read_deps(build).items():
        match = re.search(r"CMakeFiles/([^/]+)\.dir/", obj)
        dll = owner.get(match.group(1)) if match else None
        if dll is None or not files:
            continue
        read_by[dll].update(f for f in files if f.startswith(source + os.sep))
        # The object's own source (the first file read), and every file of src/3rdparty.
        compiled_by[dll].update(f for f in files[:1] if f.startswith(source + os.sep))
        compiled_by[dll].update(f for f in files if f.startswith(third_party))
    with open(output, "w", encoding="utf-8") as out:
        for dll, read in read_by.items():
            compiled = compiled_by[dll]
            parts = {}
            for folder in {os.path.dirname(f) for f in read}:
                while folder.startswith(source + os.sep):
                    for part in attributions(folder):
                        if covers(part, folder, compiled, read):
                            parts.setdefault((part.get("Name", "?"), part.get("Version", "")), part)
                    folder = os.path.dirname(folder)
            out.write("    " + dll + "\n")
            if not parts:
                out.write("        (no third-party code)\n")
            for (name, version), part in sorted(parts.items(), key=lambda kv: kv[0][0].lower()):
                line = "        " + name + (" " + version if version else "")
                out.write(line + ", " + part.get("License", "see Qt's copyright file") + "\n")


if __name__ == "__main__":
    main()
