#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles the German locale de_DE.UTF-8 (comma as decimal point) into DIR, for runs with
# LOCPATH=DIR, so that tests can use it without touching the system's locale configuration.
#     scripts/make-locale.sh DIR
# Exits 0 when DIR holds a working locale afterwards, 77 when the locale sources (Debian
# package "locales") are missing, 1 on any other failure.
set -euo pipefail

dir=${1:?usage: make-locale.sh DIR}
name=de_DE.UTF-8

decimal_point() {
  LOCPATH=$dir LC_ALL=$name locale decimal_point 2>/dev/null
}

mkdir -p "$dir"
if [ "$(decimal_point)" = "," ]; then
  exit 0 # made by an earlier run
fi
if ! command -v localedef >/dev/null || [ ! -e /usr/share/i18n/locales/de_DE ]; then
  echo "make-locale.sh: no locale sources; install the Debian package \"locales\"" >&2
  exit 77
fi
# Exit status 1 only means warnings, with the locale written; what counts is the check below.
localedef -i de_DE -f UTF-8 "$dir/$name" || [ $? -eq 1 ]
if [ "$(decimal_point)" != "," ]; then
  echo "make-locale.sh: $dir/$name does not give a comma as decimal point" >&2
  exit 1
fi
