# See cost.cmake. vurn_web_cost: the benchmarks natively or, with emscripten, for node;
# vurn_web_cost_asyncify: the same objects linked with Asyncify, as the pages link the game.
set(web_bench ${CMAKE_SOURCE_DIR}/bench/web)
set(cost_sources ${web_bench}/cost_main.cpp ${CMAKE_SOURCE_DIR}/bench/sim/step_bench.cpp
    ${CMAKE_SOURCE_DIR}/bench/shell/control_room_bench.cpp)
set(cost_programs vurn_web_cost)
if(EMSCRIPTEN)
  list(APPEND cost_programs vurn_web_cost_asyncify)
endif()
foreach(program IN LISTS cost_programs)
  add_executable(${program} ${cost_sources})
  target_include_directories(${program} PRIVATE ${web_bench}/minibench ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(${program} PRIVATE vurn_game)
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/cost)
  if(EMSCRIPTEN)
    # node 18 and later have a fetch that cannot read the .wasm file beside the script.
    target_link_options(${program} PRIVATE -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
                        -sWASM_ASYNC_COMPILATION=0)
  endif()
endforeach()
if(EMSCRIPTEN)
  # Asyncify instruments every function that may reach a sleep, and any indirect call may:
  # the page's own sleep in the program (never taken), linked with the page's front end and
  # so with its Asyncify settings, makes it instrument what it instruments in the pages.
  target_compile_definitions(vurn_web_cost_asyncify PRIVATE VURN_COST_ASYNCIFY)
  target_link_libraries(vurn_web_cost_asyncify PRIVATE vurn_web)
endif()
