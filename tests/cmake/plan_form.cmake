# Band-plan rows that break their form, or skip its check, do not compile, and
# the compiler's message names the reason, the row, its kHz and its call.
# The wording checked is GCC's.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  file(GLOB PLAN_FORM_FIXTURES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/plan_form/*.cpp)
  foreach(fixture ${PLAN_FORM_FIXTURES})
    get_filename_component(name ${fixture} NAME_WE)
    add_test(NAME plan_form_${name}
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_plan_form_errors.sh
              ${CMAKE_CXX_COMPILER} ${CMAKE_SOURCE_DIR} ${fixture})
    set_tests_properties(plan_form_${name} PROPERTIES LABELS plan_form TIMEOUT 120)
  endforeach()
endif()
