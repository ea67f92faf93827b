#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the freedesktop validators over the installed desktop entry and AppStream metadata.
# Errors and warnings fail; hints and infos (such as the reserved "example" domain of the id)
# are shown but pass.
#     check_validators.sh PREFIX APP_ID
set -euo pipefail

prefix=$1
app_id=$2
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
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" || status=1

exit $status
