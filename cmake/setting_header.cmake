# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# quorvia_write_setting_header(<template> <output> <variable>...)
# Fills build settings into a header of C string literals, escaping what a literal cannot hold
# as it is. Each library generates the settings it uses.
function(quorvia_write_setting_header template output)
  foreach(name ${ARGN})
    string(REPLACE "\\" "\\\\" value "${${name}}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${name} "${value}")
  endforeach()
  configure_file(${template} ${output} @ONLY)
endfunction()
