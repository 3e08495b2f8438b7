# room(<name> <folder> [NESTED] [USES <targets>...])
#
# Makes a library of the sources in a folder (with NESTED, of its sub-folders too). A room links
# only the rooms that it may touch. Headers are included by their path under src/.
function(room name folder)
    cmake_parse_arguments(PARSE_ARGV 2 room "NESTED" "" "USES")
    if(room_NESTED)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${room_USES})
endfunction()
