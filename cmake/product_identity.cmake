# The version comes from project(); the publisher is set here. The version
# resources of both programs, zembix-cli --version, the manual page, the
# installer and the package names take the version from here; the version
# resources, the About box, the report's banner, the manual page and the
# installer take the publisher.
set(ZEMBIX_PUBLISHER_NAME "The Zembix developers")
set(ZEMBIX_PUBLISHER_NOTICE "Copyright (C) 2026 the Zembix developers")
set(ZEMBIX_PUBLISHER_WEB_ADDRESS "https://zembix.example.org/")
string(REGEX REPLACE "^[a-z]+://([^/:]+).*$" "\\1" ZEMBIX_PUBLISHER_HOST_NAME "${ZEMBIX_PUBLISHER_WEB_ADDRESS}")

# A version resource has four numbers; a shorter project version counts the rest as 0.
foreach(part PATCH TWEAK)
  set(ZEMBIX_VERSION_${part} "${PROJECT_VERSION_${part}}")
  if(ZEMBIX_VERSION_${part} STREQUAL "")
    set(ZEMBIX_VERSION_${part} 0)
  endif()
endforeach()

# The resource compiler reports no dependencies: its sources name this header
# among the files they depend on.
set(ZEMBIX_PRODUCT_IDENTITY_HEADER ${CMAKE_BINARY_DIR}/generated/product_identity.h)
configure_file(${CMAKE_CURRENT_LIST_DIR}/product_identity.h.in ${ZEMBIX_PRODUCT_IDENTITY_HEADER} @ONLY)
add_library(zembix_product_identity INTERFACE)
target_include_directories(zembix_product_identity INTERFACE ${CMAKE_BINARY_DIR}/generated)
