# cmake -DSOURCE=<folder> -DDESTINATION=<folder> -P mirror_folder.cmake
# Makes DESTINATION a copy of SOURCE: files are copied when they differ, and files that SOURCE
# no longer has are removed, so a skin file deleted from the repository does not linger in
# the build folder.
if(NOT SOURCE OR NOT DESTINATION)
  message(FATAL_ERROR "mirror_folder.cmake needs SOURCE and DESTINATION")
endif()

file(GLOB_RECURSE source_files RELATIVE ${SOURCE} ${SOURCE}/*)
file(GLOB_RECURSE present_files RELATIVE ${DESTINATION} ${DESTINATION}/*)
foreach(file IN LISTS present_files)
  if(NOT EXISTS ${SOURCE}/${file})
    file(REMOVE ${DESTINATION}/${file})
  endif()
endforeach()
foreach(file IN LISTS source_files)
  configure_file(${SOURCE}/${file} ${DESTINATION}/${file} COPYONLY)
endforeach()
