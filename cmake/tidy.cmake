# The target `tidy` runs clang-tidy on every source of the programs, and afterwards only on those
# that have changed or whose headers have. Versions before 16 cannot read <ranges>.
file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    src/*.cpp server/*.cpp tools/*.cpp)

set(stamps)
foreach(source IN LISTS sources)
    set(stamp ${PROJECT_BINARY_DIR}/tidy/${source}.passed)
    cmake_path(GET stamp PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${stamp}
        COMMAND clang-tidy-16 --quiet -p ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/${source}
            --extra-arg=-w --extra-arg=-fno-caret-diagnostics
            --extra-arg=-Wp,-dependency-file,${stamp}.d,-MT,${stamp}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${source} .clang-tidy
        DEPFILE ${stamp}.d
        COMMENT "Checking ${source}"
        VERBATIM)
    list(APPEND stamps ${stamp})
endforeach()
add_custom_target(tidy DEPENDS ${stamps})
