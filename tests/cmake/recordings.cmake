# The recordings tests read the files that the build made in the run directory.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/../unit/test_recordings.cpp PROPERTIES
  COMPILE_DEFINITIONS FONE_DIR="${RUN_DIR}/fone")
add_dependencies(unit_tests recordings)
target_link_libraries(unit_tests PRIVATE recording_parts)
