# Installs the notifier's systemd user unit and XDG autostart entry, with the notifier's
# installed path filled in. Run by `cmake --install` (QUILLORA_DATA_DIR and QUILLORA_BINDIR are
# set by the install rule before it).
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(notifier "${prefix}/${QUILLORA_BINDIR}/quillora-notifier")
# A system install puts the autostart entry where sessions look: /etc, not /usr/etc.
if(prefix STREQUAL "/usr")
  set(autostart "/etc/xdg/autostart")
else()
  set(autostart "${prefix}/etc/xdg/autostart")
endif()
foreach(pair "quillora-notifier.service|${prefix}/lib/systemd/user"
             "org.marblefox.Quillora.Notifier.desktop|${autostart}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 folder)
  file(READ "${QUILLORA_DATA_DIR}/${name}.in" text)
  string(REPLACE "@QUILLORA_NOTIFIER@" "${notifier}" text "${text}")
  set(target "$ENV{DESTDIR}${folder}/${name}")
  message(STATUS "Installing: ${target}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${folder}")
  file(WRITE "${target}" "${text}")
endforeach()
