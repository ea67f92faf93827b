#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the freedesktop validators over the installed desktop entry and AppStream metadata, then
# composes the catalogue a software centre reads from the installed tree. Errors and warnings
# fail; hints and infos (such as the reserved "example" domain of the id) are shown but pass.
#     check_validators.sh PREFIX APP_ID VERSION SCREENSHOTS_DIR SCREENSHOTS_URL SCRATCH
set -euo pipefail

prefix=$1
app_id=$2
version=$3
screenshots_dir=$4
screenshots_url=${5%/}
scratch=$6
status=0

desktop_file=$prefix/share/applications/$app_id.desktop
# The C locale keeps the words "error" and "warning" that the output is searched for.
if ! output=$(LC_ALL=C desktop-file-validate "$desktop_file" 2>&1); then
    status=1
fi
[ -z "$output" ] || echo "$output"
if grep -Eq "(error|warning):" <<<"$output"; then
    status=1
fi

# appstreamcli fails on errors and warnings by itself; --no-net keeps it from fetching the
# screenshot and the homepage.
# --pedantic shows the pedantic notes too (they pass).
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" || status=1

# The catalogue: compose fetches every screenshot to make its thumbnails and drops one it cannot
# fetch. The placeholder site cannot be reached, so the tree is composed once more with the
# screenshots' address pointing at a web server on loopback that serves packaging/screenshots,
# as the real site serves them.
rm -rf "$scratch"
mkdir -p "$scratch"
port_file=$scratch/port
python3 - "$screenshots_dir" "$port_file" <<'PY' &
import functools, http.server, os, sys
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
handler = functools.partial(Quiet, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
with open(sys.argv[2] + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(sys.argv[2] + ".tmp", sys.argv[2])
server.serve_forever()
PY
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$port_file" ] && break; sleep 0.1; done
local_url=http://127.0.0.1:$(cat "$port_file")
tree=$scratch/tree
cp -a "$prefix" "$tree"
sed -i "s|$screenshots_url/|$local_url/|g" "$tree/share/metainfo/$app_id.metainfo.xml"
if ! appstreamcli compose --prefix=/ --origin=quorvia --result-root="$scratch/out" \
        --media-dir="$scratch/media" --media-baseurl="$screenshots_url/media" \
        --hints-dir="$scratch/hints" "$tree" >"$scratch/compose.log" 2>&1; then
    status=1
fi
cat "$scratch/compose.log"
catalogue=$(find "$scratch/out" -name 'quorvia.xml.gz' | head -n 1)
if [ -z "$catalogue" ]; then
    echo "FAIL: compose wrote no catalogue"
    exit 1
fi
zcat "$catalogue" >"$scratch/catalogue.xml"
python3 - "$scratch/catalogue.xml" "$app_id" "$version" "$prefix/share/applications/$app_id.desktop" <<'PY' || status=1
import configparser, sys, xml.etree.ElementTree as ET
path, app_id, version, desktop = sys.argv[1:5]
root = ET.parse(path).getroot()
problems = []
component = next((c for c in root.iter("component") if c.findtext("id") == app_id), None)
if component is None:
    sys.exit(f"FAIL: the catalogue has no component {app_id}")
shots = component.findall("screenshots/screenshot")
thumbs = [s for s in shots if s.findall("image[@type='thumbnail']")]
if len(shots) < 2 or len(thumbs) != len(shots):
    problems.append(f"{len(shots)} screenshots, {len(thumbs)} with thumbnails: compose dropped or left some")
releases = [r.get("version") for r in component.findall("releases/release")]
if version not in releases:
    problems.append(f"no release {version} in {releases}")
summary = component.findtext("summary") or ""
if len(summary) > 35:
    problems.append(f"the summary has {len(summary)} characters: {summary!r}")
entry = configparser.ConfigParser(interpolation=None)
entry.read(desktop, encoding="utf-8")
wanted = {k for k in entry["Desktop Entry"]["Keywords"].split(";") if k}
keywords = {k.text for k in component.findall("keywords/keyword")}
if not wanted <= keywords:
    problems.append(f"keywords {sorted(wanted - keywords)} of the desktop file are not in the catalogue")
if component.find("icon[@type='cached']") is None:
    problems.append("no cached icon")
for p in problems:
    print("FAIL:", p)
print(f"catalogue: {len(shots)} screenshots with thumbnails, releases {releases}, summary {summary!r}")
sys.exit(1 if problems else 0)
PY

exit $status
