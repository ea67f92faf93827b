#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The Flatpak manifest as flatpak-builder reads it (it cannot be built offline): its id is the
# desktop ID, its command a program the install puts in bin/, its runtime KDE's with Qt 6, and it
# asks for no more than a window (no files, network or devices).
#     check_flatpak_manifest.sh MANIFEST APP_ID PREFIX
set -euo pipefail
manifest=$1
app_id=$2
prefix=$3

manifest=$(realpath "$manifest")
# flatpak-builder keeps a state folder in the working directory: a temporary one.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
json=$work/manifest.json
(cd "$work" && flatpak-builder --show-manifest "$manifest") >"$json"
python3 - "$app_id" "$prefix" "$json" <<'PY'
import json, os, sys
app_id, prefix, path = sys.argv[1:4]
with open(path, encoding="utf-8") as f:
    m = json.load(f)
problems = []
def check(ok, what):
    if not ok:
        problems.append(what)
check(m.get("id") == app_id, f"id is {m.get('id')!r}, not the desktop ID {app_id!r}")
check(os.access(os.path.join(prefix, "bin", m.get("command", "")), os.X_OK),
      f"command {m.get('command')!r} is not a program the install puts in bin/")
check(m.get("runtime") == "org.kde.Platform" and m.get("sdk") == "org.kde.Sdk",
      "runtime and sdk are not KDE's")
check(str(m.get("runtime-version", "")).startswith("6."), "the runtime is not a Qt 6 one")
wanted = ["--socket=wayland", "--socket=fallback-x11", "--share=ipc"]
check(sorted(m.get("finish-args", [])) == sorted(wanted),
      f"finish-args are {m.get('finish-args')}, not {wanted}")
module = m["modules"][-1]
check(module.get("buildsystem") == "cmake-ninja", "the module is not built with CMake and Ninja")
check("-DBUILD_TESTING=OFF" in module.get("config-opts", []), "the module builds the tests")
for p in problems:
    print("FAIL:", p)
sys.exit(1 if problems else 0)
PY
echo "flatpak manifest checks passed"
