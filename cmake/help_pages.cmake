# The help pages that F1 opens from the folder "help" beside the program.
set(ZEMBIX_HELP_PAGES
  ${PROJECT_SOURCE_DIR}/help/zembix-pl.html
  ${PROJECT_SOURCE_DIR}/help/zembix-en.html
)

# Copies the help pages beside target (built in the current binary folder), kept
# up to date whenever a page changes.
function(zembix_help_pages_beside target)
  set(copies)
  foreach(page ${ZEMBIX_HELP_PAGES})
    get_filename_component(name ${page} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/help/${name})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page} ${copy}
      DEPENDS ${page}
      VERBATIM)
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(${target}_help_pages DEPENDS ${copies})
  add_dependencies(${target} ${target}_help_pages)
endfunction()
