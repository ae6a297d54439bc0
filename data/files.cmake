# The game's data files, copied beside the programs into ${CMAKE_BINARY_DIR}/data whenever a
# source changes, and the captain's log "LOG1" made there from log1.tsv.
set(VURN_DATA_DIR ${CMAKE_BINARY_DIR}/data)

file(GLOB VURN_DATA_FILES CONFIGURE_DEPENDS
  "${CMAKE_CURRENT_SOURCE_DIR}/M P"
  "${CMAKE_CURRENT_SOURCE_DIR}/OB *"
  "${CMAKE_CURRENT_SOURCE_DIR}/ORD  *"
  "${CMAKE_CURRENT_SOURCE_DIR}/COUR  *"
  "${CMAKE_CURRENT_SOURCE_DIR}/DEMORD")

set(VURN_DATA_OUTPUTS)
foreach(source IN LISTS VURN_DATA_FILES)
  get_filename_component(name "${source}" NAME)
  add_custom_command(
    OUTPUT "${VURN_DATA_DIR}/${name}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${VURN_DATA_DIR}"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${VURN_DATA_DIR}/${name}"
    DEPENDS "${source}"
    VERBATIM)
  list(APPEND VURN_DATA_OUTPUTS "${VURN_DATA_DIR}/${name}")
endforeach()

# LOG1 is made from its source, kept as delivered in generated/ (the data check reads that
# copy) and copied into the data folder when it changes. It is game data: the game copies
# it to the player's own log in the user's data folder and never writes it.
set(VURN_DELIVERED_LOG ${CMAKE_BINARY_DIR}/generated/LOG1)
add_custom_command(
  OUTPUT "${VURN_DELIVERED_LOG}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/generated"
  COMMAND make_log "${CMAKE_CURRENT_SOURCE_DIR}/log1.tsv" "${VURN_DELIVERED_LOG}"
  DEPENDS make_log "${CMAKE_CURRENT_SOURCE_DIR}/log1.tsv"
  VERBATIM)
add_custom_command(
  OUTPUT "${VURN_DATA_DIR}/LOG1"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${VURN_DATA_DIR}"
  COMMAND ${CMAKE_COMMAND} -E copy "${VURN_DELIVERED_LOG}" "${VURN_DATA_DIR}/LOG1"
  DEPENDS "${VURN_DELIVERED_LOG}"
  VERBATIM)
list(APPEND VURN_DATA_OUTPUTS "${VURN_DATA_DIR}/LOG1")

add_custom_target(vurn_data ALL DEPENDS ${VURN_DATA_OUTPUTS})

# Installed: the data files and the captain's log as delivered (never the build tree's copy,
# which keeps whatever was played).
include(GNUInstallDirs)
install(FILES ${VURN_DATA_FILES} ${VURN_DELIVERED_LOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/vurn)
