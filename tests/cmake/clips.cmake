# The clip tests also read the clip files that the build made in the run directory.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/../unit/test_clips.cpp PROPERTIES
  COMPILE_DEFINITIONS FONE_DIR="${RUN_DIR}/fone")
add_dependencies(unit_tests clips)
# And they speak a clip's announcement through the clip maker's own parts.
target_link_libraries(unit_tests PRIVATE clip_parts)
