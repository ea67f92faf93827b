// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into every program of the sanitizer build (cmake/sanitize.cmake). LeakSanitizer names
// the library an allocation came from only while that library is loaded at the end of the
// process: a driver that was opened and closed again (Mesa's, behind Qt's Wayland EGL support)
// shows up as "<unknown module>", which no suppression can name. Closing nothing keeps every
// library's name in the report.
extern "C" __attribute__((visibility("default"))) int dlclose(void *)
{
    return 0;
}
