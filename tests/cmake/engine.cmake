# End to end through the real sound layer: queued slot signals over the
# noise, mixed by SDL's disk driver into a raw file that the test reads back.
add_executable(engine_playback_e2e ${CMAKE_CURRENT_LIST_DIR}/engine_playback_e2e.cpp)
target_link_libraries(engine_playback_e2e PRIVATE zelvarin_core)
add_test(NAME engine_playback_e2e COMMAND engine_playback_e2e)
set_tests_properties(engine_playback_e2e PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE ENVIRONMENT "SDL_AUDIODRIVER=disk")
