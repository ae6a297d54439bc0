# The cost comparison's programs, added to the project's own build (tools: bench/web/cost.sh
# configures the project with -DCMAKE_PROJECT_INCLUDE=this file, once natively and once with
# emscripten): the native benchmarks of the simulation step and of the control room, built
# from their own source against the stand-in of minibench/ for Google Benchmark, linked with
# the game's libraries as the project builds them. Run once the project's folders are read.
set(VURN_WEB_COST_TARGETS ${CMAKE_CURRENT_LIST_DIR}/cost_targets.cmake)
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL include ${VURN_WEB_COST_TARGETS})
