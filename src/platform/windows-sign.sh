#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Signs Windows executables in place with Authenticode (Debian's osslsigncode), as the Windows
# build does when the deployer gives a code-signing certificate:
#
#     windows-sign.sh PKCS12 PASSWORD_FILE URL FILE...
#
# PKCS12 holds the certificate and its key, PASSWORD_FILE their password (may be empty), URL the
# publisher's address shown in the signature. Without network access no time stamp is added: the
# signature then counts only while the certificate is valid.
set -euo pipefail
p12=$1 password_file=$2 url=$3
shift 3
for file in "$@"; do
  osslsigncode sign -pkcs12 "$p12" -readpass "$password_file" -h sha256 \
    -n "Quorvia" -i "$url" -in "$file" -out "$file.signed" >/dev/null
  mv "$file.signed" "$file"
done
