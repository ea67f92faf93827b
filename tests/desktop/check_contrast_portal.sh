#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The program against the real desktop portal, on a virtual X server and a private session
# bus, as a GNOME desktop has it: the portal with its GTK or its GNOME backend alone, which
# reads GNOME's high-contrast switch from GSettings. Each run grabs the screen and waits for the
# picture the program draws with QUORVIA_CONTRAST naming the variant it should show:
#   - GSettings in memory, the switch on from the start (a schema default of this test's own):
#     the high-contrast variant;
#   - GSettings in a key file, so that gsettings can turn the switch from outside: the design's
#     palette, then the high-contrast variant once the switch is on, then the design's again.
#     check_contrast_portal.sh PROGRAM GRAB_TOOL GRAB_DIR
set -euo pipefail

if [ "${1:-}" = --inside ]; then
  # On the virtual X server and the private bus, which the portal is started on when asked.
  shift
  program=$1 grab=$2 out=$3 name=$4
  shift 4
  "$program" &
  pid=$!
  status=0
  for step in "$@"; do
    case $step in
      on | off)
        gsettings set org.gnome.desktop.a11y.interface high-contrast \
          "$([ "$step" = on ] && echo true || echo false)"
        ;;
      *)
        # Wait for the picture of variant $step.
        shown=0
        for _ in $(seq 1 60); do
          if "$grab" "$out/$name-$step.png" && cmp -s "$out/$name-$step.png" "$out/reference-$step.png"; then
            shown=1
            break
          fi
          sleep 0.25
        done
        if [ "$shown" -eq 1 ]; then
          echo "$name: the $step palette, as expected"
        else
          echo "FAIL: $name: not the $step palette within 15 s (last grab $out/$name-$step.png)"
          status=1
        fi
        ;;
    esac
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  exit "$status"
fi

program=$1 grab=$2 out=$3
mkdir -p "$out"
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The desktop portal starts the document portal, which mounts a file system in the runtime
# folder and may not have unmounted it yet when its session has ended: that mount is let go
# before the folder is removed, which would fail on it and so fail the test.
clean_up() {
  if mountpoint -q "$XDG_RUNTIME_DIR/doc"; then
    fusermount3 -u -z "$XDG_RUNTIME_DIR/doc" 2>/dev/null || umount -l "$XDG_RUNTIME_DIR/doc"
  fi
  rm -rf "$scratch"
}
trap clean_up EXIT

xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")
in_session() {
  "${xvfb[@]}" dbus-run-session -- bash "$0" --inside "$program" "$grab" "$out" "$@" \
    2> >(grep -v -E '^dbus-daemon|PipeWire|pw\.conf|RealtimeKit|Could not connect' >&2)
}

# The program's own pictures of both variants, with no portal asked.
for variant in standard high; do
  rm -f "$out/reference-$variant.png"
  QUORVIA_CONTRAST=$variant "${xvfb[@]}" bash -c '
    "$1" & pid=$!
    xdotool search --sync --onlyvisible --name "TALUVE Quorvia" >/dev/null
    previous=
    for _ in $(seq 1 40); do   # until two grabs in a row agree
      sleep 0.25
      "$2" "$3.new"
      if [ -n "$previous" ] && cmp -s "$3.new" "$previous"; then break; fi
      mv "$3.new" "$3.old"; previous=$3.old
    done
    mv "$3.new" "$3"; rm -f "$3.old"
    kill $pid' reference "$program" "$grab" "$out/reference-$variant.png"
done
if cmp -s "$out/reference-standard.png" "$out/reference-high.png"; then
  echo "FAIL: the two variants look the same"
  exit 1
fi

# A schema default with the switch on, for GSettings in memory, which no other process can
# change.
schemas=$scratch/schemas
mkdir -p "$schemas"
cp /usr/share/glib-2.0/schemas/org.gnome.desktop.a11y.interface.gschema.xml "$schemas/"
printf '[org.gnome.desktop.a11y.interface]\nhigh-contrast=true\n' \
  >"$schemas/90_high_contrast.gschema.override"
glib-compile-schemas "$schemas"

status=0
export XDG_CURRENT_DESKTOP=GNOME
for backend in gtk gnome; do
  # This backend's description alone.
  export XDG_DESKTOP_PORTAL_DIR=$scratch/portals-$backend
  mkdir -p "$XDG_DESKTOP_PORTAL_DIR"
  cp "/usr/share/xdg-desktop-portal/portals/$backend.portal" "$XDG_DESKTOP_PORTAL_DIR/"

  GSETTINGS_BACKEND=memory GSETTINGS_SCHEMA_DIR=$schemas in_session "$backend-memory" high ||
    status=1

  export XDG_CONFIG_HOME=$scratch/config-$backend
  GSETTINGS_BACKEND=keyfile in_session "$backend-keyfile" standard on high off standard ||
    status=1
  unset XDG_CONFIG_HOME
done
exit $status
