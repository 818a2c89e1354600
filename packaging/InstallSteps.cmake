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

# Notes which folders the install is about to make: those of `folders` (under the prefix)
# and their parents that do not exist yet. Folders that an earlier install into the same
# place noted and that are still there stay noted.
macro(pomvale_note_new_folders record)
  set(_pomvale_new_folders "")
  set(_prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  if(EXISTS "${record}")
    file(STRINGS "${record}" _earlier)
    foreach(_dir IN LISTS _earlier)
      string(FIND "${_dir}/" "${_prefix}/" _inside)
      string(FIND "${_prefix}/" "${_dir}/" _above)
      if(IS_DIRECTORY "${_dir}" AND (_inside EQUAL 0 OR _above EQUAL 0))
        list(APPEND _pomvale_new_folders "${_dir}")
      endif()
    endforeach()
  endif()
  foreach(_dir IN ITEMS ${ARGN})
    set(_dir "${_prefix}/${_dir}")
    while(NOT EXISTS "${_dir}" AND NOT IS_SYMLINK "${_dir}")
      list(APPEND _pomvale_new_folders "${_dir}")
      get_filename_component(_dir "${_dir}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES _pomvale_new_folders)
endmacro()

# Writes the folders noted above, one a line, beside the install manifest.
macro(pomvale_write_folder_record record)
  string(REPLACE ";" "\n" _content "${_pomvale_new_folders}")
  file(WRITE "${record}" "${_content}\n")
endmacro()

# The folders under `root` (relative to it, `root` itself included as `base`), each prefixed
# with `base`: where an install(DIRECTORY) of `root` to `base` will put folders.
function(pomvale_folders_of root base out)
  file(GLOB_RECURSE _all LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
  set(_dirs "${base}")
  foreach(_rel IN LISTS _all)
    if(IS_DIRECTORY "${root}/${_rel}")
      list(APPEND _dirs "${base}/${_rel}")
    endif()
  endforeach()
  set(${out} "${_dirs}" PARENT_SCOPE)
endfunction()
