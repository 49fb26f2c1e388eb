# "Records": readers, API client, calendar and session storage (core), the records (model) and the pure business
# rules over them (rules). ClientCore links it, and so does the fuzz project, which includes this file on its own.
configure_file(${CMAKE_CURRENT_LIST_DIR}/core/build_config.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/core/build_config.h
  @ONLY)
file(GLOB_RECURSE RECORDS_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/core/*.cpp ${CMAKE_CURRENT_LIST_DIR}/core/*.h
  ${CMAKE_CURRENT_LIST_DIR}/model/*.cpp ${CMAKE_CURRENT_LIST_DIR}/model/*.h
  ${CMAKE_CURRENT_LIST_DIR}/rules/*.cpp ${CMAKE_CURRENT_LIST_DIR}/rules/*.h)
add_library(Records STATIC ${RECORDS_SOURCES})
target_include_directories(Records PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_link_libraries(Records PUBLIC Platform)
