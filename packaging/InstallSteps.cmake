# Steps of `cmake --install` that its own rules do not take; included by the install script,
# whose variables (the prefix, the manifest) they read and extend.

# Links `link` (a path under the prefix, without DESTDIR) to the system file `target`:
# relative within one top-level folder, as Debian's policy asks (the links then hold in the
# package's tree and in the installed system alike), absolute across folders. The link goes
# into the install manifest like a file, so that uninstalling removes it.
macro(pomvale_install_link target link)
  string(REGEX MATCH "^/[^/]*" _target_top "${target}")
  string(REGEX MATCH "^/[^/]*" _link_top "${link}")
  get_filename_component(_link_dir "${link}" DIRECTORY)
  if(_target_top STREQUAL _link_top)
    file(RELATIVE_PATH _points_to "${_link_dir}" "${target}")
  else()
    set(_points_to "${target}")
  endif()
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${_link_dir}")
  message(STATUS "Linking: $ENV{DESTDIR}${link} -> ${_points_to}")
  file(CREATE_LINK "${_points_to}" "$ENV{DESTDIR}${link}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "$ENV{DESTDIR}${link}")
endmacro()
