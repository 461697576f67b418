# nlohmann-json, header-only, from Debian's nlohmann-json3-dev (or any tree with
# nlohmann/json.hpp, given as ZEMBIX_JSON_INCLUDE_DIR). Its folder is copied into
# the build, so that a cross build takes the header alone and not the rest of
# the host's /usr/include.
find_path(ZEMBIX_JSON_INCLUDE_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
  DOC "folder holding nlohmann/json.hpp")
if(NOT ZEMBIX_JSON_INCLUDE_DIR)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev (scripts/install-deps.sh) "
    "or set ZEMBIX_JSON_INCLUDE_DIR")
endif()
set(zembix_json_copy ${CMAKE_BINARY_DIR}/json-include)
file(COPY ${ZEMBIX_JSON_INCLUDE_DIR}/nlohmann DESTINATION ${zembix_json_copy})
add_library(zembix_json INTERFACE)
target_include_directories(zembix_json SYSTEM INTERFACE ${zembix_json_copy})
