# Band-plan rows that break their form, or skip its check, and stored texts
# whose format does not match its codes, do not compile; the compiler's
# message names the fault and where it is (the row, its kHz and its call; the
# offset in the format). The wording checked is GCC's.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  foreach(form plan_form dated_form)
    file(GLOB FORM_FIXTURES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${form}/*.cpp)
    foreach(fixture ${FORM_FIXTURES})
      get_filename_component(name ${fixture} NAME_WE)
      add_test(NAME ${form}_${name}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_plan_form_errors.sh
                ${CMAKE_CXX_COMPILER} ${CMAKE_SOURCE_DIR} ${fixture})
      set_tests_properties(${form}_${name} PROPERTIES LABELS ${form} TIMEOUT 120)
    endforeach()
  endforeach()
endif()
