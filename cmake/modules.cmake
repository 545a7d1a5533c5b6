# tm_add_module(<name> [DEPS <targets>...])
# Builds every .cpp of the calling folder, and every Qt resource file (.qrc)
# of the folder and its subfolders, into the static library tm_<name>. Code
# that uses a module's resources registers them with Q_INIT_RESOURCE, named
# after the .qrc file, since a static library's resources are not registered
# by themselves.
function(tm_add_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # Headers are listed too, so that moc sees a QObject class whose code is
  # spread over files of other names.
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(sources)
    add_library(tm_${name} STATIC ${sources} ${headers} ${resources})
    target_include_directories(tm_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tm_${name} PUBLIC ${ARG_DEPS})
    if(resources)
      set_target_properties(tm_${name} PROPERTIES AUTORCC ON)
    endif()
  else()
    # A folder that holds no code yet still takes part in the dependency chain.
    add_library(tm_${name} INTERFACE)
    target_include_directories(tm_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tm_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# tm_add_qtest(<name> SOURCES <files>... [LIBS <targets>...] [SCREEN <json>] [ENV <k=v>...])
# A Qt Test executable run headless on the offscreen platform, with a private
# configuration folder so that no test touches the user's own settings.
function(tm_add_qtest name)
  cmake_parse_arguments(ARG "" "SCREEN" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  tm_add_test_run(${name} EXE ${name} SCREEN "${ARG_SCREEN}" ENV ${ARG_ENV})
endfunction()

# tm_add_test_run(<test name> EXE <executable> [SCREEN <json>] [ENV <k=v>...])
# One more CTest run of a test executable, for instance on another screen.
function(tm_add_test_run name)
  cmake_parse_arguments(ARG "" "EXE;SCREEN" "ENV" ${ARGN})
  set(platform "offscreen")
  if(ARG_SCREEN)
    set(platform "offscreen:configfile=${ARG_SCREEN}")
  endif()
  add_test(NAME ${name} COMMAND ${ARG_EXE})
  set(home "${CMAKE_CURRENT_BINARY_DIR}/${name}.home")
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};XDG_CONFIG_HOME=${home}/config;HOME=${home};XDG_RUNTIME_DIR=${home}/runtime;${ARG_ENV}"
    TIMEOUT 300)
  # The private folders must exist before the test starts.
  file(MAKE_DIRECTORY ${home}/config ${home}/runtime)
  file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
